// Reads a table resource of the content into records for the game: logs the load, reads the text
// by resource path and fills one record per line. A missing table gives an empty list (the resource
// layer logs it); a data error is logged once, with the resource, line and column, and gives no
// list, so play never goes on with a half-filled record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/LogUtils.hpp"
#include "game/core/TableReader.hpp"

namespace corvane {

// The text of the table at `path` (a resource path without extension), after logging
// "loadCsvList=" + path; none when the resource is missing.
std::optional<std::string> loadTableText(std::string_view path);

template <class Record, class Step = KeepAll>
std::optional<std::vector<Record>> loadTable(std::string_view path, Step step = {}) {
    const std::optional<std::string> text = loadTableText(path);
    if (!text) return std::vector<Record>{};
    Table<Record> table = readTable<Record>(path, *text, OnDataError::Stop, std::move(step));
    if (!table.ok()) {
        LogUtils::error(table.errors.front().format());
        return std::nullopt;
    }
    return std::move(table.records);
}

// The same, but a line that breaks the layout is logged with its place and left out; the other
// records stay. For the tables of the screens, where one broken row should not empty a list.
template <class Record>
std::vector<Record> loadTableSkippingBadLines(std::string_view path) {
    const std::optional<std::string> text = loadTableText(path);
    if (!text) return {};
    Table<Record> table = readTable<Record>(path, *text, OnDataError::Collect);
    for (const TableError& error : table.errors) LogUtils::error(error.format());
    return std::move(table.records);
}

}  // namespace corvane
