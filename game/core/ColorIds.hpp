// The colour ids of the game ("red", "blue_flower", "clear" ...) and their colours. Ids are
// compared exactly, case included.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.hpp"

namespace corvane {

// The colour of a known id; none for any other.
std::optional<Color> colorOfId(std::string_view colorId);

}  // namespace corvane
