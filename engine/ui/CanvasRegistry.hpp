// Every canvas of the world, enrolled when it wakes, so that the layout and drawing passes of each
// frame find them without searching the whole world.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace corvane {

class Canvas;

class CanvasRegistry : public Subsystem {
public:
    explicit CanvasRegistry(World&) {}

    void enrol(Canvas& canvas) {
        std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
        canvases_.emplace_back(&canvas);
    }
    // The canvases not destroyed, in waking order; active or not.
    std::vector<Canvas*> canvases() const {
        std::vector<Canvas*> out;
        for (const Ref<Canvas>& c : canvases_)
            if (c) out.push_back(c.get());
        return out;
    }

private:
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace corvane
