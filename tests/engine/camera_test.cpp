// Camera geometry: the conventions the renderer draws with (screen origin bottom-left, y up,
// left-handed perspective looking down +z) and round trips between world and screen points.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "backends/headless/NullRenderer.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTexture.hpp"

namespace corvane {
namespace {

// Checks the camera's conversions between world, view, screen and viewport points, either against
// values worked out by hand or by going there and back. Until a renderer is attached, cameras
// measure against a screen of 640 by 1136, which is why (320, 568) stands for the centre. The
// expected edges follow from a vertical field of view of 60 degrees. Renderers are locals of their
// tests while the world belongs to the fixture, so each is detached before it goes out of scope.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public ::testing::Test {
protected:
    // Position and angles are given in world space, even when the camera has a parent.
    Camera* makeCamera(const glm::vec3& position, const glm::vec3& euler, GameObject* parent = nullptr) {
        GameObject* go = world.createObject("Camera", parent);
        go->transform().setPosition(position);
        go->transform().setEulerAngles(euler);
        return go->addComponent<Camera>();
    }

    World world;
};

TEST_F(CameraTest, WorldToScreenToWorldRoundTripsForTurnedAndPitchedCameras) {
    struct Pose {
        const char* name;
        glm::vec3 position, euler;
    };
    const Pose poses[] = {
        {"straight", {0, 0, -10}, {0, 0, 0}},
        {"turned 45 about y", {2, 1, -6}, {0, 45, 0}},
        {"pitched down 30", {0, 3, -8}, {30, 0, 0}},
        {"pitched, turned and rolled", {-1, 2, -5}, {-20, -45, 10}},
    };
    // Points in front of, to the side of and behind the camera, in its own space.
    const glm::vec3 viewPoints[] = {{0, 0, 10}, {3, -2, 7.3f}, {-4, 5, 25}, {0.5f, 0.2f, 0.31f}, {1, 2, -6}};
    for (const Pose& pose : poses) {
        Camera* camera = makeCamera(pose.position, pose.euler);
        CameraView view = camera->view();
        for (const glm::vec3& v : viewPoints) {
            // Hides the fixture's world inside this loop; the destroyImmediate call after it means
            // the fixture's again.
            glm::vec3 world = view.viewToWorld(v);
            glm::vec3 screen = camera->worldToScreenPoint(world);
            std::string what = std::string(pose.name) + ", view point (" + std::to_string(v.x) + ", " +
                               std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
            // The point behind the camera keeps its sign: view z -6 gives screen z -6, and the way
            // back must still find it.
            EXPECT_NEAR(screen.z, v.z, 1e-4f) << what << ": screen z is the distance along the camera's forward";
            expectNear(camera->screenToWorldPoint(screen), world, 1e-3f, what);
            glm::vec3 viewport = camera->worldToViewportPoint(world);
            expectNear(camera->viewportToWorldPoint(viewport), world, 1e-3f, what + " (viewport)");
        }
        // Removed at once, so the next pose starts without this camera.
        world.destroyImmediate(&camera->gameObject());
    }
}

TEST_F(CameraTest, ParentsPlaceTheCameraButTheirScaleDoesNotDistortIt) {
    GameObject* rig = world.createObject("Rig");
    rig->transform().setPosition({5, 0, 0});
    rig->transform().setEulerAngles({0, 90, 0});
    // If this scale reached the view matrix, the point 10 units ahead would read as 5.
    rig->transform().setLocalScale({2, 2, 2});
    Camera* camera = makeCamera({5, 0, -4}, {0, 90, 0}, rig);
    // With no turn of its own, the camera takes its direction from the rig alone.
    camera->gameObject().transform().setLocalEulerAngles({0, 0, 0});
    // The rig faces +x, so the camera does too.
    glm::vec3 ahead = camera->transform().position() + glm::vec3(10, 0, 0);
    glm::vec3 screen = camera->worldToScreenPoint(ahead);
    EXPECT_NEAR(screen.x, 320, 1e-2f);
    EXPECT_NEAR(screen.y, 568, 1e-2f);
    EXPECT_NEAR(screen.z, 10, 1e-4f) << "distances stay in world units under a scaled parent";
    expectNear(camera->screenToWorldPoint(screen), ahead, 1e-3f, "round trip");
}

TEST_F(CameraTest, ScreenPixelsStartBottomLeftWithYUpAndMatchTheProjection) {
    // A camera turned 45° right of +z: its right is (cos 45, 0, -sin 45).
    Camera* camera = makeCamera({0, 0, 0}, {0, 45, 0});
    // Both cos 45 and sin 45, about 0.707. The axes are written out by hand, so the expected
    // pixels do not depend on the camera's own transform.
    const float s = std::sqrt(0.5f);
    const glm::vec3 forward{s, 0, s}, right{s, 0, -s}, up{0, 1, 0};
    // Half the field of view: at distance 10 the top edge is 10 × 0.577, about 5.77 units above
    // the centre.
    float tanHalf = std::tan(glm::radians(30.f));
    float aspect = 640.f / 1136.f;
    struct Case {
        const char* name;
        glm::vec3 world;
        glm::vec2 screen;
    };
    // In the last case the half width at distance 2 is 2 × tanHalf × aspect. The point is half
    // that far to the right, so it lands at 320 + 160 = 480.
    const Case cases[] = {
        {"straight ahead", forward * 10.f, {320, 568}},
        {"top edge of the field of view", forward * 10.f + up * (10 * tanHalf), {320, 1136}},
        {"bottom-left corner", forward * 4.f - up * (4 * tanHalf) - right * (4 * tanHalf * aspect), {0, 0}},
        {"halfway to the right edge", forward * 2.f + right * (tanHalf * aspect), {480, 568}},
    };
    for (const Case& c : cases) {
        glm::vec3 screen = camera->worldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-2f) << c.name;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-2f) << c.name;
    }
    // The renderer's clip space: the bottom-left pixel on the near plane is NDC (-1, -1, -1) and the
    // top-right one on the far plane (1, 1, 1).
    glm::mat4 vp = camera->projectionMatrix() * camera->viewMatrix();
    auto ndc = [&](const glm::vec3& screen) {
        glm::vec4 clip = vp * glm::vec4(camera->screenToWorldPoint(screen), 1);
        // The perspective divide, which turns clip coordinates into the range from -1 to 1.
        return glm::vec3(clip) / clip.w;
    };
    // Screen z is a distance from the camera, so passing a clip plane's distance puts the point on
    // that plane.
    expectNear(ndc({0, 0, camera->nearClipPlane}), {-1, -1, -1}, 1e-4f, "near bottom-left");
    expectNear(ndc({640, 1136, camera->farClipPlane}), {1, 1, 1}, 1e-3f, "far top-right");
}

