// The lighting model lit drawables are shaded with (the renderer's shader mirrors it): falloff to
// the range, two-sided Lambert, the spot cone's soft edge, and which lights count.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/render/LightTweens.hpp"
#include "engine/render/Lighting.hpp"
#include "engine/tween/Sequence.hpp"

namespace corvane {
namespace {

// Works out by hand what single lights, sums of lights and converted scene lights must give, and
// compares the engine's results with that. The small builders place a point light or a spot, and
// offAxis picks the place on the z = 0 plane that such a spot sees at a given angle. The tests
// move from one light's contribution, through ambient plus the lights picked by a bit mask, to a
// scene Light turned into a RenderLight, and end with an intensity tween driven by the fixed
// clock.
RenderLight point(const glm::vec3& position, float range) {
    RenderLight l;
    l.position = position;
    l.range = range;
    return l;
}

// A spot two units behind the origin, shining along +z, so far-reaching that its falloff is 1.
RenderLight spot(float angle, float inner) {
    RenderLight l = point({0, 0, -2}, 1e6f);
    l.type = LightType::Spot;
    l.direction = {0, 0, 1};
    // Both angles are full cone widths, so half of each is the limit off the axis: 60 reaches 30
    // degrees. The cosine falls as the angle grows, which makes cosInner the larger of the two.
    l.cosOuter = std::cos(glm::radians(angle / 2));
    l.cosInner = std::cos(glm::radians(inner / 2));
    return l;
}

// The point of the z = 0 plane seen from that spot `degrees` off its axis.
glm::vec3 offAxis(float degrees) { return {std::tan(glm::radians(degrees)) * 2, 0, 0}; }

TEST(LightingTest, PointAndSpotContributions) {
    const glm::vec3 facing{0, 0, -1};
    auto cosd = [](float degrees) { return std::cos(glm::radians(degrees)); };
    // The soft edge is a smoothstep over cosines, not over degrees: t25 is about 0.547 and edge25
    // about 0.570, so the row at 25 degrees expects about 0.517 after Lambert.
    float t25 = (cosd(25) - cosd(30)) / (cosd(20) - cosd(30));
    float edge25 = t25 * t25 * (3 - 2 * t25);
    struct Case {
        const char* name;
        RenderLight light;
        glm::vec3 at;
        float expected;
    };
    // Point falloff is (1 - (d/range)²)²: at distance 1 of 4 it is 0.9375² = 0.87890625. The light
    // at 45 degrees is √2 away, giving 0.875² = 0.765625 before the cosine.
    const Case cases[] = {
        {"a quarter of the range in front", point({0, 0, -1}, 4), {0, 0, 0}, 0.87890625f},
        {"half the range", point({0, 0, -2}, 4), {0, 0, 0}, 0.5625f},
        {"at the range", point({0, 0, -4}, 4), {0, 0, 0}, 0},
        {"beyond the range", point({0, 0, -5}, 4), {0, 0, 0}, 0},
        {"behind the sprite: two-sided", point({0, 0, 2}, 4), {0, 0, 0}, 0.5625f},
        {"at 45 degrees", point({1, 0, -1}, 4), {0, 0, 0}, 0.765625f * std::sqrt(0.5f)},
        // Spots: cone × Lambert (cos of the angle off the axis, as the sprite faces the spot).
        {"along the spot's axis", spot(60, 40), offAxis(0), 1},
        {"inside the inner cone", spot(60, 40), offAxis(15), cosd(15)},
        {"in the soft edge", spot(60, 40), offAxis(25), edge25 * cosd(25)},
        {"outside the cone", spot(60, 40), offAxis(35), 0},
        {"hard edge, just inside", spot(60, 60), offAxis(29), cosd(29)},
        {"hard edge, just outside", spot(60, 60), offAxis(31), 0},
        {"narrowed to 14 degrees", spot(14, 10), offAxis(8), 0},
    };
    for (const Case& c : cases) {
        glm::vec3 got = lightContribution(c.light, c.at, facing);
        EXPECT_NEAR(got.x, c.expected, 1e-5f) << c.name;
        EXPECT_EQ(got.x, got.z) << c.name << ": white light stays white";
    }
}

TEST(LightingTest, IlluminationAddsAmbientAndTheSelectedLightsOnly) {
    RenderLight red = point({0, 0, -1}, 4);
    red.color = {1, 0, 0};
    RenderLight blue = point({0, 0, -1}, 4);
    blue.color = {0, 0, 2};
    const RenderLight lights[] = {red, blue};
    glm::vec3 ambient{0.1f, 0.1f, 0.1f};
    // Bit i of the mask picks lights[i], so 0b11 takes both and 0b10 leaves red out. Blue's 2
    // carries the sum past 1, to about 1.858, which shows that nothing is clamped here.
    glm::vec3 both = illumination(ambient, lights, 0b11, {0, 0, 0}, {0, 0, -1});
    EXPECT_NEAR(both.x, 0.1f + 0.87890625f, 1e-5f);
    EXPECT_NEAR(both.y, 0.1f, 1e-5f);
    EXPECT_NEAR(both.z, 0.1f + 2 * 0.87890625f, 1e-5f);
    glm::vec3 blueOnly = illumination(ambient, lights, 0b10, {0, 0, 0}, {0, 0, -1});
    EXPECT_NEAR(blueOnly.x, 0.1f, 1e-5f);
    EXPECT_EQ(illumination(ambient, lights, 0, {0, 0, 0}, {0, 0, -1}), ambient);
}

TEST(LightingTest, AFrameSeesTheLightWhereItStandsAndFacesWithItsInnerConeClamped) {
    World world;
    GameObject* go = world.createObject("Spot");
    go->transform().setPosition({1, 2, 3});
    go->transform().setEulerAngles({0, 90, 0});
    Light* light = go->addComponent<Light>();
    light->type = LightType::Spot;
    light->spotAngle = 30;
    // Wider than the outer cone, so it must be cut to 30: both cosines become that of 15 degrees.
    light->innerSpotAngle = 50;
    RenderLight seen = RenderLight::from(*light);
    EXPECT_NEAR(seen.position.x, 1, 1e-6f);
    EXPECT_NEAR(seen.position.z, 3, 1e-6f);
    EXPECT_NEAR(seen.direction.x, 1, 1e-6f) << "a quarter turn right faces +x";
    EXPECT_NEAR(seen.cosOuter, std::cos(glm::radians(15.f)), 1e-6f);
    EXPECT_EQ(seen.cosInner, seen.cosOuter);
}

TEST(LightingTest, IntensityTweensFromWhereTheLightIsWhenTheStepStarts) {
    World world;
    FixedStepDriver driver(world);
    Light* light = world.createObject("Soul")->addComponent<Light>();
    light->intensity = 4;
    auto seq = Sequence::create(&world);
    seq->appendInterval(0.5).append(tween::lightIntensity(*light, 1, 1, Ease::Linear));
    light->intensity = 3;  // changed before the step starts: the tween starts from 3
    // Half a second of waiting leaves half of the one-second tween: from 3 towards 1 that is 2.
    // Had the start been taken when the sequence was built, it would be 2.5.
    driver.advance(1);
    EXPECT_NEAR(light->intensity, 2, 1e-3f);
    driver.advance(1);
    EXPECT_FLOAT_EQ(light->intensity, 1);
}

}  // namespace
}  // namespace corvane
