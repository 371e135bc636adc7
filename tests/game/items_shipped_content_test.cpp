// The shipped item pictures and the ending's world, made from the game's own content: every item of
// every language's table that can be drawn has a picture whose looks include its default and its
// hit rules' sprites, its own hit areas and a reveal mask; the ending world carries its girl.
#include <gtest/gtest.h>

#include "engine/render/SpriteMask.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/ItemCommon.hpp"
#include "game/items/ItemResources.hpp"
#include "game/main/GirlWorld.hpp"
#include "tests/game/items_test_support.hpp"

namespace corvane {
namespace {

class ShippedContentTest : public ItemsWorldTest {
protected:
    void SetUp() override {
        ItemsWorldTest::SetUp();
        Resources::instance().setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
    }
};

TEST_F(ShippedContentTest, EveryDrawableItemHasAWiredPicture) {
    for (const char* folder : {"Scenario/", "Scenario_english/", "Scenario_russian/", "Scenario_korea/"}) {
        GameDefine::PATH_SCENARIO = folder;
        GameManager::loadItemEntity();
        ASSERT_FALSE(GameManager::listItem.empty()) << folder;
        for (const ItemEntity& e : GameManager::listItem) {
            if (e.pictureTemplate.empty()) continue;  // never drawn (the wait item "dummy")
            SCOPED_TRACE(std::string(folder) + e.id);
            GameObject* item = instantiate(world, ItemResources::pictureTemplate(e.pictureTemplate));
            ASSERT_NE(item, nullptr);
            auto* picture = item->getComponent<ItemCommon>();
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(picture->mask) << "a reveal mask";
            EXPECT_FALSE(picture->hits.empty()) << "its own hit areas";
            auto hasLook = [&](const std::string& name) {
                for (const auto& s : picture->sprites)
                    if (s && s->gameObject().name() == name) return true;
                return false;
            };
            EXPECT_TRUE(hasLook(e.defaultObjName)) << "the default look " << e.defaultObjName;
            for (const ItemEntity::HitCondition& rule : e.hitList)
                EXPECT_TRUE(hasLook(rule.spriteName)) << rule.spriteName;
            EXPECT_TRUE(Resources::instance().exists(ItemResources::sketchImage(e.img), ResourceKind::Image)) << e.img;
            world.destroy(item);
        }
    }
}

TEST_F(ShippedContentTest, TheEndingWorldCarriesItsGirl) {
    GameObject* w = instantiate(world, "Templates/Worlds/GirlWorld08");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name(), "GirlWorld08") << "the id that initPictureEnding loads";
    auto* girlWorld = w->getComponent<GirlWorld>();
    ASSERT_NE(girlWorld, nullptr);
    ASSERT_TRUE(girlWorld->girl);
    EXPECT_FALSE(w->activeSelf()) << "inactive until loaded";
    w->setActive(true);
    driver.frames(1);
    EXPECT_TRUE(girlWorld->girl->animator) << "the girl's animation controller";
}

}  // namespace
}  // namespace corvane
