// Reveals a UI text character by character. While playing, progress grows by the frame time
// divided by the duration, and the text shows progress × its characters (tags and line feeds not
// counted). Start and completion notices fire once per play. Disabled, the text shows whole;
// `finish` shows it whole at once and completes the play.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Signal.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class TextReveal : public Component {
    CORVANE_COMPONENT(TextReveal)
public:
    float duration = 1;         // seconds for the whole text
    bool unscaledTime = false;  // keep revealing while the game is paused
    Ref<Text> text;             // the revealed text; the one on this object when not set

    Signal<> onStarted;
    Signal<> onCompleted;

    void reflect(Reflector& r) override;

    // From the first character.
    void play();
    // Holds the text where it is.
    void stop();
    // Everything shows now; the completion notice fires if this play had not completed.
    void finish();

    bool isPlaying() const { return playing_; }
    float progress() const { return static_cast<float>(progress_); }
    void setProgress(float progress);
    bool isComplete() const { return progress_ >= 1; }

protected:
    void awake() override;
    void onEnable() override { apply(); }
    void onDisable() override { apply(); }
    void update(float dt) override;

private:
    void apply();
    void complete();

    double progress_ = 1;
    bool playing_ = false;
};

}  // namespace corvane
