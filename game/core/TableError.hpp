// Data errors of tables: where a table breaks its layout, and what was expected there.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

// One data error, located in its resource.
struct TableError {
    std::string resource;
    int line = 0;
    int column = 0;
    std::string message;

    // "resource:line:column: message"
    std::string format() const;
};

// A field's text quoted for a message, cut short so that one error stays one line.
std::string quoteField(std::string_view text);

// Thrown while a record is filled from its fields when a field breaks the layout. The table reader
// turns it into a TableError at that field's line and column.
class DataError : public std::runtime_error {
public:
    static constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

    // `field` is the 0-based field index; kNoField when the caller knows it (see Entity::inField).
    explicit DataError(std::string message, std::size_t field = kNoField)
        : std::runtime_error(std::move(message)), field_(field) {}

    std::size_t field() const { return field_; }

private:
    std::size_t field_;
};

}  // namespace corvane
