// The layout pass: every frame in the late phase, each active canvas is laid out through its
// LayoutControllers (see LayoutController.hpp). Canvases create it and enrol when they wake, so the
// pass never has to search the whole world for them.
#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace corvane {

class Canvas;

class LayoutSystem : public Subsystem {
public:
    explicit LayoutSystem(World&) {}

    void frame(World&, FramePhase phase) override {
        if (phase == FramePhase::Late) rebuildNow();
    }
    // Lays out every active canvas at once (after building a list, before reading its sizes).
    void rebuildNow();
    void enrol(Canvas& canvas);

private:
    std::vector<Ref<Canvas>> canvases_;  // in waking order; destroyed ones read as none
};

}  // namespace corvane
