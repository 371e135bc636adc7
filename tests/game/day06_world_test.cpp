// The day-6 worlds on small fixtures: the shell's three girls, the dead things with the shell that
// shows the last saved item (or "shell01" before any), and the death figure's endless swing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/GirlWorldDay06_Dead.hpp"
#include "game/events/GirlWorldDay06_Death.hpp"
#include "game/events/GirlWorldDay06_Shell.hpp"
#include "game_data_fixture.hpp"

namespace corvane {
namespace {

// Runs the three day-6 worlds on objects made by hand, with the game data of the base fixture
// behind them. A test calls makeWorld, fills the references through part, and then calls
// startWorld, so that the world's start finds everything in place. That order matters, because
// part attaches to the root makeWorld has just set. The id lookup needs no start and is tested on
// an inactive world.
class Day06WorldTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        driver = std::make_unique<FixedStepDriver>(world);
    }
    template <class W>
    W& makeWorld(const char* id) {
        root = world.createObject(id);
        // Stays inactive until startWorld, which gives the caller time to fill in the references.
        root->setActive(false);
        return *root->addComponent<W>();
    }
    Ref<GameObject> part(const char* name, GameObject* parent = nullptr) {
        // Without a parent the object goes under the current root, which is null until makeWorld
        // has run.
        return Ref<GameObject>(world.createObject(name, parent ? parent : root));
    }
    void startWorld() {
        root->setActive(true);
        driver->frames(1);
    }
    // Sets only the id and the image name; the other fields keep their defaults.
    static ItemEntity record(const char* id, const char* img) {
        ItemEntity e;
        e.id = id;
        e.img = img;
        return e;
    }

    World world;
    std::unique_ptr<FixedStepDriver> driver;
    GameObject* root = nullptr;
};

TEST_F(Day06WorldTest, TheShellOpensClosedAndShowsOneGirlAtATime) {
    auto& w = makeWorld<GirlWorldDay06_Shell>("GirlWorld06_shell");
    w.girlNormal = Ref<Girl>(part("girlNormal")->addComponent<Girl>());
    w.girlDummy = Ref<Girl>(part("girlDummy")->addComponent<Girl>());
    w.girlMirror = Ref<Girl>(part("girlMirror")->addComponent<Girl>());
    w.box = part("box");
    GameObject* open = part("Open", w.box.get()).get();
    GameObject* close = part("Close", w.box.get()).get();
    startWorld();
    EXPECT_TRUE(close->activeSelf());
    EXPECT_FALSE(open->activeSelf());

    struct Case {
        const char* shows;
        // A pointer to a member function, so each row names the method to call on the world under
        // test.
        void (GirlWorldDay06_Shell::*apply)();
        bool normal, dummy, mirror;
        const char* girl;
    };
    // In the mirror row the dummy stays visible beside the reflection, while girl points at the
    // mirror girl.
    const Case cases[] = {
        {"normal", &GirlWorldDay06_Shell::showNormalGirl, true, false, false, "girlNormal"},
        {"dummy", &GirlWorldDay06_Shell::showDummyGirl, false, true, false, "girlDummy"},
        {"mirror", &GirlWorldDay06_Shell::showMirrorGirl, false, true, true, "girlMirror"},
    };
    // Nothing is reset between rows, so each method must also hide what the one before it showed:
    // the dummy row fails if the normal girl stays on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        (w.*c.apply)();
        EXPECT_EQ(w.girlNormal->gameObject().activeSelf(), c.normal);
        EXPECT_EQ(w.girlDummy->gameObject().activeSelf(), c.dummy);
        EXPECT_EQ(w.girlMirror->gameObject().activeSelf(), c.mirror);
        EXPECT_EQ(w.girl->gameObject().name(), c.girl);
    }
}

