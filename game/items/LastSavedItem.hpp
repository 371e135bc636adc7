// The item the player saved last (the shell of the last days) and the colour saved for it, as the
// last pictures and the finish show it: "shell01" stands in when nothing has been saved yet.
#pragma once

#include <string>

#include "engine/core/Color.hpp"

namespace corvane::LastSavedItem {

inline constexpr const char* FALLBACK_ITEM = "shell01";

std::string itemId();
// The saved colour of itemId(); white when none is saved or the id is not in the colour table.
Color color();
// itemId()'s coloured picture, by its record's image name; the fallback's when the saved id names
// no item, so that a stale id never shows a missing picture.
std::string colorImage();

}  // namespace corvane::LastSavedItem
