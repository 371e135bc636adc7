// Particles on the fixed clock: bursts and rates, lifetimes, non-looping emission, colour and size
// over life, determinism by seed, and quads that face the camera.
#include <gtest/gtest.h>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/RenderList.hpp"

namespace corvane {
namespace {

// Drives particle emitters by hand-stepped time and checks what is alive, where it is and how it
// is drawn. The fixture owns one world and the driver that advances it, and its helper makes
// emitters that stay quiet until a test calls play or emit. Counts after each advance show
// emission, expiry and the cap, while the later tests look at single particles, at seeds in
// separate worlds, and at the render list built from a camera.
class ParticleTest : public ::testing::Test {
protected:
    ParticleEmitter* emitter(const char* name, bool playing = false) {
        GameObject* go = world.createObject(name);
        // The object is switched off while the component is added, so that playOnEnable is already
        // set when setActive(true) enables it.
        go->setActive(false);
        auto* e = go->addComponent<ParticleEmitter>();
        e->playOnEnable = playing;
        go->setActive(true);
        return e;
    }

    World world;
    // Declared after world because members are initialised in that order and the driver is built
    // from the world.
    FixedStepDriver driver{world};
};

TEST_F(ParticleTest, BurstAndRateOnTheFrameClockUntilLifetimeEnds) {
    ParticleEmitter* e = emitter("Sparks");
    e->rate = 10;
    e->burst = 3;
    // The odd 0.05 puts the cutoff between two emissions: at 2.5 s it falls at 0.45, clear of the
    // births at 0.4 and 0.5.
    e->lifetime = 2.05f;
    e->play();
    EXPECT_EQ(e->particles().size(), 3u) << "the burst comes at once";
    driver.advance(1);
    EXPECT_EQ(e->particles().size(), 13u) << "ten a second";
    driver.advance(1.5);
    // At 2.5 s the burst is gone; those emitted after 0.45 s (at 0.5, 0.6, ... 2.5) remain.
    EXPECT_EQ(e->particles().size(), 21u);
    e->stop();
    driver.advance(1);
    // At 3.5 s those born after 1.45 s are left: 1.5, 1.6, ... 2.5, which is 11.
    EXPECT_EQ(e->particles().size(), 11u) << "stopped: no new ones, the old ones live on";
    EXPECT_TRUE(e->isAlive());
    e->stop(true);
    EXPECT_FALSE(e->isAlive());
}

TEST_F(ParticleTest, NonLoopingEmittersStopAfterTheirDuration) {
    ParticleEmitter* e = emitter("Puff");
    e->looping = false;
    e->duration = 0.5f;
    e->rate = 20;
    e->lifetime = 10;
    e->maxParticles = 1000;
    e->play();
    driver.advance(2);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_EQ(e->particles().size(), 10u) << "half a second at 20 per second";

    // The ten earlier particles live for 10 s and survive the replay, so there is room for two of
    // the ten new ones.
    e->maxParticles = 12;
    e->play();
    driver.advance(1);
    EXPECT_EQ(e->particles().size(), 12u) << "capped";
}

TEST_F(ParticleTest, MotionColourAndSizeFollowTheLife) {
    ParticleEmitter* e = emitter("Tap");
    e->transform().setPosition({1, 2, 3});
    e->spread = 0;
    e->speed = 2;
    e->lifetime = 1;
    e->startSize = 0.2f;
    e->endSize = 1;
    e->setColor({1, 0, 0, 1});
    e->colorOverLifeStart = Color::white();
    e->colorOverLifeEnd = {1, 1, 1, 0};
    e->gravity = {0, -4, 0};
    e->emit(1);
    e->setColor({0, 0, 1, 1});  // later particles only
    driver.advance(0.5);
    ASSERT_EQ(e->particles().size(), 1u);
    const auto& p = e->particles()[0];
    EXPECT_NEAR(p.position.x, 1, 1e-4f);
    // The exact arc gives 2 + 1 - 0.5 = 2.5; the wide tolerance leaves room for the error of
    // moving in fixed steps.
    EXPECT_NEAR(p.position.y, 2 + 2 * 0.5f - 4 * 0.5f * 0.5f / 2, 0.05f) << "up at 2, pulled down by gravity";
    EXPECT_NEAR(e->sizeAt(p), 0.6f, 1e-4f);
    Color c = e->colorAt(p);
    EXPECT_NEAR(c.r, 1, 1e-4f);
    EXPECT_NEAR(c.b, 0, 1e-4f) << "keeps the start colour it was emitted with";
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    auto positions = [&](int seed) {
        World w;
        GameObject* go = w.createObject("Fx");
        go->setActive(false);
        auto* e = go->addComponent<ParticleEmitter>();
        e->seed = seed;
        e->spread = 90;
        e->burst = 5;
        go->setActive(true);
        FixedStepDriver(w).advance(0.5);
        std::vector<glm::vec3> out;
        for (const auto& p : e->particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(positions(7), positions(7));
    // Also guards the line above: two runs without particles would be equal, and this would fail.
    EXPECT_NE(positions(7), positions(8));
}

TEST_F(ParticleTest, ParticlesAreQuadsFacingTheCamera) {
    GameObject* camObject = world.createObject("Camera");
    camObject->transform().setPosition({-5, 0, -8.66f});  // turned 30° and still facing the emitter
    camObject->transform().setEulerAngles({0, 30, 0});
    Camera* camera = camObject->addComponent<Camera>();
    ParticleEmitter* e = emitter("Glow");
    e->sprite = "fx/glow";
    e->startSize = e->endSize = 0.5f;
    e->emit(2);

    RenderList list = buildRenderList(*camera);
    ASSERT_EQ(list.items.size(), 2u);
    const RenderItem& quad = list.items[0];
    EXPECT_EQ(quad.sprite, "fx/glow");
    // With w = 0 the matrix's translation drops out, leaving the quad's x edge, whose length is
    // the particle size of 0.5.
    glm::vec3 across = glm::vec3(quad.model * glm::vec4(1, 0, 0, 0));
    glm::vec3 right = camObject->transform().right();
    EXPECT_NEAR(glm::dot(across, right), 0.5f, 1e-5f) << "the quad's x runs along the camera's right";
    EXPECT_NEAR(glm::dot(quad.normal, camObject->transform().forward()), -1, 1e-5f);
    EXPECT_EQ(list.items[1].part, 1);
}

}  // namespace
}  // namespace corvane
