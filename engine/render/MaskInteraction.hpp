// How a drawable meets the sprite masks that cover its sorting range.
#pragma once

#include <string_view>
#include <vector>

namespace corvane {

enum class MaskInteraction {
    None,                // masks do not affect it
    VisibleInsideMask,   // drawn only where a mask covers it (nowhere when none does)
    VisibleOutsideMask,  // drawn only where no mask covers it
};

inline const std::vector<std::string_view>& maskInteractionNames() {
    static const std::vector<std::string_view> names{"None", "VisibleInsideMask", "VisibleOutsideMask"};
    return names;
}

}  // namespace corvane
