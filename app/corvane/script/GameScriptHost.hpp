// The script host of the real game: drives its world on the fixed clock, feeds pointer input the way
// a finger would, reads game state for conditions, and renders screenshots when a renderer is there.
#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/corvane/script/ScriptRunner.hpp"
#include "engine/core/FixedStepDriver.hpp"

namespace corvane {
class Renderer;
}

namespace corvane::script {

class GameScriptHost : public ScriptHost {
public:
    // `renderer` (may be none) draws and captures screenshots.
    GameScriptHost(World& world, Renderer* renderer, double frameDuration = 1.0 / 60.0);

    void stepFrame() override;
    double frameDuration() const override { return driver_.dt(); }
    std::string tap(double x, double y) override;
    std::string press(const std::string& name) override;
    std::string tapObject(const std::string& name) override;
    std::string drag(const std::string& item, const std::string& target) override;
    std::string key(const std::string& name) override;
    std::string screenshot(const std::string& file) override;
    std::string writeState(const std::string& file) override;
    std::string chapter(int day, int round) override;
    std::string setPref(const std::string& key, const std::string& value) override;
    bool holds(const Condition& condition, std::string& seen) override;

    nlohmann::json state() const;
    // Where `state FILE` conditions find their references; with `update` they write them instead.
    void useReferences(std::filesystem::path folder, bool update);

private:
    // A press and a release at a point in screen pixels, a frame apart.
    void tapScreen(glm::vec2 screen);
    // What `expected` reads in the current language; none, with why in `seen`, when it names no line.
    std::optional<std::string> shownText(const ExpectedText& expected, std::string& seen) const;
    bool matchesReference(const std::string& file, std::string& seen);

    World& world_;
    Renderer* renderer_;
    FixedStepDriver driver_;
    std::filesystem::path referenceFolder_;
    bool updateReferences_ = false;
};

}  // namespace corvane::script
