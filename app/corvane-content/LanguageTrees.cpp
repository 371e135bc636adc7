// The language trees check; see LanguageTrees.hpp.
#include "app/corvane-content/LanguageTrees.hpp"

#include <algorithm>
#include <optional>

#include "app/corvane-content/Lint.hpp"
#include "app/corvane-content/TableKinds.hpp"
#include "game/core/CsvReader.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/core/TableError.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::content {

namespace fs = std::filesystem;
using LangUtils::LANGUAGE;

namespace {

struct Tree {
    fs::path root;
    std::string name;  // "Scenario_english"
};

struct KeyedRow {
    int line = 0;
    std::string key;  // what a translation keeps of the row; empty for tables without one
};

std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path().lexically_relative(root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

// The columns that hold ids rather than shown texts, by the record layouts of the tables. A cut's
// text is translated; what it does (its type, and for other cuts the event, track or list it names)
// is not.
std::vector<std::size_t> rowKeyColumns(std::string_view relative, const CsvRow& row) {
    std::string_view path = relative;
    if (path.ends_with(".csv")) path.remove_suffix(4);
    if (path == ScenarioLayout::SOUND) return {4};
    const std::optional<std::string_view> kind = kindOfPath(relative);
    if (!kind) return {};
    if (*kind == "picture") return {0, 1, 2};
    if (*kind == "library") return {1};
    if (*kind == "private") return {};  // one translated message a row: only the count is kept
    if (*kind == "event") return {0, 2, 6};
    if (*kind == "reaction") return {0, 2, 3, 4, 5, 6, 7, 8, 9};
    if (*kind == "cut") {
        if (row.size() > 0 && CutInfoEntity::isTextType(row[0])) return {0};
        return {0, 1};
    }
    return {0};
}

std::vector<KeyedRow> keyedRows(std::string_view relative, std::string_view text) {
    std::vector<KeyedRow> rows;
    CsvReader reader(text);
    while (reader.next()) {
        const CsvRow& row = reader.row();
        KeyedRow keyed{row.line(), {}};
        bool first = true;
        for (std::size_t column : rowKeyColumns(relative, row)) {
            if (!first) keyed.key += ',';
            first = false;
            if (column < row.size()) keyed.key += row[column];
        }
        rows.push_back(std::move(keyed));
    }
    return rows;
}

std::string rowName(const KeyedRow& row) { return row.key.empty() ? "a row" : "row " + quoteField(row.key); }

// Lines the rows of `table` up with those of `reference` (the longest common run of keys, so one
// missing row does not make every later row differ) and reports the rows on either side alone.
void compareRows(const std::vector<KeyedRow>& reference, const std::string& referenceFile,
                 const std::vector<KeyedRow>& table, const std::string& file, std::vector<std::string>& errors) {
    const std::size_t n = reference.size(), m = table.size();
    // common[i][j]: the longest common run of reference[i..] and table[j..].
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = reference[i].key == table[j].key ? common[i + 1][j + 1] + 1
                                                            : std::max(common[i + 1][j], common[i][j + 1]);
    const int endLine = table.empty() ? 2 : table.back().line + 1;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        const std::string there = i < n ? referenceFile + ":" + std::to_string(reference[i].line) : "";
        if (i < n && j < m && reference[i].key == table[j].key) {
            ++i;
            ++j;
        } else if (i < n && j < m && common[i + 1][j + 1] == common[i][j]) {
            // One row in place of another: most often an id changed in one language.
            errors.push_back(TableError{file, table[j].line, 1,
                                        rowName(table[j]) + " where " + there + " has " + rowName(reference[i])}
                                 .format());
            ++i;
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            const int line = j < m ? table[j].line : endLine;
            errors.push_back(
                TableError{file, line, 1, "missing " + rowName(reference[i]) + " (" + there + ")"}.format());
            ++i;
        } else {
            errors.push_back(
                TableError{file, table[j].line, 1, rowName(table[j]) + " is not in " + referenceFile}.format());
            ++j;
        }
    }
}

void compareTree(const Tree& reference, const std::vector<std::string>& referenceFiles, const Tree& tree,
                 std::vector<std::string>& errors) {
    const std::vector<std::string> files = filesUnder(tree.root);
    std::vector<std::string> onlyThere, onlyHere;
    std::set_difference(referenceFiles.begin(), referenceFiles.end(), files.begin(), files.end(),
                        std::back_inserter(onlyThere));
    std::set_difference(files.begin(), files.end(), referenceFiles.begin(), referenceFiles.end(),
                        std::back_inserter(onlyHere));
    for (const std::string& relative : onlyThere)
        errors.push_back((tree.root / relative).generic_string() + ":1:1: missing: " + reference.name + " has it");
    for (const std::string& relative : onlyHere)
        errors.push_back((tree.root / relative).generic_string() + ":1:1: not in " + reference.name);

    for (const std::string& relative : files) {
        if (!relative.ends_with(".csv") || !std::binary_search(referenceFiles.begin(), referenceFiles.end(), relative))
            continue;
        const fs::path referenceFile = reference.root / relative, file = tree.root / relative;
        const std::optional<std::string> referenceText = readContentFile(referenceFile);
        const std::optional<std::string> text = readContentFile(file);
        // An unreadable table is the table check's finding.
        if (!referenceText || !text) continue;
        compareRows(keyedRows(relative, *referenceText), referenceFile.generic_string(), keyedRows(relative, *text),
                    file.generic_string(), errors);
    }
}

}  // namespace

void checkLanguageTrees(const fs::path& contentDir, std::vector<std::string>& errors) {
    std::vector<Tree> trees;
    std::optional<std::size_t> english;
    for (LANGUAGE lang : allLanguages()) {
        const std::string folder = LangUtils::getScenarioFolder(lang);
        const fs::path root = contentDir / folder;
        if (!fs::is_directory(root)) continue;
        if (lang == GameDefine::LANG_DEFAULT) english = trees.size();
        trees.push_back({root, fs::path(folder).parent_path().generic_string()});
    }
    if (trees.size() < 2) return;
    const Tree& reference = trees[english.value_or(0)];
    const std::vector<std::string> referenceFiles = filesUnder(reference.root);
    for (const Tree& tree : trees)
        if (&tree != &reference) compareTree(reference, referenceFiles, tree, errors);
}

}  // namespace corvane::content
