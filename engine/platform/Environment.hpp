// Named settings of the process environment (variables such as HOME or LANG). Game and engine code
// ask this interface; only the desktop implementation reads the real environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class Environment {
public:
    virtual ~Environment() = default;
    // The value of `name`, or none when it is not set.
    virtual std::optional<std::string> get(std::string_view name) const = 0;
};

}  // namespace corvane
