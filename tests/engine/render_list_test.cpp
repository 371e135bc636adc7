// What a camera's frame draws and in which order: filtering by culling mask and activity,
// transparency sorting, sprite meshes expanded into parts, quad sizes, masks and lights.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/render/AmbientLight.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace corvane {
namespace {

// The tolerance of 1e-4 absorbs rounding from the matrix products, and `what` plus the component
// index tell a failure apart from the others in the same test.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << ", component " << i;
}

// Maps a point of the unit quad, whose corners lie at ±0.5, into the world through the item's
// model matrix. Because w is 1 the translation applies too, so the result reflects the quad's
// size, pivot and turn as well as its object's transform.
glm::vec3 corner(const RenderItem& item, float x, float y) { return glm::vec3(item.model * glm::vec4(x, y, 0, 1)); }

// GoogleTest builds a new fixture for each test, so each starts with a world holding just the
// camera. The expected lists depend on this, since equal sort keys fall back to the order of
// creation.
class RenderListTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = world.createObject("Camera");
        // Ten units back, with no turn, the camera looks along +z, so a sprite at z = 5 has a
        // depth of 15.
        go->transform().setPosition({0, 0, -10});
        camera = go->addComponent<Camera>();
    }

    // The order of calls matters: sprites that tie on layer, order and depth are expected in the
    // order they were made. The quad's size stays at its default, which gives one unit by one unit
    // when no image size is known.
    SpriteRenderer* sprite(const char* name, const glm::vec3& position, int sortingLayer = 0, int order = 0,
                           int layer = 0) {
        GameObject* go = world.createObject(name);
        go->transform().setPosition(position);
        go->setLayer(layer);
        auto* s = go->addComponent<SpriteRenderer>();
        s->sortingLayer = sortingLayer;
        s->sortingOrder = order;
        return s;
    }

    // Gives one name per item in draw order, so an object that expands into several parts appears
    // once for each part.
    static std::vector<std::string> names(const RenderList& list) {
        std::vector<std::string> out;
        for (const RenderItem& item : list.items) out.push_back(item.source->gameObject().name());
        return out;
    }

    World world;
    Camera* camera = nullptr;
};

// The three survivors also show how distance is measured. They share layer, order and a depth of
// 10 along the view, so they keep their order of creation. By straight-line distance
// WideFromTheLeft, about 51 away, would have come first.
TEST_F(RenderListTest, QuadsTheCameraCannotSeeAreLeftOut) {
    sprite("Centre", {0, 0, 0});
    sprite("FarRight", {100, 0, 0});
    sprite("FarBelow", {0, -100, 0});
    sprite("Behind", {0, 0, -20});
    sprite("BeyondTheFarPlane", {0, 0, 1e6f});
    // The quad spans x from -101 to 1. Its centre is far out of view, so a test of the centre
    // alone would drop it.
    SpriteRenderer* wide = sprite("WideFromTheLeft", {-50, 0, 0});
    wide->quad.size = {102, 1};          // reaches the middle of the view
    sprite("EdgeOfTheView", {3, 0, 0});  // half inside a portrait view
    EXPECT_EQ(names(buildRenderList(*camera)),
              (std::vector<std::string>{"Centre", "WideFromTheLeft", "EdgeOfTheView"}));
}

// Depth matters only between equal layers and orders. Order1Far is the deepest at 30 yet draws
// after the order 0 sprites, and Front's order of -10 cannot bring it ahead of layer 0.
TEST_F(RenderListTest, SortsByLayerThenOrderThenFarthestFirst) {
    sprite("Front", {0, 0, 0}, 2, -10);
    sprite("NearOrder0", {0, 0, 2});
    sprite("Order1Far", {0, 0, 20}, 0, 1);
    sprite("FarOrder0", {3, 0, 10});
    // The ties lie equally far above and below the view axis, so their distances match from either
    // side and the order of creation must decide.
    sprite("TieA", {0, 1, 5});
    sprite("TieB", {0, -1, 5});
    sprite("BackLayer", {0, 0, -5}, -1, 5);
    EXPECT_EQ(names(buildRenderList(*camera)),
              (std::vector<std::string>{"BackLayer", "FarOrder0", "TieA", "TieB", "NearOrder0", "Order1Far", "Front"}));

    // Seen from the other side, distance order turns around; layers and orders do not.
    camera->transform().setPosition({0, 0, 40});
    // The half turn is needed to face the sprites from z = 40; otherwise they would be behind the
    // camera and culled. Depths within order 0 become 38 for NearOrder0, 35 for the ties and 30
    // for FarOrder0.
    camera->transform().setEulerAngles({0, 180, 0});
    EXPECT_EQ(names(buildRenderList(*camera)),
              (std::vector<std::string>{"BackLayer", "NearOrder0", "TieA", "TieB", "FarOrder0", "Order1Far", "Front"}));
}

