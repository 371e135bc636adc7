// A named flag with a text value, and the flag-list format of reaction conditions and results.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class FlagEntity {
public:
    std::string name;
    std::string val;

    FlagEntity(std::string name, std::string val) : name(std::move(name)), val(std::move(val)) {}

    bool operator==(const FlagEntity&) const = default;
};

// "clear:1 door:open" gives (clear, 1) and (door, open): split at every space, each piece at ":",
// name before the first ":" and value up to the next. An empty text gives no flags; a piece
// without ":" is a data error (DataError without a field).
std::vector<FlagEntity> parseFlag(std::string_view flagStr);

}  // namespace corvane
