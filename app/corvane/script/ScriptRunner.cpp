/*
 * Plays a list of commands against a ScriptHost in order and stops at the first one that reports
 * an error. Each branch leaves its outcome in `error`, where an empty string means success. Here
 * frames are stepped only for wait and until; other commands leave any passing of time to the
 * host. Arguments are used unchecked, so the list should come from parse() or load().
 */
#include "app/corvane/script/ScriptRunner.hpp"

#include <cmath>

#include "engine/core/Random.hpp"

namespace corvane::script {
namespace {

RunResult failure(const Command& cmd, const std::string& why) {
    return {false, cmd.file, cmd.line, cmd.source + ": " + why};
}

// Rounds to the nearest frame: at 1/60 s a frame, 2.5 s is 150 frames and 0.005 s is none.
int framesFor(double seconds, double frame) { return static_cast<int>(std::lround(seconds / frame)); }

}  // namespace

RunResult run(const std::vector<Command>& commands, ScriptHost& host) {
    for (const Command& cmd : commands) {
        std::string error;
        if (cmd.verb == "wait") {
            for (int i = framesFor(cmd.seconds, host.frameDuration()); i > 0; --i) host.stepFrame();
        } else if (cmd.verb == "tap") {
            error = host.tap(std::stod(cmd.args[0]), std::stod(cmd.args[1]));
        } else if (cmd.verb == "press") {
            error = host.press(cmd.args[0]);
        } else if (cmd.verb == "tapobject") {
            error = host.tapObject(cmd.args[0]);
        } else if (cmd.verb == "drag") {
            error = host.drag(cmd.args[0], cmd.args[1]);
        } else if (cmd.verb == "key") {
            error = host.key(cmd.args[0]);
        } else if (cmd.verb == "screenshot") {
            error = host.screenshot(cmd.args[0]);
        } else if (cmd.verb == "chapter") {
            error = host.chapter(std::stoi(cmd.args[0]), std::stoi(cmd.args[1]));
        } else if (cmd.verb == "setpref") {
            error = host.setPref(cmd.args[0], cmd.args[1]);
        } else if (cmd.verb == "seed") {
            Random::seed(std::stoull(cmd.args[0]));
        } else if (cmd.verb == "include") {
            error = "an include is read with its script (load), not run";
        } else if (cmd.verb == "state") {
            error = host.writeState(cmd.args[0]);
        } else if (cmd.verb == "expect") {
            std::string seen;
            // parse() sets the condition for every expect and until; a command built by hand must
            // do so too before it is dereferenced.
            if (!host.holds(*cmd.condition, seen))
                error = "expectation failed" + (seen.empty() ? "" : " (" + seen + ")");
        } else if (cmd.verb == "until") {
            std::string seen;
            int limit = framesFor(cmd.seconds, host.frameDuration());
            // Tested before any frame is stepped, so a condition that already holds costs no time
            // and a timeout of 0 still gets one test. After that it is tested once per frame, the
            // last frame included.
            bool held = host.holds(*cmd.condition, seen);
            for (int i = 0; !held && i < limit; ++i) {
                host.stepFrame();
                held = host.holds(*cmd.condition, seen);
            }
            if (!held) error = "still false after " + cmd.args.back() + " s" + (seen.empty() ? "" : " (" + seen + ")");
        }
        if (!error.empty()) return failure(cmd, error);
    }
    return {};
}

}  // namespace corvane::script
