// Every game-wide static back to its launch value, in one call: the game state, the scenario
// director, the developer switches, the changing constants, the language in force, what the main
// scene hands over, the services' scenario hook and the save notices told. A game runs once per
// process and never needs it; tests call it around each case, so that no case sees what another
// left behind. It stands here, on top, because it reaches every folder that holds such state.
#pragma once

namespace corvane {

void resetGameState();

}  // namespace corvane
