// Raycasts against box and quad colliders, and the two-ray hit test through a picture that shows a
// second camera's render texture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace corvane {
namespace {

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class RaycastTest : public ::testing::Test {
protected:
    GameObject* box(const char* name, const glm::vec3& position, int layer = 0, GameObject* parent = nullptr) {
        GameObject* go = world.createObject(name, parent);
        go->transform().setPosition(position);
        go->setLayer(layer);
        go->addComponent<BoxCollider>();
        return go;
    }

    World world;
};

TEST_F(RaycastTest, QuadHitsGiveTheTextureCoordinateUnderTheRay) {
    // A turned, stretched quad, and its mirror image (negative x scale).
    GameObject* quad = world.createObject("Quad");
    quad->transform().setPosition({2, 1, 5});
    quad->transform().setEulerAngles({0, 30, 0});
    quad->transform().setLocalScale({4, 2, 1});
    quad->addComponent<QuadCollider>();
    GameObject* mirror = world.createObject("Mirror");
    mirror->transform().setPosition({-20, 0, 5});
    mirror->transform().setLocalScale({-4, 2, 1});
    mirror->addComponent<QuadCollider>();

    struct Case {
        GameObject* target;
        glm::vec2 uv;         // where the ray is aimed
        glm::vec3 direction;  // of the ray, world space
        bool hits;
    };
    const Case cases[] = {
        {quad, {0.5f, 0.5f}, {0, 0, 1}, true},
        {quad, {0.1f, 0.9f}, {0.3f, -0.2f, 1}, true},
        {quad, {0.95f, 0.05f}, {-0.5f, 0.1f, 1}, true},
        {quad, {0.25f, 0.75f}, {0, 0, -1}, true},  // from behind: quads are two-sided
        {quad, {1.05f, 0.5f}, {0, 0, 1}, false},
        {quad, {0.5f, -0.02f}, {0, 0, 1}, false},
        {mirror, {0.2f, 0.7f}, {0, 0, 1}, true},
    };
    for (const Case& c : cases) {
        std::string what = c.target->name() + " at uv (" + std::to_string(c.uv.x) + ", " + std::to_string(c.uv.y) + ")";
        glm::vec3 aim = c.target->transform().transformPoint({c.uv.x - 0.5f, c.uv.y - 0.5f, 0});
        Ray ray(aim - glm::normalize(c.direction) * 6.f, c.direction);
        auto hit = Physics::raycast(world, ray);
        ASSERT_EQ(hit.has_value(), c.hits) << what;
        if (!hit) continue;
        EXPECT_EQ(hit->gameObject(), c.target) << what;
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-4f) << what;
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-4f) << what;
        EXPECT_NEAR(hit->distance, 6, 1e-4f) << what;
        expectNear(hit->point, aim, 1e-4f, what);
        EXPECT_LT(glm::dot(hit->normal, ray.direction), 0) << what << ": the normal faces the ray";
    }
    // On the mirror, u = 0 is on the world's +x side.
    auto right = Physics::raycast(world, Ray({-20 + 1.5f, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->textureCoord.x, 0.125f, 1e-4f);
}

TEST_F(RaycastTest, BoxHitsOnTurnedAndScaledBoxes) {
    GameObject* b = box("Box", {0, 0, 10});
    b->transform().setEulerAngles({0, 90, 0});
    b->transform().setLocalScale({1, 2, 4});  // after the turn: 4 wide along world x, 1 deep along z
    // The centre shifted half a unit up in local space: y from 0 to 2 in the world.
    b->getComponent<BoxCollider>()->center = {0, 0.5f, 0};

    struct Case {
        const char* name;
        Ray ray;
        float maxDistance;
        bool hits;
        float distance;
        glm::vec3 normal;
    };
    const Case cases[] = {
        {"front face", Ray({1.5f, 0, 0}, {0, 0, 1}), Physics::kInfinity, true, 9.5f, {0, 0, -1}},
        {"top face from above", Ray({0, 10, 10}, {0, -1, 0}), Physics::kInfinity, true, 8.0f, {0, 1, 0}},
        {"beyond the scaled width", Ray({2.1f, 0, 0}, {0, 0, 1}), Physics::kInfinity, false, 0, {}},
        {"below the shifted centre", Ray({0, -1.1f, 0}, {0, 0, 1}), Physics::kInfinity, false, 0, {}},
        {"too short", Ray({0, 0, 0}, {0, 0, 1}), 9.4f, false, 0, {}},
        {"pointing away", Ray({0, 0, 0}, {0, 0, -1}), Physics::kInfinity, false, 0, {}},
        {"starting inside", Ray({0, 0, 10}, {0, 0, 1}), Physics::kInfinity, false, 0, {}},
    };
    for (const Case& c : cases) {
        auto hit = Physics::raycast(world, c.ray, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.hits) << c.name;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
        expectNear(hit->normal, c.normal, 1e-4f, c.name);
        expectNear(hit->point, c.ray.point(c.distance), 1e-4f, c.name);
    }
}

TEST_F(RaycastTest, NearestHitWinsAndMasksInactiveAndDisabledCollidersAreSkipped) {
    box("Far", {0, 0, 20});
    GameObject* near = box("Near", {0, 0, 10}, 3);
    Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Physics::raycast(world, ray)->gameObject()->name(), "Near");
    EXPECT_EQ(Physics::raycast(world, ray, Physics::kInfinity, ~layerBit(3))->gameObject()->name(), "Far");
    EXPECT_FALSE(Physics::raycast(world, ray, Physics::kInfinity, layerBit(7)));

    near->getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(Physics::raycast(world, ray)->gameObject()->name(), "Far") << "disabled collider";
    near->getComponent<BoxCollider>()->setEnabled(true);

    GameObject* group = world.createObject("Group");
    box("Nearest", {0, 0, 5}, 0, group);
    group->setActive(false);
    EXPECT_EQ(Physics::raycast(world, ray)->gameObject()->name(), "Near") << "inactive parent";
    group->setActive(true);
    EXPECT_EQ(Physics::raycast(world, ray)->gameObject()->name(), "Nearest");

    world.destroy(group);
    FixedStepDriver(world).frames(1);
    EXPECT_EQ(Physics::raycast(world, ray)->gameObject()->name(), "Near") << "destroyed";

    near->transform().setLocalScale({1, 0, 1});
    EXPECT_EQ(Physics::raycast(world, ray)->gameObject()->name(), "Far") << "flattened to nothing";
}

