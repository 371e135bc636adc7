// The search over the player's choices in one chapter, on the real game. A process that stands in
// a state plays each open choice in a child forked from itself; a child that reaches a state no
// process has claimed yet goes on from there the same way, so every state is played from once and
// none is ever rebuilt. States are told apart by their story state. Every choice played is kept as
// an edge between two states with its lines of the driver; a breadth-first walk over those edges
// then gives the shortest script (counted in choices) to every state.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/corvane-explore/PlayRecorder.hpp"

namespace corvane {
class World;
}

namespace corvane::script {
class GameScriptHost;
}

namespace corvane::explore {

struct ExploreLimits {
    int maxDepth = 150;  // choices from the chapter's start
    int maxStates = 4000;
    int maxBranch = 64;          // choices tried in one state
    double budgetSeconds = 120;  // wall time of the whole chapter
    double settleSeconds = 120;  // game time a choice may take before play waits again
    double watchSeconds = 60;    // game time watched without drawing before giving up on the world
};

struct Node {
    int parent = -1;
    std::string label;   // the choice that led here
    std::string script;  // its lines of the driver, ending with the wait until play waited again
    int depth = 0;
    std::string state;
};

struct Exploration {
    int day = 0;
    int round = 0;
    std::vector<Node> nodes;  // 0: the chapter's start
    // First (so shortest) node at which each outcome was reached.
    std::map<std::string, int> deadEnds;     // by dead-end id
    std::map<std::string, int> chapterEnds;  // "DayScene (day 2, round 1)"
    std::map<std::string, int> stuck;        // "why" -> the state before
    Played played;
    bool budgetSpent = false;
    bool statesSpent = false;
    int depthCut = 0;  // states not explored for the depth limit
    int probes = 0;    // choices played
    double wallSeconds = 0;
    double cpuSeconds = 0;

    // The driver's script from a fresh start to `node`.
    std::string scriptTo(int node) const;
};

// Starts the chapter in `world`, a game just started with its start scene, as the driver's script
// that the found scripts begin with does, and explores from there. Forks; `scratch` holds what the
// processes hand each other.
Exploration explore(World& world, script::GameScriptHost& host, int day, int round, const ExploreLimits& limits,
                    const std::filesystem::path& scratch);

}  // namespace corvane::explore
