/*
 * Turns the result of one chapter's search into a JSON object, a text table and a folder of
 * replayable scripts. For each outcome reached it takes the script to that node, adds the checks
 * that prove the outcome where there are any, writes it to a file and names that file in both
 * outputs. What was played is then compared with the chapter's known content to list what was not.
 * The exploration and the content are only read.
 */
#include "app/corvane-explore/Report.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace corvane::explore {
namespace {

// Pads to two digits: day 1, round 2 gives "d01_r02". Every script name starts with it, so
// chapters can share a folder.
std::string chapterTag(int day, int round) {
    char tag[24];
    std::snprintf(tag, sizeof tag, "d%02d_r%02d", day, round);
    return tag;
}

// Creates the folder if needed and replaces a file of the same name. Binary mode keeps line ends
// as written on every platform. The stream is a temporary, so the file is closed before the name,
// without its folder, is returned.
std::string writeScript(const std::filesystem::path& folder, const std::string& name, const std::string& heading,
                        const std::string& body) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".txt");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << heading << body;
    return file.filename().string();
}

// Takes a container of strings or a map keyed by them, in which case only the keys count. Known a,
// b, c against played b, x gives played b and unplayed a, c; x appears in neither list. Unplayed
// keys are also appended to `unplayed`, which is not cleared first.
template <class Known>
nlohmann::json split(const Known& known, const std::set<std::string>& played, std::vector<std::string>& unplayed) {
    nlohmann::json j = {{"played", nlohmann::json::array()}, {"unplayed", nlohmann::json::array()}};
    for (const auto& entry : known) {
        const std::string& key = [&]() -> const std::string& {
            if constexpr (std::is_same_v<typename Known::value_type, std::string>)
                return entry;
            else
                return entry.first;
        }();
        const bool was = played.count(key) > 0;
        j[was ? "played" : "unplayed"].push_back(key);
        if (!was) unplayed.push_back(key);
    }
    return j;
}

void listLine(std::ostringstream& t, const char* what, const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    t << "  " << what << " never played (" << keys.size() << "):";
    for (const std::string& k : keys) t << "\n    " << k;
    t << "\n";
}

}  // namespace

