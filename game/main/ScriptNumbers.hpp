// Numbers written in cut lists and event arguments, read the same on every device: optional white
// space around an optional sign and the digits; fractions with a point. None when the text is not
// such a number (or does not fit in 32 bits).
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

namespace corvane {

std::optional<int> parseScriptInt(std::string_view text);
std::optional<float> parseScriptFloat(std::string_view text);
// "x_y_z": three whole numbers, as a balloon's position is written.
std::optional<glm::vec3> parseScriptPosition(std::string_view text);

}  // namespace corvane
