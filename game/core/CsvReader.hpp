// Reads the text of a table into lines of fields. The first line is a header and is dropped; a line
// ends at LF, CR or CRLF and a final break adds no line; every comma separates (nothing is quoted,
// nothing trimmed; an empty line is one empty field). Each field keeps where it stood in the text,
// so errors can name its line and column.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One record line: views of its fields into the table's text.
class CsvRow {
public:
    // 1-based line number in the text (the header is line 1).
    int line() const { return number_; }
    std::size_t size() const { return fields_.size(); }
    std::string_view operator[](std::size_t i) const { return fields_[i]; }
    // 1-based column, in characters, where field `i` starts; `size()` gives the column just after
    // the end of the line (where a missing field would have started).
    int column(std::size_t i) const;

private:
    friend class CsvReader;
    std::string_view line_;  // without its line break
    std::vector<std::string_view> fields_;
    int number_ = 0;
};

// Goes through the record lines of a text one at a time. The text must outlive the reader and the
// rows it hands out; each row is valid until the next call of next().
class CsvReader {
public:
    explicit CsvReader(std::string_view text);

    // Moves to the next record line; false when there is none.
    bool next();
    const CsvRow& row() const { return row_; }

    // The number of line breaks in the text: at least the number of record lines, less one.
    static std::size_t lineBreaks(std::string_view text);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    CsvRow row_;
};

// Every record line of a text at once, owning a copy of the text.
class CsvTable {
public:
    using Row = CsvRow;

    static CsvTable parse(std::string_view text);

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const CsvRow& operator[](std::size_t i) const { return rows_[i]; }
    std::vector<CsvRow>::const_iterator begin() const { return rows_.begin(); }
    std::vector<CsvRow>::const_iterator end() const { return rows_.end(); }

    // The records as plain lists of strings, in file order.
    std::vector<std::vector<std::string>> toLists() const;

private:
    std::unique_ptr<const std::string> text_;  // on the heap, so rows stay valid when the table moves
    std::vector<CsvRow> rows_;
};

}  // namespace corvane
