// Listens to what the game plays (its play trace) and keeps it by name: the cut lists read, the
// reaction and room-event rows chosen (table and line) and the event ids fired.
#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/main/PlayTrace.hpp"

namespace corvane::explore {

struct Played {
    std::set<std::string> cutLists;         // "Cut/d01/r01/cut/cut_d01_01"
    std::set<std::string> missingCutLists;  // read but not there
    std::set<std::string> reactionRows;     // "Cut/d01/r01/reaction/m01/reaction:4"
    std::set<std::string> roomEventRows;    // "Cut/d01/r01/event/event:3", "Cut/common/event/event:2"
    std::set<std::string> events;           // "drawStart"

    void add(const Played& other);
    nlohmann::json toJson() const;
    static Played fromJson(const nlohmann::json& j);
};

class PlayRecorder : public PlayWatcher {
public:
    PlayRecorder() { PlayTrace::watch(this); }
    ~PlayRecorder() override { PlayTrace::watch(nullptr); }
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    const Played& played() const { return played_; }

    void cutListRead(std::string_view path, bool found) override;
    void reactionChosen(std::string_view table, const ReactionEntity& row) override;
    void roomEventChosen(const EventEntity& row) override;
    void eventFired(std::string_view eventId, int parameterCount) override;

private:
    Played played_;
};

}  // namespace corvane::explore
