// Table text reader; see CsvReader.hpp.
#include "game/core/CsvReader.hpp"

#include <cstring>

namespace corvane {

namespace {

// Index of the first LF, CR or comma at or after `from`, or `size`.
std::size_t nextStop(const char* data, std::size_t from, std::size_t size) {
    for (std::size_t i = from; i < size; ++i) {
        const char c = data[i];
        if (c == ',' || c == '\n' || c == '\r') return i;
    }
    return size;
}

// Skips the line break at `pos` (LF, CR or CRLF) and returns where the next line starts.
std::size_t skipBreak(const char* data, std::size_t pos, std::size_t size) {
    if (pos >= size) return size;
    if (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n') return pos + 2;
    return pos + 1;
}

}  // namespace

CsvTable CsvTable::parse(std::string_view text) {
    CsvTable table;
    table.text_.assign(text);
    const char* data = table.text_.data();
    const std::size_t size = table.text_.size();

    // The header: everything up to the first line break.
    std::size_t pos = 0;
    while (pos < size && data[pos] != '\n' && data[pos] != '\r') ++pos;
    pos = skipBreak(data, pos, size);

    int number = 2;
    while (pos < size) {
        Line line{table.fields_.size(), 0, pos, pos, number++};
        std::size_t fieldStart = pos;
        for (;;) {
            const std::size_t stop = nextStop(data, fieldStart, size);
            table.fields_.push_back({fieldStart, stop});
            ++line.fieldCount;
            if (stop < size && data[stop] == ',') {
                fieldStart = stop + 1;
                continue;
            }
            line.end = stop;
            pos = skipBreak(data, stop, size);
            break;
        }
        table.lines_.push_back(line);
    }
    return table;
}

CsvTable::Row CsvTable::operator[](std::size_t i) const { return Row(*this, i); }

int CsvTable::Row::line() const { return table_->lines_[index_].number; }

std::size_t CsvTable::Row::size() const { return table_->lines_[index_].fieldCount; }

std::string_view CsvTable::Row::operator[](std::size_t i) const {
    const Span& s = table_->fields_[table_->lines_[index_].firstField + i];
    return std::string_view(table_->text_).substr(s.begin, s.end - s.begin);
}

int CsvTable::Row::column(std::size_t i) const {
    const Line& l = table_->lines_[index_];
    const std::size_t at = i < l.fieldCount ? table_->fields_[l.firstField + i].begin : l.end;
    // Count characters, not bytes: UTF-8 continuation bytes do not start a character.
    int column = 1;
    for (std::size_t p = l.start; p < at; ++p)
        if ((static_cast<unsigned char>(table_->text_[p]) & 0xC0) != 0x80) ++column;
    return column;
}

std::vector<std::vector<std::string>> CsvTable::toLists() const {
    std::vector<std::vector<std::string>> lists;
    lists.reserve(lines_.size());
    for (Row row : *this) {
        std::vector<std::string>& fields = lists.emplace_back();
        fields.reserve(row.size());
        for (std::size_t i = 0; i < row.size(); ++i) fields.emplace_back(row[i]);
    }
    return lists;
}

}  // namespace corvane
