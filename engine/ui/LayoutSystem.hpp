// The layout pass: every frame in the late phase, each active canvas is laid out through its
// LayoutControllers (see LayoutController.hpp). Canvases create it when they wake.
#pragma once

#include "engine/core/World.hpp"

namespace corvane {

class LayoutSystem : public Subsystem {
public:
    explicit LayoutSystem(World& world) : world_(world) {}

    void frame(World&, FramePhase phase) override {
        if (phase == FramePhase::Late) rebuildNow();
    }
    // Lays out every active canvas at once (after building a list, before reading its sizes).
    void rebuildNow();

private:
    World& world_;
};

}  // namespace corvane
