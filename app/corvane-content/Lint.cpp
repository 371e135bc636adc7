// The content check; see Lint.hpp.
#include "app/corvane-content/Lint.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "app/corvane-content/LanguageTrees.hpp"
#include "app/corvane-content/ManifestCheck.hpp"
#include "app/corvane-content/References.hpp"
#include "app/corvane-content/SceneFiles.hpp"
#include "app/corvane-content/TableKinds.hpp"
#include "app/corvane-content/TextEncoding.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/lang/LangFile.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::content {

namespace fs = std::filesystem;
using LangUtils::LANGUAGE;

// Collects the findings of the whole content check in one LintReport. lintContent installs an
// in-memory preference store, reads the tables of each language folder that is there, then the
// language files, and then passes the same error list to the encoding, manifest, scene, reference
// and language tree checks. The store has to be installed before lintTables runs, because that
// saves the folder's language in it. Paths are sorted before use, so the order of the reports does
// not depend on how the file system lists a folder.
std::vector<fs::path> csvFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".csv") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

// A file without a known kind is only counted in otherTables. An unreadable one becomes an error
// and is left out of the tables count, which goes up only once the text is there.
void lintTables(const fs::path& folder, LANGUAGE lang, LintReport& report) {
    // Memory texts depend on the stored language; read each folder as its own language would.
    PrefUtils::saveLang(lang);
    for (const fs::path& file : csvFilesUnder(folder)) {
        const std::string relative = file.lexically_relative(folder).generic_string();
        const std::string shown = file.generic_string();
        const std::optional<std::string_view> kind = kindOfPath(relative);
        if (!kind) {
            ++report.otherTables;
            continue;
        }
        const std::optional<std::string> text = readContentFile(file);
        if (!text) {
            report.errors.push_back(shown + ":1:1: cannot be read");
            continue;
        }
        ++report.tables;
        ReadOptions options;
        // The path is relative to the language folder here, so plain equality picks out the common
        // event table.
        options.commonEvents = relative == ScenarioLayout::commonEventTable() + ".csv";
        KindResult result = readKind(*kind, shown, *text, options);
        std::vector<TableError> all = std::move(result.errors);
        all.insert(all.end(), result.findings.begin(), result.findings.end());
        // Errors and findings come as two lists, and sorting the joined list by line and column
        // puts them in file order. The sort is stable, so where both sit at 5:1 the error stays
        // ahead of the finding.
        std::stable_sort(all.begin(), all.end(), [](const TableError& a, const TableError& b) {
            return std::tie(a.line, a.column) < std::tie(b.line, b.column);
        });
        for (const TableError& e : all) report.errors.push_back(e.format());
    }
}

// Uses one map for two checks: filling it with the entries shows the keys given twice, and looking
// up KEY_NAMES in it shows the missing ones. Keys outside KEY_NAMES are not reported.
void lintLanguageFile(const fs::path& file, LintReport& report) {
    const std::string shown = file.generic_string();
    const std::optional<std::string> text = readContentFile(file);
    if (!text) {
        report.errors.push_back(shown + ":1:1: missing: every offered language needs its language file");
        return;
    }
    ++report.languageFiles;
    std::map<std::string, int> firstLine;
    for (const LangFileEntry& entry : readLangFile(*text)) {
        const auto [it, added] = firstLine.emplace(entry.key, entry.line);
        if (!added)
            report.errors.push_back(shown + ":" + std::to_string(entry.line) + ":1: key " + entry.key +
                                    " given twice (first on line " + std::to_string(it->second) + ")");
    }
    for (std::string_view key : LangUtils::KEY_NAMES)
        if (!firstLine.count(std::string(key)))
            report.errors.push_back(shown + ":1:1: key " + std::string(key) + " missing");
}

// The file a text resource name resolves to, with the extensions tried in the resources' order.
fs::path languageFileIn(const fs::path& folder, const std::string& name) {
    // The order decides between files of the same name: with both NAME.csv and NAME.tsv there, the
    // .csv is taken.
    for (const char* extension : {".csv", ".txt", ".json", ".tsv", ""}) {
        fs::path file = folder / (name + extension);
        if (fs::is_regular_file(file)) return file;
    }
    // No candidate was found; this path gives the caller a file name to show when it reports the
    // file as missing.
    return folder / (name + ".tsv");
}

}  // namespace

const std::vector<LANGUAGE>& allLanguages() {
    static const std::vector<LANGUAGE> languages{LANGUAGE::JAPANESE, LANGUAGE::ENGLISH, LANGUAGE::RUSSIAN,
                                                 LANGUAGE::ZH_CN,    LANGUAGE::ZH_TW,   LANGUAGE::KOREA};
    return languages;
}

std::optional<std::string> readContentFile(const fs::path& file) {
    // Binary mode keeps the bytes as they are in the file, without line ending conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = std::move(text).str();
    // Left in place, the three bytes of the mark would become part of the first field or key.
    if (s.starts_with("\xEF\xBB\xBF")) s.erase(0, 3);
    return s;
}

LintReport lintContent(const fs::path& contentDir) {
    LintReport report;
    PreferenceStore prefs;  // the tool's own, in memory: nothing of the player's is touched
    PreferenceStore::install(&prefs);
    for (LANGUAGE lang : allLanguages()) {
        const fs::path folder = contentDir / LangUtils::getScenarioFolder(lang);
        // A pack may leave languages out, so an absent folder is passed over without an error.
        if (fs::is_directory(folder)) lintTables(folder, lang, report);
    }
    const fs::path langFolder = contentDir / "Lang" / "Common";
    for (LANGUAGE lang : allLanguages()) {
        const fs::path file = languageFileIn(langFolder, LangUtils::getLangFileName(lang));
        const bool offered =
            std::find(GameDefine::LANG_LIST.begin(), GameDefine::LANG_LIST.end(), lang) != GameDefine::LANG_LIST.end();
        // A language in LANG_LIST is checked even without a file, which gives the missing error;
        // for another language the check runs only if a file is there.
        if (offered || fs::exists(file)) lintLanguageFile(file, report);
    }
    checkTextEncoding(contentDir, report.errors);
    checkManifest(contentDir, report.errors);
    checkSceneFiles(contentDir, report.errors);
    checkReferences(contentDir, report.errors);
    checkLanguageTrees(contentDir, report.errors);
    // The store is a local of this function, so its pointer is withdrawn before it goes out of
    // scope.
    PreferenceStore::install(nullptr);
    return report;
}

}  // namespace corvane::content
