// Runs a parsed playthrough script against the game on the fixed clock.
#pragma once

#include <string>
#include <vector>

#include "app/corvane/script/Script.hpp"

namespace corvane::script {

// What a script acts on. Actions return an empty string on success, else why they failed.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    virtual void stepFrame() = 0;
    virtual double frameDuration() const = 0;
    virtual std::string tap(double x, double y) = 0;
    virtual std::string press(const std::string& name) = 0;
    virtual std::string tapObject(const std::string& name) = 0;
    virtual std::string drag(const std::string& item, const std::string& target) = 0;
    // A press of the key the window names `name`.
    virtual std::string key(const std::string& name) = 0;
    virtual std::string screenshot(const std::string& file) = 0;
    virtual std::string writeState(const std::string& file) = 0;
    // Starts play at the beginning of a chapter, as a row of the index does.
    virtual std::string chapter(int day, int round) = 0;
    // Stores a preference and flushes it: a whole number as an integer, a decimal one as a float,
    // anything else as a string. Prepares a state (a finished game) that play would take long to reach.
    virtual std::string setPref(const std::string& key, const std::string& value) = 0;
    // Whether `condition` holds now; on false `seen` tells what was found instead.
    virtual bool holds(const Condition& condition, std::string& seen) = 0;
};

struct RunResult {
    bool ok = true;
    std::string file;  // the script the failing line is in
    int line = 0;
    std::string message;  // "<the line as written>: <why>" when not ok
};

RunResult run(const std::vector<Command>& commands, ScriptHost& host);

}  // namespace corvane::script