TEST_F(CameraTest, PitchedCameraLooksDownAndRaysLeaveFromTheNearPlane) {
    Camera* camera = makeCamera({0, 5, 0}, {30, 0, 0});
    // A positive x angle looks down: 10 units ahead, a slope of 30 degrees drops about 5.77 from y
    // 5 to y -0.77.
    glm::vec3 below = {0, 5 - 10 * std::tan(glm::radians(30.f)), 10};
    glm::vec3 screen = camera->worldToScreenPoint(below);
    EXPECT_NEAR(screen.x, 320, 1e-2f);
    EXPECT_NEAR(screen.y, 568, 1e-2f);

    // The origin lies on the near plane, not at the camera, so distances along the ray start
    // there.
    Ray ray = camera->screenPointToRay({320, 568});
    glm::vec3 forward = camera->transform().forward();
    expectNear(ray.origin, camera->transform().position() + forward * camera->nearClipPlane, 1e-5f, "origin");
    expectNear(ray.direction, forward, 1e-5f, "direction");
    // Off-centre rays pass through the pixel at every depth.
    Ray corner = camera->screenPointToRay({40, 1000});
    // A point far along the ray must project back to the pixel the ray was made from.
    glm::vec3 far = corner.point(50);
    glm::vec3 back = camera->worldToScreenPoint(far);
    EXPECT_NEAR(back.x, 40, 1e-2f);
    EXPECT_NEAR(back.y, 1000, 1e-2f);
}