TEST_F(Day06WorldTest, TheShellShowsTheLastSavedItemOrShell01) {
    struct Case {
        const char* lastSaved;
        const char* savedColor;
        const char* sprite;
    };
    // An empty colour id converts to white; a record that is gone still keeps its saved colour.
    const Case cases[] = {
        {"", "", "Textures/Item/shell01_color"},
        {"shell03", "red", "Textures/Item/shell03_color"},
        {"gone", "blue", "Textures/Item/shell01_color"},
    };
    ASSERT_EQ(GameManager::colorConverter(""), Color::white());
    // Guards the last row: if blue converted to white, a shell that ignored the saved colour would
    // pass unnoticed.
    ASSERT_NE(GameManager::colorConverter("blue"), Color::white());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("last saved '") + c.lastSaved + "'");
        GameManager::listItem = {record("shell01", "shell01"), record("shell03", "shell03"),
                                 record("dead01", "dead01")};
        // Saved before startWorld, since the shell's picture and colour are checked right after
        // the world's first frame. The colour is stored under the item's id, so both calls must
        // use the same one.
        PrefUtils::saveLastItemSave(c.lastSaved);
        PrefUtils::saveItemSaveColor(c.lastSaved, c.savedColor);
        auto& w = makeWorld<GirlWorldDay06_Dead>("GirlWorld06_dead");
        w.itemDead01 = part("itemDead01");
        // Hidden by hand, so finding it active later proves that the world's start shows it.
        w.itemDead01->setActive(false);
        w.shell = part("shell");
        auto* sprite = w.shell->addComponent<SpriteRenderer>();
        startWorld();
        EXPECT_TRUE(w.itemDead01->activeSelf());
        EXPECT_FALSE(w.shell->activeSelf()) << "until it drops";
        EXPECT_EQ(sprite->sprite, c.sprite);
        EXPECT_EQ(sprite->color(), GameManager::colorConverter(c.savedColor));
        // Each row builds a new world with the same id, so the old one is removed and a frame run
        // before the next.
        world.destroy(root);
        driver->frames(1);
    }
}

TEST_F(Day06WorldTest, DeadItemObjectNamesOnlyTheFourDeadThings) {
    auto& w = makeWorld<GirlWorldDay06_Dead>("GirlWorld06_dead");
    w.itemDead01 = part("itemDead01");
    w.itemDead02 = part("itemDead02");
    w.itemDead03 = part("itemDead03");
    w.itemDead04 = part("itemDead04");
    EXPECT_EQ(w.deadItemObject("dead03"), w.itemDead03.get());
    EXPECT_EQ(w.deadItemObject("dead04"), w.itemDead04.get());
    EXPECT_EQ(w.deadItemObject("shell01"), nullptr);
    // Has the same form as the four valid ids but is not one of them, so the lookup must match
    // whole ids and not just the "dead" prefix.
    EXPECT_EQ(w.deadItemObject("dead05"), nullptr);
}

TEST_F(Day06WorldTest, DeathSwingsToAndFroWithoutEnd) {
    auto& w = makeWorld<GirlWorldDay06_Death>("GirlWorld06_death");
    w.death = part("death");
    startWorld();
    // The same two points of the swing are read in the first second and again a minute later, so a
    // swing that stopped or drifted in between would show.
    const double at[] = {0.5, 1.0, 60.5, 61.0};
    const float expected[] = {30, 0, 30, 0};
    double now = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("at " + std::to_string(at[i]) + " s");
        // The times are absolute, so only the difference is advanced: 0.5, 0.5, 59.5 and 0.5 s.
        driver->advance(at[i] - now);
        now = at[i];
        // Folds the angle into the range from -180 to 180, whichever way the transform reports it.
        // For 330 the sum is 870, the remainder 150 and the result -30; for 30 it is 570, 210 and
        // 30. A lean to the other side is therefore not mistaken for the expected one.
        const float z = std::fmod(w.death->transform().localEulerAngles().z + 540.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(z, expected[i], 0.5);
    }
}

}  // namespace
}  // namespace corvane
