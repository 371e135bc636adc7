// A world with one screen-space canvas, boxes placed by their lower-left corner, and pointer
// gestures given in canvas units, for the UI and input tests.
#pragma once

#include <string>

#include "backends/headless/NullRenderer.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane::testing_ui {

struct UiWorld {
    NullRenderer renderer;
    World world;
    FixedStepDriver driver{world};
    GameObject* root;
    Canvas* canvas;

    explicit UiWorld(int windowWidth = 640, int windowHeight = 1136) : renderer({windowWidth, windowHeight}) {
        world.subsystem<RenderSystem>().attach(&renderer);
        root = world.createObject("Canvas");
        canvas = root->addComponent<Canvas>();
    }

    // A box whose lower-left corner sits at `min` in its parent's rectangle (from the parent's
    // lower-left corner), with an image that receives taps unless `image` is false.
    GameObject* box(const std::string& name, glm::vec2 min, glm::vec2 size, GameObject* parent = nullptr,
                    bool image = true) {
        GameObject* g = world.createObject(name, parent ? parent : root);
        auto* rt = g->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = size;
        rt->setAnchoredPosition(min);
        if (image) g->addComponent<Image>();
        return g;
    }

    glm::vec2 window(glm::vec2 canvasPoint) { return input().screenToWindow(canvas->canvasToScreen(canvasPoint)); }
    PointerInput& input() { return world.subsystem<PointerInput>(); }
    EventSystem& events() { return world.subsystem<EventSystem>(); }

    // Each gesture is queued and handled by one frame.
    void down(glm::vec2 at) { input().down(window(at)), driver.frames(1); }
    void move(glm::vec2 at) { input().move(window(at)), driver.frames(1); }
    void up(glm::vec2 at) { input().up(window(at)), driver.frames(1); }
    void tap(glm::vec2 at) { input().tap(window(at)), driver.frames(1); }
};

}  // namespace corvane::testing_ui