TEST_F(RenderListTest, OnlyActiveEnabledDrawablesOnLayersTheCameraSees) {
    sprite("Room", {0, 0, 0});
    sprite("Picture", {0, 0, 0}, 0, 0, 9);
    SpriteRenderer* off = sprite("Off", {0, 0, 0});
    off->setEnabled(false);
    GameObject* hidden = world.createObject("Hidden");
    // The sprite itself stays active and enabled; it disappears through its parent's state alone.
    sprite("InHidden", {0, 0, 0})->gameObject().setParent(hidden);
    hidden->setActive(false);
    SpriteRenderer* gone = sprite("Gone", {0, 0, 0});
    world.destroy(&gone->gameObject());
    // A frame runs between the destroy and the first list, so the test requires the object to be
    // gone by then, not at the moment of the call. `gone` must not be used from here on.
    FixedStepDriver(world).frames(1);

    EXPECT_EQ(names(buildRenderList(*camera)), (std::vector<std::string>{"Room", "Picture"}));
    camera->cullingMask = ~layerBit(9);
    EXPECT_EQ(names(buildRenderList(*camera)), (std::vector<std::string>{"Room"}));
    camera->cullingMask = layerBit(9);
    EXPECT_EQ(names(buildRenderList(*camera)), (std::vector<std::string>{"Picture"}));
    hidden->setActive(true);
    off->setEnabled(true);
    camera->cullingMask = kEveryLayer;
    // Off and InHidden return in their order of creation, although Hidden was switched on before
    // Off was enabled. Switching something off and on does not move it among its ties.
    EXPECT_EQ(names(buildRenderList(*camera)), (std::vector<std::string>{"Room", "Picture", "Off", "InHidden"}));
}

TEST_F(RenderListTest, SpriteMeshPartsDrawTogetherWithSharedOrOwnMaterialsAndTints) {
    GameObject* body = world.createObject("Body");
    body->transform().setPosition({10, 0, 0});
    body->transform().setLocalScale({2, 2, 2});
    auto* mesh = body->addComponent<SpriteMesh>();
    mesh->setSharedMaterial("Coloured");
    mesh->setColor({0.5f, 1, 1, 1});
    // An empty material name means the part follows the mesh's shared material, while a named one
    // overrides it. The eye is turned 90 degrees and is twice as wide as high before the turn.
    mesh->parts = {{"girl/torso", {0, 0, 0}, 0, {1, 1}, "", Color::white()},
                   {"girl/eye", {1, 0, 0}, 90, {2, 1}, "Eye", {1, 0, 0, 1}},
                   {"girl/hair", {0, 1, 0}, 0, {1, 1}, "", Color::white()}};
    sprite("Behind", {0, 0, 20});
    sprite("SameSpotAfter", {10, 0, 0});
    camera->transform().setPosition({0, 0, -100});  // far enough back to see them all

    RenderList list = buildRenderList(*camera);
    ASSERT_EQ(list.items.size(), 5u);
    // Behind is deeper, 120 against 100, so it draws first. The body's parts stay in their listed
    // order with nothing between them, and SameSpotAfter, at equal depth, follows them because it
    // was made later.
    EXPECT_EQ(names(list), (std::vector<std::string>{"Behind", "Body", "Body", "Body", "SameSpotAfter"}));
    const RenderItem& eye = list.items[2];
    EXPECT_EQ(eye.part, 1);
    EXPECT_EQ(eye.sprite, "girl/eye");
    EXPECT_EQ(eye.material, "Eye");
    // The part's tint multiplies the mesh's colour channel by channel: (0.5, 1, 1, 1) times (1, 0,
    // 0, 1).
    EXPECT_EQ(eye.color, (Color{0.5f, 0, 0, 1}));
    // Corner (0.5, 0.5) of the part: sized (1, 0.5), turned 90° to (-0.5, 1), placed at (1, 0, 0),
    // all scaled by 2 from the body at (10, 0, 0).
    expectNear(corner(eye, 0.5f, 0.5f), {11, 2, 0}, "eye corner");

    mesh->setSharedMaterial("Gray");
    // `eye` refers into the old list's items, so it must not be read after this assignment; the
    // checks below index the new list instead.
    list = buildRenderList(*camera);
    EXPECT_EQ(list.items[1].material, "Gray");
    EXPECT_EQ(list.items[2].material, "Eye") << "a part's own material stays";
    EXPECT_EQ(list.items[3].material, "Gray");
}