// The room holds a picture (a quad showing the frame camera's render texture); the picture world
// lies far away on its own layer, seen only by the frame camera. A screen point is tested through
// the picture into that world, as dropping an item on the picture does.
class TwoRayHitTest : public ::testing::Test {
protected:
    static constexpr int kRoomLayer = 0;
    static constexpr int kPictureLayer = 9;

    void SetUp() override {
        GameObject* mainCam = world.createObject("Main Camera");
        mainCam->setTag("MainCamera");
        mainCam->transform().setPosition({0.5f, 1, -8});
        mainCam->transform().setEulerAngles({5, -10, 0});
        mainCamera = mainCam->addComponent<Camera>();
        mainCamera->cullingMask = layerBit(kRoomLayer);

        picture = world.createObject("Picture");
        picture->transform().setPosition({-0.5f, 0.5f, 0});
        picture->transform().setEulerAngles({0, -15, 0});
        picture->transform().setLocalScale({4, 3, 1});
        picture->addComponent<QuadCollider>();
        picture->addComponent<SpriteRenderer>()->renderTexture = "PictureView";
        // Something in the room behind which nothing hides: a wall far behind the picture.
        GameObject* wall = world.createObject("Wall");
        wall->transform().setPosition({0, 0, 30});
        wall->transform().setLocalScale({100, 100, 1});
        wall->addComponent<BoxCollider>();

        GameObject* frameCam = world.createObject("FrameCamera");
        frameCam->transform().setPosition({100, 0, -10});
        frameCamera = frameCam->addComponent<Camera>();
        frameCamera->cullingMask = layerBit(kPictureLayer);
        frameCamera->targetTexture = "PictureView";
        frameCamera->fieldOfView = 40;
        RenderTexture* rt = frameCam->addComponent<RenderTexture>();
        rt->name = "PictureView";
        rt->width = 400;
        rt->height = 300;

        table = pictureObject("HitTable", {102.5f, 1.5f, 0}, {1.5f, 1, 1});
        chair = pictureObject("HitChair", {97, -1.5f, 2}, {1, 2, 1});
        // A switched-off hit area in front of the chair must not shadow it.
        pictureObject("HitOff", {97, -1.5f, -1}, {3, 3, 0.2f})->setActive(false);
    }

