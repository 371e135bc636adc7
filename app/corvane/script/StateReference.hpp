// A playthrough's committed reference of the game state: the state less what differs from run to
// run (the time of the last upload, ids the server or the device hand out) and between languages
// (the language setting and the texts on screen, which the script's own conditions check), so one
// reference serves a script in every language.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvane::script {

// `state` (as GameScriptHost::state writes it) without what a reference leaves out.
nlohmann::json comparableState(const nlohmann::json& state);

// Where `state` differs from `reference`, one "PATH: the reference has A, found B" each, in the
// order of the reference's keys; numbers agree within a small tolerance, since positions and
// angles come out of float arithmetic.
std::vector<std::string> stateDifferences(const nlohmann::json& reference, const nlohmann::json& state);

}  // namespace corvane::script
