// Reads the text of a table into lines of fields. The first line is a header and is dropped; a line
// ends at LF, CR or CRLF and a final break adds no line; every comma separates (nothing is quoted,
// nothing trimmed; an empty line is one empty field). Each field keeps where it stood in the text,
// so errors can name its line and column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class CsvTable {
public:
    // One record line: a view of its fields.
    class Row {
    public:
        // 1-based line number in the text (the header is line 1).
        int line() const;
        std::size_t size() const;
        std::string_view operator[](std::size_t i) const;
        // 1-based column, in characters, where field `i` starts; `size()` gives the column just
        // after the end of the line (where a missing field would have started).
        int column(std::size_t i) const;

    private:
        friend class CsvTable;
        Row(const CsvTable& table, std::size_t index) : table_(&table), index_(index) {}
        const CsvTable* table_;
        std::size_t index_;
    };

    class Iterator {
    public:
        Iterator(const CsvTable& table, std::size_t i) : table_(&table), i_(i) {}
        Row operator*() const { return (*table_)[i_]; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }

    private:
        const CsvTable* table_;
        std::size_t i_;
    };

    // Copies `text`; the table owns what its rows view.
    static CsvTable parse(std::string_view text);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    Row operator[](std::size_t i) const;
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, lines_.size()}; }

    // The records as plain lists of strings, in file order.
    std::vector<std::vector<std::string>> toLists() const;

private:
    struct Span {
        std::size_t begin, end;
    };
    struct Line {
        std::size_t firstField, fieldCount, start, end;
        int number;
    };

    std::string text_;
    std::vector<Span> fields_;
    std::vector<Line> lines_;
};

}  // namespace corvane
