// The two panels of the main scene that the settings screens implement: the in-game option panel
// and the sketch panel. Those screens stand on the main scene, so they derive their components from
// these and the scene references them here.
#pragma once

#include "engine/core/Component.hpp"

namespace corvane {

class Button;

class OptionPanel : public Component {
public:
    // The panel's buttons, which its owner wires.
    enum class Entry { Title, Sound, Gallary, Log, DrawStop, Close };

    virtual void show() = 0;
    virtual void hide() = 0;
    // Shows or hides the draw-stop button.
    virtual void setBtnDrawStop(bool enable) = 0;
    // None when the panel has no such button.
    virtual Button* entry(Entry which) const = 0;
};

class SketchPanel : public Component {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace corvane
