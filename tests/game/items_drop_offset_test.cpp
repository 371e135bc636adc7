// The drop hands the main scene the lifted point: a finger at screen (300, 400) with a lift of 100
// pixels tests and drops at (300, 500), on the picture-world object seen there.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/ui/Button.hpp"
#include "game/items/DropObject.hpp"
#include "game/items/ItemDisp.hpp"
#include "game/items/ItemDragDrop.hpp"
#include "tests/game/items_test_support.hpp"

namespace corvane {
namespace {

class DropOffsetTest : public ItemsWorldTest {
protected:
    // Builds the two-stage view a drop passes through: the main camera looks at a quad, the point
    // hit on the quad becomes a viewport point of the frame camera, and that camera's ray finds
    // the object in the picture world.
    void SetUp() override {
        ItemsWorldTest::SetUp();
        write("Templates/Items/ItemCup.json",
              R"({ "name": "ItemCup", "components": [ { "type": "ItemCommon", "sprites": ["ItemCup/Normal"] } ],
                   "children": [ { "name": "Normal", "components": [ { "type": "SpriteRenderer" } ] } ] })");
        loadItems({itemLine("cup", {{9, "ItemCup"}, {12, "Normal"}})});
        host = makeHost();

        GameObject* main = world.createObject("Main Camera");
        main->setTag("MainCamera");
        main->addComponent<Camera>();
        main->transform().setPosition({0, 0, -7});
        GameObject* surface = world.createObject("Surface");
        surface->transform().setPosition({0, 0, -1});
        surface->transform().setLocalScale({6, 6, 1});
        surface->addComponent<QuadCollider>();
        GameObject* frame = world.createObject("FrameCamera");
        // The frame camera sits 30 units below the main one, which keeps the picture world apart
        // from the surface that shows it.
        frame->transform().setPosition({0, -30, -10});
        frame->addComponent<RenderTexture>()->name = "Picture";
        // The target is looked up by name, so this text must match the name given to the
        // RenderTexture on the line before.
        frame->addComponent<Camera>()->targetTexture = "Picture";
        // Two spots in the picture world, one above the other, meeting where screen row 450 looks in.
        const float boundary = pictureWorldYSeenAt({300, 450});
        // Each spot is 5 high and its centre lies 2.5 from the boundary, so the lower edge of
        // HitHigh meets the upper edge of HitLow. Row 450 is halfway between the finger at 400 and
        // the lifted point at 500, which puts the two on different spots.
        for (auto [name, y] : {std::pair{"HitHigh", boundary + 2.5f}, std::pair{"HitLow", boundary - 2.5f}}) {
            GameObject* spot = world.createObject(name);
            spot->transform().setPosition({0, y, 0});
            spot->addComponent<BoxCollider>()->size = {20, 5, 0.2f};
        }

        GameObject* area = box("PictureDrop", {0, 0}, {640, 1136});
        area->addComponent<Image>()->setColor(Color::clear());
        area->addComponent<DropObject>();
        GameObject* row = box("Row", {260, 40}, {120, 120});
        row->addComponent<Image>();
        row->addComponent<Button>();
        // The sketch covers most of the row, so it must not take the press meant for the row,
        // where the drag component sits.
        box("ImageDessan", {10, 10}, {100, 100}, row)->addComponent<Image>()->raycastTarget = false;
        row->addComponent<ItemDragDrop>();
        row->addComponent<ItemDisp>()->setItemEntity(GameManager::getItemEntity("cup"));
        driver.frames(1);
    }

    // The picture-world height (at z 0) under `screen`, through the surface and the frame camera.
    float pictureWorldYSeenAt(glm::vec2 screen) {
        driver.frames(1);
        const auto onSurface = Physics::raycast(world, Camera::main(world)->screenPointToRay(screen));
        // A function that returns a value cannot use ASSERT, so a miss is recorded here and the
        // next step goes on with the middle of the viewport.
        EXPECT_TRUE(onSurface);
        Camera* frame = world.find("FrameCamera")->getComponent<Camera>();
        const Ray ray = frame->viewportPointToRay(onSurface ? onSurface->textureCoord : glm::vec2(0.5f));
        // Solves for the point where the ray reaches z 0. With an origin at z -10 and a direction
        // z of 1 the factor is 10, so y moves by ten times direction.y.
        return ray.origin.y + ray.direction.y * (-ray.origin.z / ray.direction.z);
    }

    // The lift that puts the finger one spot below the drop point.
    static constexpr int kLift = 100;
    RecordingItemHost* host = nullptr;
};

// The gesture presses the middle of the row, drags upward and lets go at (300, 400). The host must
// then be given (300, 500), and the hit name must belong to that point and not to the finger's.
TEST_F(DropOffsetTest, TheDropIsTestedAboveTheFinger) {
    // The lift is a global setting, so it has to be in place before the gesture starts.
    GameDefine::DROP_ITEM_Y_HOSEI = kLift;
    down(screenOf({320, 100}));
    move(screenOf({320, 300}));
    move({300, 400});
    move({300, 400});
    up({300, 400});
    ASSERT_EQ(host->drops.size(), 1u);
    EXPECT_EQ(host->drops[0].screenPosi, glm::vec3(300, 400 + kLift, 0));
    RaycastHit lifted, under;
    auto* drop = world.findObjectOfType<DropObject>();
    // Both points are tested directly as well. If they landed on the same spot, the name check at
    // the end could not tell a lifted drop from a plain one.
    ASSERT_TRUE(drop->isObjectHit({300, 400 + kLift}, lifted));
    ASSERT_TRUE(drop->isObjectHit({300, 400}, under));
    EXPECT_EQ(lifted.gameObject()->name(), "HitHigh");
    EXPECT_EQ(under.gameObject()->name(), "HitLow");
    EXPECT_EQ(host->drops[0].hitName, "HitHigh") << "dropped on what shows above the finger";
}

}  // namespace
}  // namespace corvane