// Four ways to reach a size: from the image, from an authored size that overrides the image, from
// the one-unit fallback, and from the render texture found by name.
TEST_F(RenderListTest, QuadsTakeTheAuthoredSizeOrTheImageSizeAtPixelsPerUnit) {
    GameObject* rtObject = world.createObject("Target");
    auto* rt = rtObject->addComponent<RenderTexture>();
    rt->name = "PictureView";
    rt->width = 400;
    rt->height = 300;

    SpriteRenderer* natural = sprite("Natural", {1, 1, 0});
    natural->sprite = "tex/wide";
    // With the pivot at (0, 0) the quad grows up and right from its position. The image gives 2 ×
    // 1 units, so from (1, 1) the far corner lands on (3, 2).
    natural->quad.pivot = {0, 0};
    SpriteRenderer* authored = sprite("Authored", {0, 0, 0});
    authored->sprite = "tex/wide";
    authored->quad.size = {3, 3};
    SpriteRenderer* unknown = sprite("Unknown", {0, 0, 0});
    unknown->sprite = "tex/missing";
    SpriteRenderer* picture = sprite("Picture", {0, 0, 0});
    picture->renderTexture = "PictureView";
    // 400 × 300 at 50 pixels per unit is 8 × 6 units, and half of that about the centred pivot
    // gives the corner (4, 3).
    picture->quad.pixelsPerUnit = 50;

    RenderListOptions options;
    // Returning no value is how the callback reports an image whose size is unknown, which leads
    // to the one-unit fallback.
    options.imageSize = [](std::string_view path) -> std::optional<glm::vec2> {
        if (path == "tex/wide") return glm::vec2(200, 100);
        return std::nullopt;
    };
    RenderList list = buildRenderList(*camera, options);
    // The pointers lead into `list.items`, so the list must stay unchanged while the map is in
    // use. Names must be unique too, as a later item would replace an earlier one.
    std::map<std::string, const RenderItem*> byName;
    for (const RenderItem& item : list.items) byName[item.source->gameObject().name()] = &item;

    expectNear(corner(*byName["Natural"], -0.5f, -0.5f), {1, 1, 0}, "pivot at the bottom-left");
    expectNear(corner(*byName["Natural"], 0.5f, 0.5f), {3, 2, 0}, "200 × 100 pixels at 100 per unit");
    expectNear(corner(*byName["Authored"], 0.5f, 0.5f), {1.5f, 1.5f, 0}, "authored size");
    expectNear(corner(*byName["Unknown"], 0.5f, 0.5f), {0.5f, 0.5f, 0}, "an unknown image is one unit");
    expectNear(corner(*byName["Picture"], 0.5f, 0.5f), {4, 3, 0}, "400 × 300 texture at 50 per unit");
    EXPECT_EQ(byName["Picture"]->renderTexture, "PictureView");
}

