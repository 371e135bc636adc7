/*
 * Copies a process variable out of getenv's storage; one set to an empty string yields an empty
 * value, not none.
 */
#include <cstdlib>

#include "engine/platform/desktop/DesktopServices.hpp"

namespace corvane {

std::optional<std::string> DesktopEnvironment::get(std::string_view name) const {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace corvane
