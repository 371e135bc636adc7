// What the player can do in the game as it stands, read from the real game's world: where play
// waits for the player (or that it has left the main scene), and every choice open there, each as
// the lines of the script driver that make it.
#pragma once

#include <string>
#include <vector>

namespace corvane {
class World;
}

namespace corvane::explore {

enum class Waiting {
    Busy,      // something still plays; no choice yet
    Story,     // a line or a paused event waits for a tap
    Room,      // the rooms are open to taps, moves and doors
    Drawing,   // a drawing waits for an item to be dragged into the picture
    Roulette,  // the colour wheel turns until the brush stops it
    Left,      // play has left the main scene (a dead end, a day card, a story or message scene)
};

const char* waitingName(Waiting w);

Waiting waitingFor(const World& world);

struct Choice {
    // Watch: until the world ends the turn itself; WatchChange: until a flag of the picture changes
    // (a world that keeps time publishes it so), then choose again.
    enum class Kind { Script, WheelStop, Watch, WatchChange };
    Kind kind = Kind::Script;
    std::string label;      // for the report, "tap dining_apple"
    std::string script;     // the driver's lines, for Kind::Script
    std::string brushPath;  // WheelStop: the control that stops the wheel
    std::string colour;     // WheelStop: the colour to stop on
};

// Every choice open while play waits as `waiting` says.
std::vector<Choice> choicesOf(World& world, Waiting waiting);

}  // namespace corvane::explore
