/*
 * Plays a chapter through the choices open to the player and keeps a script for each state it
 * finds. explore() starts the chapter and sets up a claim table and a log; Search::expand() then
 * forks a child per choice, so that the parent's world still stands where the choice was open.
 * Children claim states in shared memory and append edges to the log as JSON lines. Once they are
 * done, explore() reads the log back and builds the tree of nodes. Frames stepped while settling
 * go into the scripts as waits, so that a replay keeps pace with the search.
 */
#include "app/corvane-explore/Explorer.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/corvane-explore/PlayerChoices.hpp"
#include "app/corvane-explore/StoryState.hpp"
#include "app/corvane/script/GameScriptHost.hpp"
#include "app/corvane/script/ScriptRunner.hpp"
#include "engine/core/World.hpp"
#include "game/core/DeadEntity.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane::explore {
namespace {

// Frames play must wait in a row before the explorer takes it as waiting.
constexpr int kSettledFrames = 3;

// Turns stepped frames into script time: 30 frames of 1/60 s give "wait 0.500000". No frames give
// no line at all.
std::string waitLine(int frames, double dt) {
    if (frames <= 0) return {};
    char line[48];
    std::snprintf(line, sizeof line, "wait %.6f\n", frames * dt);
    return line;
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

// An empty result means that the lines parsed and ran; otherwise it is the message of the parser
// or of the run.
std::string runLines(script::GameScriptHost& host, const std::string& lines) {
    auto parsed = script::parse(lines);
    if (auto* e = std::get_if<script::ParseError>(&parsed)) return e->message;
    const script::RunResult r = script::run(std::get<std::vector<script::Command>>(parsed), host);
    return r.ok ? std::string() : r.message;
}

// Steps until play waits for the player; the frames stepped, or -1 when it did not within the limit.
int settle(World& world, script::GameScriptHost& host, double limitSeconds, Waiting& waiting) {
    // Rounded, not truncated, because the division may land just below a whole number: 10 s at
    // 1/60 s per frame must give 600.
    const int limit = static_cast<int>(std::lround(limitSeconds / host.frameDuration()));
    Waiting last = Waiting::Busy;
    int stable = 0;
    for (int f = 0; f <= limit; ++f) {
        const Waiting now = waitingFor(world);
        // Busy resets the count, and another kind of waiting restarts it at 1. Busy followed by
        // three equal readings counts 0, 1, 2, 3 and returns 3 frames; a world that already waits
        // returns 2. `waiting` is written only on success.
        stable = now == Waiting::Busy ? 0 : (now == last ? stable + 1 : 1);
        last = now;
        if (stable >= kSettledFrames) {
            waiting = now;
            return f;
        }
        host.stepFrame();
    }
    return -1;
}

// What came of one choice. With an error or nothingHappened set, the state stays empty and the
// result leads nowhere; an outcome is set only when play has left the chapter.
struct ProbeResult {
    std::string label;
    std::string script;
    std::string state;
    std::string error;  // the choice could not be made, or play never waited again
    bool nothingHappened = false;
    std::string outcome;  // "dead", "end" or none
    std::string outcomeName;
    Played played;

    nlohmann::json toJson() const {
        return {{"label", label},
                {"script", script},
                {"state", state},
                {"error", error},
                {"nothing", nothingHappened},
                {"outcome", outcome},
                {"outcomeName", outcomeName},
                {"played", played.toJson()}};
    }
    // The keys must match toJson(), since a misspelt one silently reads as its default. The "from"
    // and "depthCut" that record() adds are read by explore() itself.
    static ProbeResult fromJson(const nlohmann::json& j) {
        ProbeResult r;
        r.label = j.value("label", "");
        r.script = j.value("script", "");
        r.state = j.value("state", "");
        r.error = j.value("error", "");
        r.nothingHappened = j.value("nothing", false);
        r.outcome = j.value("outcome", "");
        r.outcomeName = j.value("outcomeName", "");
        if (j.contains("played")) r.played = Played::fromJson(j["played"]);
        return r;
    }
};

void classifyEnd(const World& world, ProbeResult& r) {
    if (world.isSceneLoaded("DeadScene")) {
        r.outcome = "dead";
        // A death without an id of its own is filed under the common one, so that it still has a
        // name in the report.
        r.outcomeName = GameManager::deadId.empty() ? std::string(DeadEntity::DEAD_COMMON) : GameManager::deadId;
        return;
    }
    r.outcome = "end";
    std::string scenes;
    // Scenes A and B on day 3, round 1 give "A+B (day 3, round 1)", so ends that differ only in
    // day or round stay apart.
    for (const std::string& s : world.loadedSceneNames()) scenes += (scenes.empty() ? "" : "+") + s;
    r.outcomeName = scenes + " (day " + std::to_string(PrefUtils::loadDay()) + ", round " +
                    std::to_string(PrefUtils::loadRound()) + ")";
}

// Watches the picture frame by frame until one of its flags takes a new value: the driver's line
// that waits for it, or none when the turn ended first or nothing changed within the limit.
std::optional<std::string> watchForFlagChange(script::GameScriptHost& host, double limitSeconds) {
    const auto* picture = ScenarioDirector::GetCurrentPictureInfo();
    if (!picture) return std::nullopt;
    // A copy, because the picture's own table changes while frames are stepped.
    const auto before = picture->flagTable;
    const int limit = static_cast<int>(std::lround(limitSeconds / host.frameDuration()));
    for (int f = 0; f < limit && GameManager::drawingState == GameManager::DrawingState::Watching; ++f) {
        host.stepFrame();
        // Fetched again after each step, as the frame may have replaced or removed the picture.
        picture = ScenarioDirector::GetCurrentPictureInfo();
        if (!picture || GameManager::drawingState != GameManager::DrawingState::Watching) return std::nullopt;
        // A flag that was not there before counts as changed; one that disappears is not noticed.
        // With a limit of 20 s, flag "door" turning "open" gives "until flag door open 20", and an
        // empty value gives "until flag door 20".
        for (const auto& [name, value] : picture->flagTable) {
            const auto was = before.find(name);
            if (was == before.end() || was->second != value)
                return "until flag " + name + (value.empty() ? "" : " " + value) + " " + seconds(limitSeconds) + "\n";
        }
    }
    return std::nullopt;
}

// Plays one choice in the world as it stands and lets play settle. The recorder is made before the
// first frame is stepped, so that it covers the choice and all that follows from it.
ProbeResult probe(World& world, script::GameScriptHost& host, const Choice& choice, const ExploreLimits& limits) {
    PlayRecorder recorder;
    ProbeResult r;
    r.label = choice.label;
    const double dt = host.frameDuration();
    // The wheel and the world are waited for by condition, so that the script holds however long
    // play took to get here.
    switch (choice.kind) {
        case Choice::Kind::Script: r.script = choice.script; break;
        case Choice::Kind::WheelStop:
            r.script = "until colour " + choice.colour + " " + seconds(limits.watchSeconds) + "\npress " +
                       choice.brushPath + "\n";
            break;
        case Choice::Kind::Watch: r.script = "until drawing Reaction " + seconds(limits.watchSeconds) + "\n"; break;
        case Choice::Kind::WatchChange: {
            // This choice is played while its line is being found: the watching itself steps the
            // frames. That is why the line is not run again below; it serves the replay.
            const std::optional<std::string> line = watchForFlagChange(host, limits.watchSeconds);
            if (!line) {
                r.nothingHappened = true;
                return r;
            }
            r.script = *line;
            break;
        }
    }
    if (choice.kind != Choice::Kind::WatchChange) r.error = runLines(host, r.script);
    // Watching until the limit without a reaction is a normal result, so a failed wait becomes
    // nothingHappened and not an error.
    if (choice.kind == Choice::Kind::Watch && !r.error.empty()) {
        r.error.clear();
        r.nothingHappened = true;
    }
    Waiting waiting = Waiting::Busy;
    const int frames = r.error.empty() && !r.nothingHappened ? settle(world, host, limits.settleSeconds, waiting) : 0;
    // Taken after settling, so that what played on the way to the next wait is included, and
    // before the returns below, so that failed choices report it too.
    r.played = recorder.played();
    if (!r.error.empty() || r.nothingHappened) return r;
    if (frames < 0) {
        r.error = "play did not wait for the player again within " + seconds(limits.settleSeconds) + " s";
        return r;
    }
    // Without this wait a replay would go on to the next choice before play is ready for it.
    r.script += waitLine(frames, dt);
    r.state = storyState(world, waiting);
    if (waiting == Waiting::Left) classifyEnd(world, r);
    return r;
}

// Which states some process has taken on, shared by every process of the search: an open-addressed
// table of state hashes in memory mapped before the first fork.
class ClaimTable {
public:
    // A power of two, so that a hash masked with kSlots - 1 is a valid index. The 131072 slots of
    // 8 bytes take 1 MiB.
    static constexpr std::size_t kSlots = std::size_t{1} << 17;

    ClaimTable() {
        // MAP_SHARED lets a claim made in a child be seen by its parent and by later children; in
        // private memory each process would write to its own copy.
        void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        shared_ = memory == MAP_FAILED ? nullptr : new (memory) Shared();
    }
    ~ClaimTable() {
        if (shared_) munmap(shared_, sizeof(Shared));
    }
    ClaimTable(const ClaimTable&) = delete;
    ClaimTable& operator=(const ClaimTable&) = delete;

    bool usable() const { return shared_ != nullptr; }
    // True for the first process to claim `state`, while fewer than `limit` are claimed.
    bool claim(const std::string& state, int limit) {
        std::uint64_t h = std::hash<std::string>{}(state);
        // 0 marks a free slot, so a hash of 0 is stored as 1. Only hashes are kept: states with
        // equal hashes count as one.
        if (h == 0) h = 1;
        for (std::size_t i = h & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
            std::uint64_t expected = 0;
            // Takes the slot if it is free. If not, the exchange puts the slot's value into
            // `expected`: the same hash means the state is known, another one sends the search to
            // the next slot, from 131071 on to 0.
            if (shared_->slots[i].compare_exchange_strong(expected, h)) break;
            if (expected == h) return false;
        }
        // fetch_add returns the count before this claim: with a limit of 3 the first three get 0,
        // 1 and 2 and pass, the fourth gets 3 and is refused. A refused state keeps its slot, so
        // later tries find it known.
        if (shared_->claimed.fetch_add(1) < limit) return true;
        shared_->statesSpent = true;
        return false;
    }
    bool statesSpent() const { return shared_->statesSpent.load(); }

private:
    struct Shared {
        std::atomic<std::uint64_t> slots[kSlots]{};
        std::atomic<int> claimed{0};
        std::atomic<bool> statesSpent{false};
    };
    Shared* shared_ = nullptr;
};

struct Search {
    World& world;
    script::GameScriptHost& host;
    const ExploreLimits& limits;
    ClaimTable& claims;
    int log;  // the edges, one JSON line each, appended by every process
    std::chrono::steady_clock::time_point started;

    // Every process inherits `started` through fork, so the budget covers the whole search,
    // including the start of the chapter, and not each child anew.
    bool spent() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() > limits.budgetSeconds;
    }

    void write(const nlohmann::json& line) const {
        const std::string text = line.dump() + "\n";
        // One write per line; only one process of the search runs at a time.
        [[maybe_unused]] const ssize_t n = ::write(log, text.data(), text.size());
    }

    // Writes the edge a choice from `state` came to; whether play goes on from where it led.
    bool record(const std::string& state, int depth, const ProbeResult& r) const {
        nlohmann::json edge = r.toJson();
        edge["from"] = state;
        const bool goesOn = r.error.empty() && !r.nothingHappened && r.outcome.empty();
        // With a maxDepth of 10, a choice made at depth 9 is still played and logged, but play is
        // not followed beyond it.
        const bool deepEnough = depth + 1 >= limits.maxDepth;
        if (goesOn && deepEnough) edge["depthCut"] = true;
        write(edge);
        // The claim comes last on purpose: a state reached at the depth limit stays unclaimed, so
        // a shorter way to it can still expand it. The edge is written even when the state is
        // already known, because it may be part of a shorter way.
        return goesOn && !deepEnough && claims.claim(r.state, limits.maxStates);
    }

    // Plays every choice open in `state` (where the world stands), each in a child of its own. Where
    // only one is open (the next line of the story) it is played here, without a child.
    void expand(std::string state, int depth) {
        std::vector<Choice> choices = choicesOf(world, waitingFor(world));
        // With no other choice to come back for, the world may move on in this process, which
        // saves a fork per story line. `state` and `depth` move with it, so the edges below start
        // from the right place.
        while (choices.size() == 1 && choices[0].kind == Choice::Kind::Script) {
            if (spent()) {
                write({{"budgetSpent", true}});
                return;
            }
            const ProbeResult r = probe(world, host, choices[0], limits);
            if (!record(state, depth, r)) return;
            state = r.state;
            ++depth;
            choices = choicesOf(world, waitingFor(world));
        }
        // Choices beyond maxBranch are dropped from the end of the list, and no edge is written
        // for them.
        if (static_cast<int>(choices.size()) > limits.maxBranch) choices.resize(limits.maxBranch);
        for (const Choice& choice : choices) {
            if (spent()) {
                write({{"budgetSpent", true}});
                return;
            }
            // Output still buffered would be copied into the child and could be printed twice,
            // once by each process.
            std::fflush(nullptr);
            const pid_t pid = fork();
            // The child explores everything below its choice before it ends. It must not return
            // into the loop, where it would play its parent's remaining choices; _exit also skips
            // the exit handlers and static destructors inherited from the parent.
            if (pid == 0) {
                const ProbeResult r = probe(world, host, choice, limits);
                if (record(state, depth, r)) expand(r.state, depth + 1);
                _exit(0);
            }
            int status = 0;
            // Waiting here makes the search depth first, with one process playing at a time.
            if (pid > 0) waitpid(pid, &status, 0);
            // Reports a failed fork or a child killed by a signal. The child may have got well
            // past its first choice by then, so this edge can stand beside a normal one for the
            // same choice.
            if (pid < 0 || !WIFEXITED(status)) {
                ProbeResult crashed;
                crashed.label = choice.label;
                crashed.error = "the game ended abnormally (status " + std::to_string(status) + ")";
                nlohmann::json edge = crashed.toJson();
                edge["from"] = state;
                write(edge);
            }
        }
    }
};

// User and system time together: 2 s and 1 s with 500000 and 250000 microseconds give 3.75. For
// RUSAGE_CHILDREN the system counts only children that have been waited for, which expand() does.
double cpuSecondsOf(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

// Follows the parents up to the start, whose parent is -1, and writes the scripts in the opposite
// order: node 5 under 2 under 0 gives 0, 2, 5. Node 0 gets no heading.
std::string Exploration::scriptTo(int node) const {
    std::vector<int> path;
    for (int n = node; n >= 0; n = nodes[n].parent) path.push_back(n);
    std::string out;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (*it != 0) out += "# " + nodes[*it].label + "\n";
        out += nodes[*it].script;
    }
    return out;
}

Exploration explore(World& world, script::GameScriptHost& host, int day, int round, const ExploreLimits& limits,
                    const std::filesystem::path& scratch) {
    const auto started = std::chrono::steady_clock::now();
    // The usage counters run from the start of the process, so the earlier total is subtracted at
    // the end.
    const double cpuBefore = cpuSecondsOf(RUSAGE_SELF) + cpuSecondsOf(RUSAGE_CHILDREN);
    std::filesystem::create_directories(scratch);
    Exploration ex;
    ex.day = day;
    ex.round = round;

    // From the splash, which never reaches the title: the title would start the play-record upload.
    std::string prelude =
        "until scene SplashScene 5\nchapter " + std::to_string(day) + " " + std::to_string(round) + "\n";
    Waiting waiting = Waiting::Busy;
    std::optional<PlayRecorder> recorder(std::in_place);
    const std::string error = runLines(host, prelude);
    const int frames = error.empty() ? settle(world, host, limits.settleSeconds, waiting) : -1;
    if (frames < 0) {
        ex.stuck.emplace("the chapter did not start: " + (error.empty() ? "play never waited" : error), 0);
        // Even a failed start gets node 0, because the stuck entry points to it and scriptTo(0)
        // must return the prelude.
        ex.nodes.push_back({-1, "start", prelude, 0, ""});
        return ex;
    }
    prelude += waitLine(frames, host.frameDuration());
    ex.played.add(recorder->played());
    // Ends this recorder before the probes make their own.
    recorder.reset();
    const std::string start = storyState(world, waiting);
    ex.nodes.push_back({-1, "start", prelude, 0, start});

    ClaimTable claims;
    const std::filesystem::path logFile = scratch / "edges.jsonl";
    // Opened before the first fork so that every child inherits the descriptor. Truncating drops
    // the edges of an earlier run, and appending puts each write at the end.
    const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    if (!claims.usable() || log < 0) {
        ex.stuck.emplace("the explorer could not set up its processes", 0);
        if (log >= 0) ::close(log);
        return ex;
    }
    Search search{world, host, limits, claims, log, started};
    // The start counts as one of maxStates and is claimed first, so that a choice leading back to
    // it does not expand it again.
    claims.claim(start, limits.maxStates);
    search.expand(start, 0);
    ::close(log);
    ex.statesSpent = claims.statesSpent();

    // Every edge out of each state, in the order played.
    std::map<std::string, std::vector<ProbeResult>> edges;
    std::ifstream in(logFile, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        // A line that does not parse, such as one cut short, is skipped without an exception, and
        // the other edges still count.
        if (j.is_discarded()) continue;
        if (j.value("budgetSpent", false)) {
            ex.budgetSpent = true;
            continue;
        }
        if (j.value("depthCut", false)) ++ex.depthCut;
        ProbeResult r = ProbeResult::fromJson(j);
        ++ex.probes;
        ex.played.add(r.played);
        edges[j.value("from", "")].push_back(std::move(r));
    }
    std::filesystem::remove(logFile);

    // Breadth first from the start over the edges played: the first way found to a state is a
    // shortest one.
    std::map<std::string, int> seen{{start, 0}};
    // The list grows while it is walked, so it is indexed afresh each time: a reference into it
    // could dangle after push_back. A state without edges gets an empty list and adds nothing.
    for (std::size_t at = 0; at < ex.nodes.size(); ++at) {
        for (const ProbeResult& r : edges[ex.nodes[at].state]) {
            if (r.nothingHappened) continue;
            if (!r.error.empty()) {
                ex.stuck.emplace(r.label + ": " + r.error, static_cast<int>(at));
                continue;
            }
            // Shortest is meant in choices, not in playing time. Edges to known states are dropped
            // here, which also keeps loops in the story from running on.
            if (seen.count(r.state)) continue;
            const int node = static_cast<int>(ex.nodes.size());
            seen.emplace(r.state, node);
            ex.nodes.push_back({static_cast<int>(at), r.label, r.script, ex.nodes[at].depth + 1, r.state});
            // Ends become nodes like other states, so scriptTo() can give the way to each recorded
            // one.
            if (!r.outcome.empty()) (r.outcome == "dead" ? ex.deadEnds : ex.chapterEnds).emplace(r.outcomeName, node);
        }
    }
    ex.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ex.cpuSeconds = cpuSecondsOf(RUSAGE_SELF) + cpuSecondsOf(RUSAGE_CHILDREN) - cpuBefore;
    return ex;
}

}  // namespace corvane::explore