TEST_F(CameraTest, RayThroughTheCentreStrikesABoxInFront) {
    Camera* camera = makeCamera({1, 2, -3}, {10, 45, 0});
    glm::vec3 forward = camera->transform().forward();
    GameObject* box = world.createObject("Box");
    box->transform().setPosition(camera->transform().position() + forward * 10.f);
    // Turned with the camera, so the near face stands square to the ray and its normal is exactly
    // opposite to forward.
    box->transform().setRotation(camera->transform().rotation());
    box->addComponent<BoxCollider>();

    auto hit = Physics::raycast(world, camera->screenPointToRay({320, 568}));
    // Guards the reads through hit below, which need a result.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), box);
    // The box's centre is 10 units from the camera and its face half a unit nearer. The near
    // plane's distance comes off too, because the ray starts there.
    EXPECT_NEAR(hit->distance, 10 - 0.5f - camera->nearClipPlane, 1e-4f);
    expectNear(hit->point, box->transform().position() - forward * 0.5f, 1e-4f, "point on the near face");
    expectNear(hit->normal, -forward, 1e-4f, "normal faces the camera");
}

TEST_F(CameraTest, TargetSizeAndViewportGiveTheAspect) {
    Camera* camera = makeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(camera->targetSize(), RenderSystem::kReferenceScreenSize);
    EXPECT_FLOAT_EQ(camera->aspect(), 640.f / 1136.f);

    NullRenderer window({800, 600});
    world.subsystem<RenderSystem>().attach(&window);
    EXPECT_FLOAT_EQ(camera->aspect(), 800.f / 600.f);
    // The rectangle holds x, y, width and height as fractions of the target: half of 800 gives a
    // left edge at 400 and a width of 400. The aspect follows this part, not the whole window.
    camera->viewportRect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->pixelRect(), glm::vec4(400, 0, 400, 600));
    EXPECT_FLOAT_EQ(camera->aspect(), 400.f / 600.f);
    // The centre pixel includes the rectangle's offset: 400 + 400 / 2 = 600.
    glm::vec3 centre = camera->worldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(centre.x, 600, 1e-3f) << "the middle of the right half";
    EXPECT_NEAR(centre.y, 300, 1e-3f);

    GameObject* texture = world.createObject("Texture");
    RenderTexture* rt = texture->addComponent<RenderTexture>();
    // The camera finds its target by this name, not by the object's name, which is "Texture".
    rt->name = "Picture";
    rt->width = 512;
    rt->height = 256;
    // Back to the full area, so the aspect is 512 / 256 = 2 and not half of that.
    camera->viewportRect = {0, 0, 1, 1};
    camera->targetTexture = "Picture";
    EXPECT_EQ(camera->targetSize(), glm::ivec2(512, 256));
    EXPECT_FLOAT_EQ(camera->aspect(), 2.f);

    LogCapture log;
    camera->targetTexture = "Missing";
    // An unknown target falls back to the window's size, so the camera still has a usable aspect.
    EXPECT_EQ(camera->targetSize(), glm::ivec2(800, 600));
    // The result is not needed; the second call shows that asking again adds no second warning.
    camera->targetSize();
    EXPECT_EQ(log.lines().size(), 1u) << "a missing target is logged once";
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Missing\""));
    world.subsystem<RenderSystem>().attach(nullptr);
}

TEST_F(CameraTest, RenderSystemDrawsEveryFrameAndMainCameraGoesByTag) {
    NullRenderer renderer;
    world.subsystem<RenderSystem>().attach(&renderer);
    // The world holds no camera yet, so the count shows that the renderer is called once a frame
    // regardless.
    FixedStepDriver(world).frames(3);
    EXPECT_EQ(renderer.framesRendered(), 3);
    world.subsystem<RenderSystem>().attach(nullptr);

    makeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(world), nullptr) << "an untagged camera is not the main one";
    Camera* main = makeCamera({0, 0, 0}, {0, 0, 0});
    main->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(world), main);
    // The tag alone is not enough: a disabled camera is passed over.
    main->setEnabled(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace corvane
