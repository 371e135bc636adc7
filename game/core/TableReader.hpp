// Turns the text of a table into a list of records: one record per line after the header, filled by
// its createFromCsvToken, in file order. A line that breaks its record's layout is a data error at
// that line and column. The game stops at the first error and gives its owner no list; the content
// tool asks for every error instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/CsvReader.hpp"
#include "game/core/TableError.hpp"

namespace corvane {

template <class Record>
struct Table {
    std::vector<Record> records;
    std::vector<TableError> errors;

    bool ok() const { return errors.empty(); }
};

enum class OnDataError { Stop, Collect };

// A loader's own step on each filled record: keep it (true) or drop it. It may throw DataError.
struct KeepAll {
    template <class Record>
    bool operator()(Record&, const CsvRow&) const {
        return true;
    }
};

// Reads `text` (the table named `resource` in errors). With OnDataError::Stop the first error ends
// the reading and the result has no records; with Collect a line in error is left out and reading
// goes on.
template <class Record, class Step = KeepAll>
Table<Record> readTable(std::string_view resource, std::string_view text, OnDataError mode = OnDataError::Stop,
                        Step step = {}) {
    Table<Record> table;
    table.records.reserve(CsvReader::lineBreaks(text));
    CsvReader reader(text);
    std::vector<std::string> token;
    while (reader.next()) {
        const CsvRow& row = reader.row();
        token.resize(row.size());
        for (std::size_t i = 0; i < row.size(); ++i) token[i].assign(row[i]);
        // Filled where it will stay; taken back off when dropped or in error.
        Record& record = table.records.emplace_back();
        try {
            if constexpr (requires { record.line = 0; }) record.line = row.line();
            record.createFromCsvToken(token);
            if (!step(record, row)) table.records.pop_back();
        } catch (const DataError& e) {
            table.records.pop_back();
            const std::size_t field = e.field() == DataError::kNoField ? 0 : e.field();
            table.errors.push_back({std::string(resource), row.line(), row.column(field), e.what()});
            if (mode == OnDataError::Stop) {
                table.records.clear();
                break;
            }
        }
    }
    return table;
}

}  // namespace corvane
