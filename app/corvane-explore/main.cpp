// corvane-explore: proves from the headless game that every dead end and every end of each chapter
// can be reached, and writes the shortest script found to each.
//
//   corvane-explore [--content DIR] [--lang NAME] [--chapter DAY ROUND]... [--out DIR]
//                   [--budget SECONDS] [--max-depth N] [--max-states N]
//
// Every chapter of the language's index unless --chapter names some. Exits 1 when a dead end of a
// chapter or every end of one was not reached.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/corvane-explore/ChapterContent.hpp"
#include "app/corvane-explore/Explorer.hpp"
#include "app/corvane-explore/Report.hpp"
#include "app/corvane/GameSession.hpp"
#include "app/corvane/script/GameScriptHost.hpp"
#include "backends/headless/NullAudioDevice.hpp"
#include "backends/headless/NullRenderer.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/resources/Resources.hpp"

using namespace corvane;

namespace {

struct Command {
    std::filesystem::path content = CORVANE_CONTENT_DIR;
    std::string lang = "english";
    std::vector<std::pair<int, int>> chapters;
    std::filesystem::path out = "explore";
    explore::ExploreLimits limits;
};

const char* kUsage =
    "usage: corvane-explore [--content DIR] [--lang NAME] [--chapter DAY ROUND]... [--out DIR]\n"
    "                       [--budget SECONDS] [--max-depth N] [--max-states N]\n";

// Each branch matches only when its option also has its value, so an option with a missing or
// malformed value falls through to the last branch and is reported there with the usage text.
std::optional<Command> parse(int argc, char** argv) {
    Command c;
    // Reads the argument after position i and moves i onto it, so the loop does not take the value
    // for an option. The whole argument must be a number: "12" passes, while "12s" stops at the
    // "s" and is refused, as are negative values.
    auto number = [&](int& i, double& out) {
        if (i + 1 >= argc) return false;
        char* end = nullptr;
        out = std::strtod(argv[++i], &end);
        return end && *end == '\0' && out >= 0;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        double v = 0, w = 0;
        if (a == "--content" && i + 1 < argc) {
            c.content = argv[++i];
        } else if (a == "--lang" && i + 1 < argc) {
            c.lang = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            c.out = argv[++i];
        } else if (a == "--chapter" && number(i, v) && number(i, w)) {
            // The two reads run left to right, so "--chapter 2 1" gives day 2, round 1. The casts
            // drop a fraction: 2.7 counts as 2.
            c.chapters.emplace_back(static_cast<int>(v), static_cast<int>(w));
        } else if (a == "--budget" && number(i, v)) {
            c.limits.budgetSeconds = v;
        } else if (a == "--max-depth" && number(i, v)) {
            c.limits.maxDepth = static_cast<int>(v);
        } else if (a == "--max-states" && number(i, v)) {
            c.limits.maxStates = static_cast<int>(v);
        } else {
            std::fprintf(stderr, "corvane-explore: unexpected \"%s\"\n%s", a.c_str(), kUsage);
            return std::nullopt;
        }
    }
    return c;
}

// In a process of its own (the game's state is process-wide): starts the game, explores the chapter
// and writes its report beside the others.
[[noreturn]] void exploreChapter(const Command& c, const IndexEntity& chapter,
                                 const std::filesystem::path& scenarioFolder, const std::filesystem::path& scratch) {
    app::Options options;
    options.headless = true;
    options.content = c.content;
    options.dataDir = scratch / "data";
    options.lang = c.lang;
    std::filesystem::create_directories(options.dataDir);
    // Kept in memory: the forked processes must not share a database file.
    PreferenceStore memory;
    PreferenceStore::install(&memory);
    NullAudioDevice silence(Resources::instance());
    auto session = app::GameSession::open(options, silence);
    // Leaves without a report.json, which the parent takes as an abnormal end of this chapter.
    if (!session) _exit(2);
    NullRenderer renderer;
    session->world().subsystem<RenderSystem>().attach(&renderer);
    session->loadStartScene();
    // The host gets no renderer, so a screenshot command would answer with an error instead of
    // drawing.
    script::GameScriptHost host(session->world(), nullptr);
    const explore::Exploration ex =
        explore::explore(session->world(), host, chapter.day, chapter.round, c.limits, scratch / "work");
    const explore::ChapterReport report = explore::reportChapter(
        chapter.title, explore::chapterContent(scenarioFolder, chapter.day, chapter.round), ex, c.out / "scripts");
    // The table and the verdict travel to the parent inside the same JSON file; main takes both
    // out again before it joins the chapters' reports.
    nlohmann::json j = report.json;
    j["table"] = report.table;
    j["failed"] = report.failed;
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before _exit, which would run no destructor.
    std::ofstream(scratch / "report.json", std::ios::binary) << j.dump();
    std::fflush(nullptr);
    // Ends the child without exit handlers or destructors, so the state inherited from the parent
    // and the game's own objects are not torn down here.
    _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Command> c = parse(argc, argv);
    if (!c) return 2;
    const auto lang = app::languageFromOption(c->lang);
    if (!lang) {
        std::fprintf(stderr, "corvane-explore: no language \"%s\"\n", c->lang.c_str());
        return 2;
    }
    const std::filesystem::path scenarioFolder = c->content / LangUtils::getScenarioFolder(*lang);
    std::vector<IndexEntity> chapters;
    // The chapters keep the order of the index, whatever the order on the command line, and a
    // chapter named twice is explored once.
    for (const IndexEntity& row : explore::chaptersOf(scenarioFolder)) {
        bool wanted = c->chapters.empty();
        for (const auto& [day, round] : c->chapters) wanted = wanted || (row.day == day && row.round == round);
        if (wanted) chapters.push_back(row);
    }
    // Runs before anything is deleted below, so a mistyped chapter leaves the results of an
    // earlier run in place.
    for (const auto& [day, round] : c->chapters) {
        bool found = false;
        for (const IndexEntity& row : chapters) found = found || (row.day == day && row.round == round);
        if (!found) {
            std::fprintf(stderr, "corvane-explore: no chapter of day %d, round %d in the index\n", day, round);
            return 2;
        }
    }
    // Scripts of an earlier run would otherwise stay among the new ones, even for chapters not
    // explored this time.
    std::filesystem::remove_all(c->out / "scripts");
    std::filesystem::create_directories(c->out);
    nlohmann::json all = nlohmann::json::array();
    std::string table;
    bool failed = false;
    for (const IndexEntity& chapter : chapters) {
        const std::filesystem::path scratch =
            c->out / "work" / ("d" + std::to_string(chapter.day) + "_r" + std::to_string(chapter.round));
        // A report.json left from an interrupted run would be read below as the result of this
        // one.
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        // fork copies unwritten stdio buffers, and the child flushes its copy before it ends, so
        // pending text would come out twice.
        std::fflush(nullptr);
        const pid_t pid = fork();
        // exploreChapter does not return, so the child never reaches the rest of the loop.
        if (pid == 0) exploreChapter(*c, chapter, scenarioFolder, scratch);
        int status = 0;
        // The exit status is not looked at: a readable report.json is the sign of success. A
        // failed fork gives a negative pid, skips the wait and, since the scratch folder was just
        // emptied, is reported in the same way as a crashed child.
        if (pid > 0) waitpid(pid, &status, 0);
        std::ifstream in(scratch / "report.json", std::ios::binary);
        if (!in) {
            table += "day " + std::to_string(chapter.day) + ", round " + std::to_string(chapter.round) +
                     ": the exploration ended abnormally\n";
            failed = true;
            // The scratch folder of the failed chapter is left here and goes with the whole work
            // folder after the loop.
            continue;
        }
        nlohmann::json j = nlohmann::json::parse(in);
        table += j["table"].get<std::string>();
        // One failed chapter decides the exit code, but the chapters after it are still explored.
        failed = failed || j["failed"].get<bool>();
        j.erase("table");
        j.erase("failed");
        all.push_back(j);
        std::filesystem::remove_all(scratch);
    }
    std::filesystem::remove_all(c->out / "work");
    std::ofstream(c->out / "report.json", std::ios::binary | std::ios::trunc) << all.dump(2) << "\n";
    std::ofstream(c->out / "report.txt", std::ios::binary | std::ios::trunc) << table;
    std::cout << table;
    return failed ? 1 : 0;
}
