// What decides the story from here on, read from the running game: two moments with the same
// story state play on alike, so the explorer plays each state once. Time spent, the camera and
// what is only on show are left out.
#pragma once

#include <string>

#include "app/corvane-explore/PlayerChoices.hpp"

namespace corvane {
class World;
}

namespace corvane::explore {

// One line of text, the same for equal states.
std::string storyState(const World& world, Waiting waiting);

}  // namespace corvane::explore