TEST_F(RenderListTest, MasksCoverTheirSortingRangeAndInsideOnlyDrawablesNeedOne) {
    // `frontOrder` counts only with `customRange` set: Everywhere passes 0 and still covers orders
    // 3 and 10.
    auto mask = [&](const char* name, bool customRange, int frontOrder) {
        auto* m = world.createObject(name)->addComponent<SpriteMask>();
        m->sprite = std::string("masks/") + name;
        m->customRange = customRange;
        m->frontOrder = frontOrder;
        return m;
    };
    SpriteMask* everywhere = mask("Everywhere", false, 0);
    mask("LowOrders", true, 5);  // orders 1..5 of sorting layer 0
    mask("Disabled", false, 0)->setEnabled(false);

    SpriteRenderer* insideLow = sprite("InsideLow", {0, 0, 0}, 0, 3);
    insideLow->maskInteraction = MaskInteraction::VisibleInsideMask;
    SpriteRenderer* insideHigh = sprite("InsideHigh", {0, 0, 0}, 0, 10);
    insideHigh->maskInteraction = MaskInteraction::VisibleInsideMask;
    SpriteRenderer* outside = sprite("Outside", {0, 0, 0}, 0, 0);
    outside->maskInteraction = MaskInteraction::VisibleOutsideMask;
    sprite("Plain", {0, 0, 0}, 0, 4);

    RenderList list = buildRenderList(*camera);
    // A mask's place in this list is its bit in an item's `masks`. Disabled takes no place, so
    // Everywhere is bit 0 and LowOrders bit 1.
    ASSERT_EQ(list.masks.size(), 2u);
    EXPECT_EQ(list.masks[0].sprite, "masks/Everywhere");
    EXPECT_FLOAT_EQ(list.masks[0].alphaCutoff, 0.2f);
    std::map<std::string, std::uint32_t> bits;
    for (const RenderItem& item : list.items) bits[item.source->gameObject().name()] = item.masks;
    // InsideLow at order 3 lies under both masks, InsideHigh at 10 only under Everywhere. Plain
    // gets 0 although its order 4 is within both ranges, because it has no mask interaction.
    EXPECT_EQ(bits, (std::map<std::string, std::uint32_t>{
                        {"InsideLow", 0b11}, {"InsideHigh", 0b01}, {"Outside", 0b01}, {"Plain", 0}}))
        << "order 0 is the range's back, outside it";

    // Only LowOrders remains. InsideHigh lies beyond its range and is dropped, while Outside, now
    // under no mask, still draws.
    everywhere->setEnabled(false);
    EXPECT_EQ(names(buildRenderList(*camera)), (std::vector<std::string>{"Outside", "InsideLow", "Plain"}))
        << "inside-only with no mask over it draws nothing";
}

TEST_F(RenderListTest, LitDrawablesGetTheLightsAndAmbientOfTheirLayer) {
    // The lights stay at the origin, where the sprites are too, so range does not decide the
    // result here; the layer mask, enabled state and intensity do.
    auto light = [&](const char* name, LightType type, int mask, float intensity = 1) {
        auto* l = world.createObject(name)->addComponent<Light>();
        l->type = type;
        l->cullingMask = mask;
        l->intensity = intensity;
        return l;
    };
    light("Room", LightType::Point, kEveryLayer);
    light("PictureSpot", LightType::Spot, layerBit(8), 2)->setColor({1, 0.5f, 0, 1});
    light("Off", LightType::Point, kEveryLayer)->setEnabled(false);
    light("Dark", LightType::Point, kEveryLayer, 0);
    auto* ambient = world.createObject("Ambient")->addComponent<AmbientLight>();
    ambient->setColor({0.1f, 0.2f, 0.3f, 1});
    auto* pictureAmbient = world.createObject("PictureAmbient")->addComponent<AmbientLight>();
    pictureAmbient->setColor({0.5f, 0.5f, 0.5f, 1});
    pictureAmbient->intensity = 0.5f;
    pictureAmbient->cullingMask = layerBit(8);

    // Sorting orders 0, 1 and 2 fix the item indices checked below.
    sprite("LitPicture", {0, 0, 0}, 0, 0, 8)->lit = true;
    sprite("LitRoom", {0, 0, 0}, 0, 1)->lit = true;
    sprite("Unlit", {0, 0, 0}, 0, 2, 8);

    RenderList list = buildRenderList(*camera);
    ASSERT_EQ(list.lights.size(), 2u) << "disabled and zero-intensity lights are left out";
    EXPECT_EQ(list.lights[1].source->gameObject().name(), "PictureSpot");
    expectNear(list.lights[1].color, {2, 1, 0}, "colour × intensity");
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].lights, 0b11u);
    // Ambients add up after scaling by intensity: 0.5 × 0.5 = 0.25 on each channel, plus (0.1,
    // 0.2, 0.3) from the one that reaches every layer.
    expectNear(list.items[0].ambient, {0.35f, 0.45f, 0.55f}, "both ambients on layer 8");
    EXPECT_EQ(list.items[1].lights, 0b01u);
    expectNear(list.items[1].ambient, {0.1f, 0.2f, 0.3f}, "room ambient");
    EXPECT_FALSE(list.items[2].lit);
    // Its layer 8 is within both lights' masks, so the zero comes from `lit` being unset.
    EXPECT_EQ(list.items[2].lights, 0u);

    // With Room and PictureSpot this makes twelve usable lights. The check needs `kMaxLights` to
    // be at most twelve; a larger limit calls for more lights here.
    for (int i = 0; i < 10; ++i) light("Extra", LightType::Point, kEveryLayer);
    EXPECT_EQ(buildRenderList(*camera).lights.size(), RenderList::kMaxLights);
}