// The chapter is marked failed when a listed dead end was not reached or no chapter end was found.
// Unplayed content, stuck states and a search cut short are reported but do not fail it by
// themselves.
ChapterReport reportChapter(const std::string& title, const ChapterContent& content, const Exploration& ex,
                            const std::filesystem::path& scriptFolder) {
    ChapterReport r;
    const std::string tag = chapterTag(ex.day, ex.round);
    std::ostringstream t;
    t << "day " << ex.day << ", round " << ex.round << " \"" << title << "\": " << ex.nodes.size() << " states, "
      << ex.probes << " choices played, " << ex.wallSeconds << " s (" << ex.cpuSeconds << " s of CPU)\n";
    nlohmann::json& j = r.json;
    // Each element is a pair starting with a string, so the library builds an object rather than
    // an array.
    j = {{"day", ex.day},
         {"round", ex.round},
         {"title", title},
         {"states", ex.nodes.size()},
         {"choicesPlayed", ex.probes},
         {"wallSeconds", ex.wallSeconds},
         {"cpuSeconds", ex.cpuSeconds},
         {"budgetSpent", ex.budgetSpent},
         {"statesSpent", ex.statesSpent},
         {"statesBeyondDepth", ex.depthCut}};
    // Worth showing beside the results: an outcome not reached may then lie past a limit rather
    // than be impossible.
    const bool cutShort = ex.budgetSpent || ex.statesSpent || ex.depthCut > 0;
    if (cutShort)
        t << "  the search was cut short (" << (ex.budgetSpent ? "time budget " : "")
          << (ex.statesSpent ? "state limit " : "") << (ex.depthCut ? "depth limit" : "") << ")\n";

    j["deadEnds"] = nlohmann::json::array();
    for (const DeadEntity& d : content.deadEnds) {
        nlohmann::json e = {{"id", d.id}, {"no", d.no}, {"title", d.title}, {"reached", false}};
        auto at = ex.deadEnds.find(d.id);
        if (at != ex.deadEnds.end()) {
            // The added lines make a replay check that it ends in the dead-end scene with this
            // id's preference set to 1.
            const std::string script =
                ex.scriptTo(at->second) + "expect scene DeadScene\nexpect pref CORVANE_KEY_DEAD_HAVE_" + d.id + " 1\n";
            // The number of choices and the script exist only on entries that were reached, so a
            // reader of the JSON should test this flag first.
            e["reached"] = true;
            e["choices"] = ex.nodes[at->second].depth;
            e["script"] =
                writeScript(scriptFolder, tag + "_" + d.id,
                            "# The shortest way found to dead end " + d.no + " \"" + d.title + "\".\n", script);
            char line[160];
            // snprintf cuts a line too long for the buffer; the JSON entry keeps the full values.
            std::snprintf(line, sizeof line, "  dead end %-3s %-18s reached in %3d choices  %s\n", d.no.c_str(),
                          d.id.c_str(), ex.nodes[at->second].depth, e["script"].get<std::string>().c_str());
            t << line;
        } else {
            r.failed = true;
            t << "  dead end " << d.no << " " << d.id << " NOT REACHED\n";
        }
        j["deadEnds"].push_back(e);
    }
    // Deaths the chapter's table does not list (the shared one, or a misspelt id).
    j["otherDeadEnds"] = nlohmann::json::array();
    for (const auto& [id, node] : ex.deadEnds) {
        bool listed = false;
        for (const DeadEntity& d : content.deadEnds) listed = listed || d.id == id;
        if (listed) continue;
        const std::string script =
            ex.scriptTo(node) + "expect scene DeadScene\nexpect pref CORVANE_KEY_DEAD_HAVE_" + id + " 1\n";
        // Only the id is known for these, so the heading has no number or title.
        const std::string file =
            writeScript(scriptFolder, tag + "_" + id, "# The shortest way found to " + id + ".\n", script);
        j["otherDeadEnds"].push_back({{"id", id}, {"choices", ex.nodes[node].depth}, {"script", file}});
        t << "  also dead end " << id << " (not one of the chapter's) in " << ex.nodes[node].depth << " choices  "
          << file << "\n";
    }

    j["chapterEnds"] = nlohmann::json::array();
    int endNo = 0;
    for (const auto& [name, node] : ex.chapterEnds) {
        // "DayScene (day 2, round 1)" gives "DayScene". A name without a space is taken whole,
        // since substr accepts npos as its length.
        const std::string scene = name.substr(0, name.find(' '));
        // Ends are numbered from 1 in the map's order, by name, so a newly found end can shift the
        // numbers of those after it.
        const std::string file = writeScript(scriptFolder, tag + "_end_" + std::to_string(++endNo),
                                             "# The shortest way found to the chapter's end: " + name + ".\n",
                                             ex.scriptTo(node) + "expect scene " + scene + "\n");
        j["chapterEnds"].push_back({{"end", name}, {"choices", ex.nodes[node].depth}, {"script", file}});
        t << "  chapter end " << name << " in " << ex.nodes[node].depth << " choices  " << file << "\n";
    }
    if (ex.chapterEnds.empty()) {
        r.failed = true;
        t << "  NO END OF THE CHAPTER REACHED\n";
    }

    std::vector<std::string> cuts, reactions, rooms, events;
    // These calls also fill the lists of unplayed keys, so they must come before the listLine
    // calls that print them.
    j["cutLists"] = split(content.cutLists, ex.played.cutLists, cuts);
    j["reactionRows"] = split(content.reactionRows, ex.played.reactionRows, reactions);
    j["roomEventRows"] = split(content.roomEventRows, ex.played.roomEventRows, rooms);
    j["events"] = split(content.events, ex.played.events, events);
    j["missingCutLists"] = ex.played.missingCutLists;
    t << "  played: " << j["cutLists"]["played"].size() << " of " << content.cutLists.size() << " cut lists, "
      << j["reactionRows"]["played"].size() << " of " << content.reactionRows.size() << " reaction rows, "
      << j["roomEventRows"]["played"].size() << " of " << content.roomEventRows.size() << " room-event rows, "
      << j["events"]["played"].size() << " of " << content.events.size() << " event ids\n";
    listLine(t, "cut lists", cuts);
    listLine(t, "reaction rows", reactions);
    listLine(t, "room-event rows", rooms);
    listLine(t, "event ids", events);
    for (const std::string& missing : ex.played.missingCutLists)
        t << "  a cut list was asked for but is missing: " << missing << "\n";

    j["stuck"] = nlohmann::json::array();
    int stuckNo = 0;
    for (const auto& [why, node] : ex.stuck) {
        // The script stops at the state before play got stuck and has no expect line, so a replay
        // leaves the game where the trouble starts.
        const std::string file = writeScript(scriptFolder, tag + "_stuck_" + std::to_string(++stuckNo),
                                             "# Play stood here when: " + why + "\n", ex.scriptTo(node));
        j["stuck"].push_back({{"why", why}, {"script", file}});
        t << "  stuck: " << why << "  " << file << "\n";
    }
    r.table = t.str();
    return r;
}

}  // namespace corvane::explore