    GameObject* pictureObject(const char* name, const glm::vec3& position, const glm::vec3& size) {
        GameObject* go = world.createObject(name);
        go->setLayer(kPictureLayer);
        go->transform().setPosition(position);
        go->addComponent<BoxCollider>()->size = size;
        return go;
    }

    // The two rays: main camera into the room, then from the frame camera through the texture
    // coordinate struck on the picture.
    std::optional<RaycastHit> isObjectHit(const glm::vec2& screen) {
        auto first = Physics::raycast(world, Camera::main(world)->screenPointToRay(screen));
        if (!first || first->gameObject() != picture) return std::nullopt;
        glm::vec2 uv = first->textureCoord;
        glm::vec2 frameScreen{uv.x * frameCamera->pixelWidth(), uv.y * frameCamera->pixelHeight()};
        return Physics::raycast(world, frameCamera->screenPointToRay(frameScreen), Physics::kInfinity,
                                layerBit(kPictureLayer));
    }

    // Where `target` shows on the main screen: through the frame camera onto the picture's texture,
    // then from the picture's surface to the main camera's screen.
    glm::vec2 screenPointOf(const glm::vec3& target) {
        glm::vec3 uv = frameCamera->worldToViewportPoint(target);
        glm::vec3 onPicture = picture->transform().transformPoint({uv.x - 0.5f, uv.y - 0.5f, 0});
        return glm::vec2(mainCamera->worldToScreenPoint(onPicture));
    }

    World world;
    Camera* mainCamera = nullptr;
    Camera* frameCamera = nullptr;
    GameObject* picture = nullptr;
    GameObject* table = nullptr;
    GameObject* chair = nullptr;
};

TEST_F(TwoRayHitTest, ScreenPointsThroughThePictureReachTheRightWorldObject) {
    EXPECT_FLOAT_EQ(frameCamera->aspect(), 400.f / 300.f) << "the frame camera takes its texture's aspect";

    struct Case {
        const char* name;
        glm::vec3 aim;  // a point in the picture world
        GameObject* expected;
    };
    const Case cases[] = {
        {"table centre", table->transform().position(), table},
        {"table's top-right corner", table->transform().position() + glm::vec3(0.7f, 0.45f, -0.5f), table},
        {"chair, behind a switched-off hit area", chair->transform().position() + glm::vec3(-0.3f, 0.8f, 0), chair},
        {"empty floor between them", {100, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        auto hit = isObjectHit(screenPointOf(c.aim));
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->gameObject(), c.expected) << c.name;
    }

    // The table stands up and to the right in the picture world, so it shows up and to the right
    // of the picture's centre on the screen.
    glm::vec2 centre = glm::vec2(mainCamera->worldToScreenPoint(picture->transform().position()));
    glm::vec2 tableOnScreen = screenPointOf(table->transform().position());
    EXPECT_GT(tableOnScreen.x, centre.x);
    EXPECT_GT(tableOnScreen.y, centre.y);

    // Off the picture the first ray strikes the wall, and the test fails there.
    EXPECT_FALSE(isObjectHit({10, 10}));
}

}  // namespace
}  // namespace corvane
