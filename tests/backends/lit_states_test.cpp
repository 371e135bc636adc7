// Lit sprites drawn one after another in the same pass, each with its own ambient and lights, and
// unlit ones between them: every sprite shows its own light, not the one drawn before it.
#include <gtest/gtest.h>

#include "backend_test_support.hpp"
#include "engine/render/AmbientLight.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace corvane::test {
namespace {

TEST(LitStates, EachLitSpriteInAPassKeepsItsOwnLight) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr);
    World world;
    auto* camera = world.createObject("Camera")->addComponent<Camera>();
    struct Case {
        const char* name;
        int layer;
        bool lit;
        float ambient;      // grey ambient on the sprite's own layer; 0: none
        bool greenLamp;     // a green point light on the sprite's own layer, just in front of it
        glm::ivec3 centre;  // expected at the disc's centre (220, 40, 40 unlit)
    };
    // In drawing order, so that every change of light meets one drawn just before with another.
    const std::vector<Case> cases = {
        {"full ambient", 1, true, 1.0f, false, {220, 40, 40}},
        {"half ambient", 2, true, 0.5f, false, {110, 20, 20}},
        {"unlit between", 3, false, 0.25f, false, {220, 40, 40}},
        {"dark", 4, true, 0.0f, false, {0, 0, 0}},
        {"green lamp", 5, true, 0.0f, true, {0, 35, 0}},
        {"quarter ambient after a lamp", 6, true, 0.25f, false, {55, 10, 10}},
    };
    // A column down the portrait frame.
    const float top = 3.75f, step = -1.5f;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const float y = top + step * static_cast<float>(i);
        GameObject* o = world.createObject(c.name);
        o->setLayer(c.layer);
        o->transform().setLocalPosition({0, y, 10});
        auto* s = o->addComponent<SpriteRenderer>();
        s->sprite = "Textures/disc";
        s->quad.size = {1.2f, 1.2f};
        s->lit = c.lit;
        s->sortingOrder = static_cast<int>(i);
        if (c.ambient > 0) {
            auto* ambient = world.createObject("Ambient")->addComponent<AmbientLight>();
            ambient->setColor(Color{1, 1, 1, 1});
            ambient->intensity = c.ambient;
            ambient->cullingMask = 1 << c.layer;
        }
        if (c.greenLamp) {
            GameObject* lampObject = world.createObject("Lamp");
            lampObject->transform().setLocalPosition({0, y, 9});
            auto* lamp = lampObject->addComponent<Light>();
            lamp->setColor(Color{0, 1, 0, 1});
            lamp->range = 4;
            lamp->cullingMask = 1 << c.layer;
        }
    }
    app->attach(world);
    app->stepFrame(1.0 / 60);
    auto frame = app->renderer().readFrame();
    app->detach();
    ASSERT_TRUE(frame);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        glm::vec3 at = camera->worldToScreenPoint({0, top + step * static_cast<float>(i), 10});
        glm::ivec4 px = pixelAt(*frame, static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_NEAR(px.x, c.centre.x, 3);
        EXPECT_NEAR(px.y, c.centre.y, 3);
        EXPECT_NEAR(px.z, c.centre.z, 3);
    }
}

}  // namespace
}  // namespace corvane::test
