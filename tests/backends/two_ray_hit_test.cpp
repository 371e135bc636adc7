// The hit test through the picture, on the real renderer: a screen point strikes the quad that
// shows the render texture, its texture coordinate becomes a point of the frame camera, whose ray
// strikes the picture-world object. The pixel drawn at that screen point must be that object's, so
// the raycasts and what the player sees agree.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "backend_test_support.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "golden_scene.hpp"

namespace corvane::test {
namespace {

struct TwoRayHit {
    GameObject* object;
    glm::vec3 point;
};

// Main camera ray into the room, then the frame camera's ray through the texture coordinate.
std::optional<TwoRayHit> hitThroughPicture(World& world, const GoldenScene& scene, glm::vec2 screen) {
    const Camera& main = *scene.mainCamera->getComponent<Camera>();
    auto first = Physics::raycast(world, main.screenPointToRay(screen), Physics::kInfinity, main.cullingMask);
    if (!first) return std::nullopt;
    const Camera& frame = *scene.frameCamera->getComponent<Camera>();
    glm::vec2 framePoint{first->textureCoord.x * frame.pixelWidth(), first->textureCoord.y * frame.pixelHeight()};
    auto second = Physics::raycast(world, frame.screenPointToRay(framePoint), Physics::kInfinity, frame.cullingMask);
    if (!second) return std::nullopt;
    return TwoRayHit{second->gameObject(), second->point};
}

// Where a picture-world point shows on the screen: frame camera viewport point, the same point on
// the picture quad, then the main camera.
glm::vec2 screenPointOf(const GoldenScene& scene, const glm::vec3& pictureWorldPoint) {
    const Camera& frame = *scene.frameCamera->getComponent<Camera>();
    glm::vec3 viewport = frame.worldToViewportPoint(pictureWorldPoint);
    glm::vec3 onQuad = scene.pictureQuad->transform().transformPoint({viewport.x - 0.5f, viewport.y - 0.5f, 0});
    glm::vec3 screen = scene.mainCamera->getComponent<Camera>()->worldToScreenPoint(onQuad);
    return {screen.x, screen.y};
}

TEST(TwoRayHit, StrikesTheObjectDrawnUnderTheScreenPoint) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr);
    World world;
    GoldenScene scene = buildGoldenScene(world);
    app->attach(world);
    app->stepFrame(1.0 / 60);
    auto frame = app->renderer().readFrame();
    app->detach();
    ASSERT_TRUE(frame);

    struct Case {
        std::string name;
        glm::vec3 pictureWorldPoint;
        GameObject* expected;  // none: the ray misses
        glm::ivec3 drawn;      // the colour the frame shows there
    };
    const glm::vec3 discCentre = scene.disc->transform().position();
    const glm::vec3 blockCentre = scene.block->transform().position();
    const std::vector<Case> cases = {
        {"disc centre", discCentre, scene.disc, {220, 40, 40}},
        {"disc, off centre", discCentre + glm::vec3(0.35f, -0.3f, 0), scene.disc, {220, 40, 40}},
        {"block centre", blockCentre, scene.block, {51, 89, 230}},
        {"picture background", discCentre + glm::vec3(0.1f, -1.5f, 0), nullptr, {250, 230, 153}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec2 screen = screenPointOf(scene, c.pictureWorldPoint);
        auto hit = hitThroughPicture(world, scene, screen);
        if (c.expected) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->object, c.expected);
            // The round trip lands where it started (the disc and the block face the frame camera).
            EXPECT_NEAR(hit->point.x, c.pictureWorldPoint.x, 0.02f);
            EXPECT_NEAR(hit->point.y, c.pictureWorldPoint.y, 0.02f);
        } else {
            EXPECT_FALSE(hit);
        }
        glm::ivec4 px = pixelAt(*frame, static_cast<int>(screen.x), static_cast<int>(screen.y));
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(px[k], c.drawn[k], 12) << "channel " << k;
    }
}

TEST(TwoRayHit, ScreenPointOutsideThePictureStrikesNothing) {
    World world;
    GoldenScene scene = buildGoldenScene(world);
    glm::vec2 belowPicture = screenPointOf(scene, scene.disc->transform().position() + glm::vec3(0, -20, 0));
    EXPECT_FALSE(hitThroughPicture(world, scene, belowPicture));
}

}  // namespace
}  // namespace corvane::test
