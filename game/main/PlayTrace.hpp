// What the main scene plays, told to a tool that watches a playthrough (the explorer): every cut
// list read, reaction row and room-event row chosen and scripted event fired. In the game itself
// nobody watches.
#pragma once

#include <string_view>

namespace corvane {

class EventEntity;
class ReactionEntity;

class PlayWatcher {
public:
    virtual ~PlayWatcher() = default;
    // `path` is relative to the language's scenario folder; `found` false when no such table exists.
    virtual void cutListRead(std::string_view path, bool found) = 0;
    // The row of the reaction table at `table` (relative as cut lists are) that answered a drawing.
    virtual void reactionChosen(std::string_view table, const ReactionEntity& row) = 0;
    // The row of a room object that a tap played.
    virtual void roomEventChosen(const EventEntity& row) = 0;
    // An event cut, before the event host runs it, with the number of values it passes.
    virtual void eventFired(std::string_view eventId, int parameterCount) = 0;
};

namespace PlayTrace {

// `watcher` (none to stop) hears everything played from now on; it must outlive its watch.
void watch(PlayWatcher* watcher);
PlayWatcher* watcher();

}  // namespace PlayTrace

}  // namespace corvane
