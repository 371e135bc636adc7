// Table text reader; see CsvReader.hpp.
#include "game/core/CsvReader.hpp"

#include <algorithm>
#include <initializer_list>

namespace corvane {

namespace {

// Where the line break at `pos` (LF, CR or CRLF) ends.
std::size_t skipBreak(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    // CRLF is one break; taken as two it would add an empty line between records.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
    return pos + 1;
}

}  // namespace

// Finds the field by where its view points in the line's text. In あ,b field 1 starts after four
// bytes but only two characters, so its column is 3.
int CsvRow::column(std::size_t i) const {
    const char* at = i < fields_.size() ? fields_[i].data() : line_.data() + line_.size();
    // Count characters, not bytes: UTF-8 continuation bytes do not start a character.
    int column = 1;
    for (const char* p = line_.data(); p < at; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++column;
    return column;
}

CsvReader::CsvReader(std::string_view text) : text_(text) {
    // A text with no break is all header: the end is clamped to its size and next() finds nothing.
    const std::size_t headerEnd = std::min(text.find_first_of("\r\n"), text.size());
    pos_ = skipBreak(text, headerEnd);
    row_.number_ = 1;
}

bool CsvReader::next() {
    // After a final break the position equals the size, so no empty record follows.
    if (pos_ >= text_.size()) return false;
    const char* const data = text_.data();
    const std::size_t size = text_.size();
    row_.fields_.clear();
    ++row_.number_;
    std::size_t fieldStart = pos_;
    std::size_t i = pos_;
    for (; i < size; ++i) {
        const char c = data[i];
        if (c == ',') {
            row_.fields_.emplace_back(data + fieldStart, i - fieldStart);
            fieldStart = i + 1;
        } else if (c == '\n' || c == '\r') {
            break;
        }
    }
    // The last field has no comma after it, so it is added here; a,,b gives three fields, the
    // second empty.
    row_.fields_.emplace_back(data + fieldStart, i - fieldStart);
    row_.line_ = std::string_view(data + pos_, i - pos_);
    pos_ = skipBreak(text_, i);
    return true;
}

std::size_t CsvReader::lineBreaks(std::string_view text) {
    std::size_t breaks = 0;
    // A CRLF counts twice, so the result can exceed the number of lines.
    for (char c : {'\n', '\r'})
        for (std::size_t at = text.find(c); at != std::string_view::npos; at = text.find(c, at + 1)) ++breaks;
    return breaks;
}

CsvTable CsvTable::parse(std::string_view text) {
    CsvTable table;
    // Copied before reading, so the rows' views point into text the table owns.
    table.text_ = std::make_unique<const std::string>(text);
    CsvReader reader(*table.text_);
    while (reader.next()) table.rows_.push_back(reader.row());
    return table;
}

std::vector<std::vector<std::string>> CsvTable::toLists() const {
    std::vector<std::vector<std::string>> lists;
    lists.reserve(rows_.size());
    for (const CsvRow& row : rows_) {
        std::vector<std::string>& fields = lists.emplace_back();
        fields.reserve(row.size());
        for (std::size_t i = 0; i < row.size(); ++i) fields.emplace_back(row[i]);
    }
    return lists;
}

}  // namespace corvane
