// The day-6 worlds and effects as shipped: the shell holds its three girls and both looks of the
// box, the dead world its four dead things and the shell's holder, the effect groups their parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/Image.hpp"
#include "game/events/GirlWorldDay06_Dead.hpp"
#include "game/events/GirlWorldDay06_Shell.hpp"
#include "game/items/ItemPicture.hpp"

namespace corvane {
namespace {

// Instantiates the day's shipped templates and checks the parts that their worlds and effects must
// hold. Unlike a loaded game world, an object from load stays as the template made it. Only the
// shell test activates its world and runs a frame, since it looks at the box after the start; the
// dead world and the effects are read as they come.
class Day06ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::install(&store);
        Resources::instance().setContentRoot(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
    }
    // Uninstalls the store before the fixture's member is destroyed, so no pointer to it is left
    // behind.
    void TearDown() override { PreferenceStore::install(nullptr); }
    GameObject& load(const char* path) {
        GameObject* go = instantiate(world, path);
        // Thrown because a reference cannot stand for a missing object; gtest reports the
        // exception as a failure of the running test.
        if (!go) throw std::runtime_error(std::string("no template ") + path);
        return *go;
    }

    PreferenceStore store;
    World world;
    FixedStepDriver driver{world};
};

TEST_F(Day06ContentTest, TheShellHoldsThreeGirlsThatCanBreakAndBothLooksOfTheBox) {
    GameObject& go = load("Templates/Worlds/GirlWorld06_shell");
    EXPECT_EQ(go.name(), "GirlWorld06_shell");
    auto* w = go.getComponent<GirlWorldDay06_Shell>();
    ASSERT_NE(w, nullptr);
    go.setActive(true);
    driver.frames(1);
    ASSERT_TRUE(w->box);
    // Both looks are children of the one box and are told apart by name, so renaming either child
    // in the template breaks this lookup.
    EXPECT_TRUE(w->box->findChild("Close")->activeSelf());
    EXPECT_FALSE(w->box->findChild("Open")->activeSelf());
    for (const Ref<Girl>* g : {&w->girlNormal, &w->girlDummy, &w->girlMirror}) {
        ASSERT_TRUE(*g);
        Animator* animator = (*g)->gameObject().getComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        // Each girl needs the state on her own animator, because any of the three may be the one
        // on show.
        EXPECT_TRUE(animator->play("Break")) << (*g)->gameObject().name();
    }
    // A negative x scale flips the picture left to right, so the mirror girl can use ordinary
    // artwork.
    EXPECT_LT(w->girlMirror->transform().localScale().x, 0) << "the reflection is mirrored";
}

TEST_F(Day06ContentTest, TheDeadWorldNamesItsFourThingsAndTheShell) {
    GameObject& go = load("Templates/Worlds/GirlWorld06_dead");
    EXPECT_EQ(go.name(), "GirlWorld06_dead");
    auto* w = go.getComponent<GirlWorldDay06_Dead>();
    ASSERT_NE(w, nullptr);
    for (const char* id : {"dead01", "dead02", "dead03", "dead04"}) {
        // Asked for by item id and not by field, so the check covers both the id mapping and the
        // reference in the template.
        GameObject* thing = w->deadItemObject(id);
        ASSERT_NE(thing, nullptr) << id;
        EXPECT_NE(thing->getComponent<ItemPicture>(), nullptr) << id;
    }
    ASSERT_TRUE(w->shell);
    EXPECT_NE(w->shell->getComponent<SpriteRenderer>(), nullptr);
    EXPECT_TRUE(w->girl) << "the girl who breaks";
}

TEST_F(Day06ContentTest, EffectTemplatesHoldThePartsTheHandlersShow) {
    GameObject& flash = load("Templates/Effects/MirrorFlash");
    EXPECT_FALSE(flash.activeSelf());
    // The image must sit on the root itself, whereas the parts of Sabi are counted as children.
    EXPECT_NE(flash.getComponent<Image>(), nullptr) << "the flash fades its own image";
    GameObject& rust = load("Templates/Effects/Sabi");
    EXPECT_FALSE(rust.activeSelf());
    EXPECT_EQ(rust.children().size(), 4u);
}

}  // namespace
}  // namespace corvane
