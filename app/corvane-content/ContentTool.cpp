// The content tool's commands; see ContentTool.hpp.
#include "app/corvane-content/ContentTool.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/corvane-content/Lint.hpp"
#include "app/corvane-content/TableKinds.hpp"
#include "app/corvane-content/TextFit.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::content {

namespace fs = std::filesystem;

namespace {

// Parses the command line and runs one of three commands: lint, fit or dump. runContentTool picks
// the command by the first argument and hands on the whole vector, so a command finds its own
// arguments from index 1. Results and content problems go to out, while usage texts, refusals and
// summaries go to err, which leaves out fit for piping. The exit status is 0 for success, 1 when
// the content has problems and 2 when the command could not run as asked.
constexpr const char* kUsage =
    "usage: corvane-content lint [CONTENT_DIR]\n"
    "       corvane-content fit [CONTENT_DIR]\n"
    "       corvane-content dump KIND FILE [--lang NAME]\n"
    "KIND: index, scenario, picture, memory, cut, event, reaction, item, dead, sound, file, library, credit,\n"
    "      private\n"
    "NAME: a language (english, japanese, russian, korea, zh_cn, zh_tw, or ENGLISH ...); english by default\n";

// Tries the upper-cased name as a language name first, then against the language file names,
// upper-cased as well, so "zh_cn" and "ZH_CN" give the same result. No match gives nullopt, which
// dump turns into a usage error.
std::optional<LangUtils::LANGUAGE> languageFromArgument(std::string name) {
    // The lambda takes unsigned char because std::toupper is undefined for the negative values a
    // plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (auto lang = LangUtils::languageNamed(name)) return lang;
    for (LangUtils::LANGUAGE lang :
         {LangUtils::LANGUAGE::JAPANESE, LangUtils::LANGUAGE::ENGLISH, LangUtils::LANGUAGE::RUSSIAN,
          LangUtils::LANGUAGE::ZH_CN, LangUtils::LANGUAGE::ZH_TW, LangUtils::LANGUAGE::KOREA}) {
        std::string file = LangUtils::getLangFileName(lang);
        std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::toupper(c); });
        if (file == name) return lang;
    }
    return std::nullopt;
}

// The content folder a command names (or ./content); none after saying why.
std::optional<fs::path> contentFolder(const std::vector<std::string>& args, std::ostream& err) {
    // The command name still sits at index 0, so two entries mean one folder was given, and "lint
    // a b" with three gets the usage text.
    if (args.size() > 2) {
        err << kUsage;
        return std::nullopt;
    }
    fs::path dir = args.size() == 2 ? fs::path(args[1]) : fs::path("content");
    if (!fs::is_directory(dir)) {
        err << "corvane-content: " << dir.generic_string() << " is not a folder\n";
        return std::nullopt;
    }
    return dir;
}

int fit(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<fs::path> dir = contentFolder(args, err);
    // contentFolder has already written the reason to err, so only the status is left to give.
    if (!dir) return 2;
    const TextFitReport report = checkTextFit(*dir);
    for (const std::string& problem : report.problems) out << problem << '\n';
    err << "corvane-content: " << report.texts << " texts laid out in " << report.placements << " places; "
        << report.problems.size() << (report.problems.size() == 1 ? " problem\n" : " problems\n");
    return report.problems.empty() ? 0 : 1;
}

int lint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<fs::path> dir = contentFolder(args, err);
    if (!dir) return 2;
    const LintReport report = lintContent(*dir);
    for (const std::string& e : report.errors) out << e << '\n';
    err << "corvane-content: " << report.tables << " tables, " << report.languageFiles << " language files checked";
    if (report.otherTables) err << " (" << report.otherTables << " tables of other kinds not checked)";
    err << "; " << report.errors.size() << (report.errors.size() == 1 ? " error\n" : " errors\n");
    return report.errors.empty() ? 0 : 1;
}

int dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    LangUtils::LANGUAGE lang = LangUtils::LANGUAGE::ENGLISH;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--lang") {
            // A --lang at the very end has no value after it; it leaves chosen empty just as an
            // unknown name does.
            const auto chosen = i + 1 < args.size() ? languageFromArgument(args[i + 1]) : std::nullopt;
            if (!chosen) {
                err << "corvane-content: --lang needs a language\n" << kUsage;
                return 2;
            }
            lang = *chosen;
            // Steps over the value just used, or the next pass would take it for a positional
            // argument.
            ++i;
        } else {
            positional.push_back(args[i]);
        }
    }
    // The size test comes first, so positional[0] is read only when it exists.
    if (positional.size() != 2 || !isKind(positional[0])) {
        err << kUsage;
        return 2;
    }
    const fs::path file = positional[1];
    const std::optional<std::string> text = readContentFile(file);
    if (!text) {
        err << "corvane-content: cannot read " << file.generic_string() << '\n';
        return 2;
    }
    PreferenceStore prefs;  // in memory: the language only decides how memory texts are laid out
    PreferenceStore::install(&prefs);
    PrefUtils::saveLang(lang);
    ReadOptions options;
    // dump gets a bare file path and does not know which language folder it lies in, so the table
    // is told by how the path ends.
    options.commonEvents = file.generic_string().ends_with(ScenarioLayout::commonEventTable() + ".csv");
    const KindResult result = readKind(positional[0], file.generic_string(), *text, options);
    // prefs is a local, so its pointer is withdrawn before one of the returns below ends its life.
    PreferenceStore::install(nullptr);
    // A single error holds back the JSON: the errors are printed in its place.
    if (!result.errors.empty()) {
        for (const TableError& e : result.errors) out << e.format() << '\n';
        return 1;
    }
    out << result.records.dump(2) << '\n';
    return 0;
}

}  // namespace

int runContentTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == "lint") return lint(args, out, err);
    if (!args.empty() && args[0] == "dump") return dump(args, out, err);
    if (!args.empty() && args[0] == "fit") return fit(args, out, err);
    err << kUsage;
    return 2;
}

}  // namespace corvane::content
