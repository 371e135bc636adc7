// The base of table records and the field rules every record shares: the line-break rule, lenient
// integers (a default on any failure) and strict numbers (a data error on failure).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/TableError.hpp"

namespace corvane {

class Entity {
public:
    virtual ~Entity() = default;

    // Column cursor of records that read their fields in column order.
    int index = 0;
    // The line of its table the record was read from (the header is line 1); 0 for one made in code.
    int line = 0;

    // Fills the record from one line of fields; called once, right after construction. Throws
    // DataError when the line breaks the record's layout.
    virtual void createFromCsvToken(std::vector<std::string>& token) {}

    // The field at `index` with the line-break rule; advances `index`.
    std::string getValue(const std::vector<std::string>& token);
    // parseInt(getValue(token), def).
    int getValueInt(const std::vector<std::string>& token, int def);

    // Every backslash-"n" pair becomes a line feed.
    static std::string newline(std::string_view str);
    // A decimal 32-bit integer with optional white space around it and an optional sign;
    // `def` on any failure.
    static int parseInt(std::string_view text, int def);

    // The same integer rule; none on failure.
    static std::optional<int> tryParseInt(std::string_view text);
    // A decimal number with a point before the decimals (and an optional exponent), white space
    // around it and a sign allowed; none on failure.
    static std::optional<float> tryParseFloat(std::string_view text);

    // Strict reads of field `column`, named `field` in the error message.
    static int strictInt(const std::vector<std::string>& token, std::size_t column, std::string_view field);
    static float strictFloat(const std::vector<std::string>& token, std::size_t column, std::string_view field);
    // A data error unless the line has at least `count` fields.
    static void requireFields(const std::vector<std::string>& token, std::size_t count);

    // Runs `read` and places any DataError it throws without a field at field `column`, named
    // `field` in its message.
    template <class Read>
    static decltype(auto) inField(std::size_t column, std::string_view field, Read&& read) {
        try {
            return read();
        } catch (const DataError& e) {
            if (e.field() != DataError::kNoField) throw;
            throw DataError(std::string(field) + ": " + e.what(), column);
        }
    }

protected:
    Entity() = default;
    Entity(const Entity&) = default;
    Entity& operator=(const Entity&) = default;
    Entity(Entity&&) = default;
    Entity& operator=(Entity&&) = default;
};

}  // namespace corvane