// A light whose range reaches no lit quad of the frame is left out, and the quads' bits follow the
// lights that stay; one that reaches any lit quad lights every lit quad of its layers, as before.
TEST_F(RenderListTest, LightsThatReachNoLitQuadAreLeftOut) {
    auto light = [&](const char* name, const glm::vec3& position, float range) {
        GameObject* go = world.createObject(name);
        go->transform().setPosition(position);
        auto* l = go->addComponent<Light>();
        l->range = range;
        return l;
    };
    light("FarAway", {0, 40, 0}, 10);
    // The distance to the left quad's edge at x = -1 is √2, about 1.41, within the range of 2. The
    // right quad is about 2.24 away, out of range, yet its bits below include this light.
    light("NearLeft", {-2, 0, -1}, 2);
    light("JustShort", {4, 0, 0}, 2.7f);           // 3 from the right quad's edge
    light("AtTheCorner", {-1.5f, 0.9f, 0}, 0.8f);  // 0.64 from the left quad's upper left corner
    // This light sits on the edge the two lit quads share, so a range of zero excludes it even at
    // distance zero.
    light("NoRange", {0, 0, 0}, 0);
    // It sits on the unlit quad, but the nearest lit edge is 5.5 away. Reaching an unlit quad does
    // not keep a light.
    light("NearUnlitOnly", {0, 6, 0}, 2);
    auto* left = sprite("Left", {-0.5f, 0, 0}, 0, 0);
    left->lit = true;
    left->quad.size = {1, 1};
    auto* right = sprite("Right", {0.5f, 0, 0}, 0, 1);
    right->lit = true;
    right->quad.size = {1, 1};
    sprite("Unlit", {0, 6, 0}, 0, 2)->quad.size = {1, 1};

    RenderList list = buildRenderList(*camera);
    std::vector<std::string> kept;
    for (const RenderLight& l : list.lights) kept.push_back(l.source->gameObject().name());
    EXPECT_EQ(kept, (std::vector<std::string>{"NearLeft", "AtTheCorner"}));
    ASSERT_EQ(list.items.size(), 3u);
    // Bits number the kept lights, not those created. By order of creation, NearLeft and
    // AtTheCorner would be 0b1010.
    EXPECT_EQ(list.items[0].lights, 0b11u);
    EXPECT_EQ(list.items[1].lights, 0b11u);
    EXPECT_EQ(list.items[2].lights, 0u);
}

// A camera that draws into a texture has to run before one that shows it, or the picture would
// hold older content. Frame therefore leads despite the highest depth, 10; the others follow by
// rising depth, -1 then 5, and the disabled camera is left out.
TEST_F(RenderListTest, CamerasDrawingTexturesComeFirstThenByDepth) {
    camera->depth = 5;
    auto* low = world.createObject("Low")->addComponent<Camera>();
    low->depth = -1;
    auto* frame = world.createObject("Frame")->addComponent<Camera>();
    frame->depth = 10;
    frame->targetTexture = "PictureView";
    world.createObject("Off")->addComponent<Camera>()->setEnabled(false);

    std::vector<std::string> order;
    for (Camera* c : world.subsystem<RenderRegistry>().camerasInRenderOrder()) order.push_back(c->gameObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"Frame", "Low", "Camera"}));
}

}  // namespace
}  // namespace corvane
