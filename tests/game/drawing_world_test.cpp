// The picture worlds: hit meshes hidden by their name's prefix, a load replacing the current world
// with everything drawn into it, a world's start seeing what its set-up configured, the drawing
// hooks, and the girl's animation and colouring by round and clear state.
#include <gtest/gtest.h>

#include <array>

#include "engine/anim/AnimatorController.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/util/GirlMeshColorSetting.hpp"
#include "tests/game/items_drawing_scene.hpp"

namespace corvane {
namespace {

// A world that remembers what it saw when it started and which hooks ran.
class RecordingWorld : public GirlWorld {
public:
    // Written by a test between the load and the first frame, then overwritten by startWorld, so
    // its final value shows which write came last.
    std::string state;
    std::string stateAtStart;
    bool hitMeshHiddenAtStart = false;
    // Names are appended as the calls arrive, so comparing the whole list checks the order and the
    // number of calls at once.
    std::vector<std::string> hooks;

    // Copies state before overwriting it, which keeps both facts readable afterwards: what the
    // world saw when it started, and that it did start. It does not call the base version.
    void startWorld() override {
        stateAtStart = state;
        GameObject* hit = gameObject().findChild("HitArea");
        // True only if the child exists and its renderer is already off. A world without a HitArea
        // leaves the flag false, so a missing mesh fails the test instead of passing as hidden.
        hitMeshHiddenAtStart = hit && !hit->getComponent<SpriteRenderer>()->enabled();
        state = "started";
    }
    void drawStart() override { hooks.push_back("drawStart"); }
    void drawEnd() override { hooks.push_back("drawEnd"); }
};

// Builds worlds by hand under the manager that loadGirlWorld searches by name, so a test can load
// its own world next to those of the scene.
class PictureWorldTest : public DrawingSceneTest {
protected:
    // An inactive world `id` in the container with a hit mesh, carrying a RecordingWorld.
    RecordingWorld* addRecordingWorld(const std::string& id) {
        GameObject* w = world.createObject(id, mc->girlWorldManager.get());
        // Switched off before the component is added, so the world does not start until a load or
        // a test activates it.
        w->setActive(false);
        world.createObject("HitArea", w)->addComponent<SpriteRenderer>();
        return w->addComponent<RecordingWorld>();
    }
};

TEST_F(PictureWorldTest, HitMeshesAreHiddenByTheirCaseSensitivePrefix) {
    startMainScene();
    GameObject* w = world.createObject("GirlWorldHits", mc->girlWorldManager.get());
    w->setActive(false);
    w->addComponent<GirlWorld>();
    auto mesh = [&](const char* name, GameObject* parent) {
        return world.createObject(name, parent)->addComponent<SpriteRenderer>();
    };
    // The four meshes separate the parts of the rule: a direct child with the prefix, one a level
    // deeper under Body, one that differs only in its lower-case h, and one without the prefix.
    SpriteRenderer* back = mesh("HitBack", w);
    SpriteRenderer* hand = mesh("HitGirlHand", world.createObject("Body", w));
    SpriteRenderer* desk = mesh("hitDesk", w);
    SpriteRenderer* girl = mesh("Girl", w);
    mc->loadGirlWorld("GirlWorldHits");
    driver.frames(1);
    EXPECT_FALSE(back->enabled());
    EXPECT_FALSE(hand->enabled()) << "nested inside another object";
    EXPECT_TRUE(desk->enabled()) << "the prefix is compared case-sensitively";
    EXPECT_TRUE(girl->enabled());
}

TEST_F(PictureWorldTest, ALoadDestroysTheCurrentWorldWithItsDrawnItems) {
    startMainScene();  // GirlWorld01 is current
    openDrawing();
    // The target is taken from the desk's world position through the current view, so it must be
    // computed after the drawing has opened.
    const glm::vec2 desk = screenOfWorldPoint(inWorld("HitDesk")->transform().position());
    dragTo(rowScreen(0), desk - glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI));
    // Ref tests false once its object is destroyed, which is what the checks after the load rely
    // on. A raw pointer would dangle there and could not be tested.
    const Ref<GameObject> drawn = inWorld("ItemDropObject_apple_0");
    const Ref<GameObject> old = &mc->getGirlWorld()->gameObject();
    ASSERT_TRUE(drawn);
    RecordingWorld* other = addRecordingWorld("GirlWorldOther");
    // Switched on by hand so that the load has something to turn off. Left inactive, the last
    // check of this block would pass without proving anything.
    other->gameObject().setActive(true);

    mc->loadGirlWorld("GirlWorld02");
    driver.frames(1);
    EXPECT_FALSE(old) << "the previous world is gone";
    EXPECT_FALSE(drawn) << "and what was drawn into it";
    EXPECT_EQ(mc->getGirlWorld(), mc->girlWorldManager->findChild("GirlWorld02")->getComponent<GirlWorld>());
    EXPECT_TRUE(mc->girlWorldManager->findChild("GirlWorld02")->activeSelf());
    EXPECT_FALSE(other->gameObject().activeSelf()) << "every other world is deactivated";

    // An unknown name leaves no current world at all; GirlWorld02 does not stay current as a
    // fallback.
    mc->loadGirlWorld("NoSuchWorld");
    EXPECT_EQ(mc->getGirlWorld(), nullptr);
    driver.frames(2);  // the per-frame world step is skipped without a world
}

TEST_F(PictureWorldTest, AWorldStartsAfterItsSetUpWithItsHitMeshesHidden) {
    startMainScene();
    RecordingWorld* w = addRecordingWorld("GirlWorldRecorded");
    mc->loadGirlWorld("GirlWorldRecorded");
    w->state = "BirdClose";  // what a set-up does right after the load
    // The start runs in this frame and not inside loadGirlWorld, which is why the write above is
    // seen: state is "BirdClose", stateAtStart copies it, then state becomes "started".
    driver.frames(1);
    EXPECT_EQ(w->stateAtStart, "BirdClose");
    EXPECT_TRUE(w->hitMeshHiddenAtStart);
    EXPECT_EQ(w->state, "started") << "what start sets overrides the set-up";
}

TEST_F(PictureWorldTest, TheDrawingTellsTheWorldWhenABattleStartsAndATurnEnds) {
    startMainScene();
    RecordingWorld* w = addRecordingWorld("GirlWorldRecorded");
    mc->loadGirlWorld("GirlWorldRecorded");
    // This bare world has only a HitArea without a collider, so the wall gives the drag a surface
    // to land on. Centred at z = 1 and 0.2 thick, it spans 0.9 to 1.1 in the world's own space.
    world.createObject("Wall", &w->gameObject())->addComponent<BoxCollider>()->size = {20, 20, 0.2f};
    w->gameObject().findChild("Wall")->transform().setLocalPosition({0, 0, 1});
    driver.frames(1);
    openDrawing();
    // The hook has run by the time the drawing is open, before anything is dragged.
    EXPECT_EQ(w->hooks, std::vector<std::string>{"drawStart"});
    dragTo(rowScreen(0),
           screenOfWorldPoint(w->gameObject().transform().position()) - glm::vec2(0, GameDefine::DROP_ITEM_Y_HOSEI));
    seconds(0.8);
    mc->drawColorNew("blue", 1);
    // The whole list is compared, so a second drawStart or a repeated drawEnd would fail here as
    // well.
    EXPECT_EQ(w->hooks, (std::vector<std::string>{"drawStart", "drawEnd"}));
}

TEST_F(PictureWorldTest, TheEndingCoversThePictureOverItsLastWorld) {
    startMainScene();
    // Shown first so that the check at the end proves the ending hides it.
    mc->statusPanel->setActive(true);
    ASSERT_TRUE(mc->fireEvent("initPictureEnding", {}));
    GameObject* set = mc->picture->findChild("PictureSet");
    EXPECT_FALSE(set->activeSelf()) << "the picture is taken away";
    EXPECT_TRUE(set->findChild("Cloth")->activeSelf()) << "under its cloth";
    // An assertion, not an expectation, because the next line dereferences the world.
    ASSERT_NE(mc->getGirlWorld(), nullptr);
    EXPECT_EQ(mc->getGirlWorld()->gameObject().name(), "GirlWorld08");
    EXPECT_FALSE(mc->statusPanel->activeSelf());
    EXPECT_EQ(mc->camera->transform().position(), GameDefine::cameraInitPosition);
}

// Only Idle loops. Smile is reached from any state by the trigger Happy, while no transition leads
// to Eat, so only a direct jump gets there. That lets one test tell the two ways of playing apart.
constexpr const char* kGirlController = R"({
  "defaultState": "Idle",
  "clips": { "Idle": { "length": 1, "loop": true, "tracks": [] }, "Eat": { "length": 1, "tracks": [] },
             "Smile": { "length": 1, "tracks": [] } },
  "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Eat", "clip": "Eat" }, { "name": "Smile", "clip": "Smile" } ],
  "transitions": [ { "from": "Any", "trigger": "Happy", "to": "Smile" } ]
})";

// Builds a girl without any picture world: an object with an animator and a Girl, to which each
// test adds the mesh parts it needs.
class GirlTest : public DrawingSceneTest {
protected:
    void SetUp() override {
        DrawingSceneTest::SetUp();
        root = world.createObject("Girl");
        // Kept inactive while it is put together, so the controller and the gray material are in
        // place before the components start. The frame at the end lets that start-up run.
        root->setActive(false);
        animator = root->addComponent<Animator>();
        animator->setController(AnimatorController::parse(kGirlController, "girl.json"));
        girl = root->addComponent<Girl>();
        girl->grayMaterial = "Materials/Gray";
        root->setActive(true);
        driver.frames(1);
    }
    // A mesh part under the girl's body, with its colour setting flags.
    SpriteMesh* part(const std::string& name, std::array<bool, 4> flags, const std::string& tag = "") {
        // The first part creates Body and later ones reuse it, so all parts hang one level below
        // the root and colouring has to reach past direct children.
        GameObject* body = root->findChild("Body") ? root->findChild("Body") : world.createObject("Body", root);
        GameObject* p = world.createObject(name, body);
        p->setTag(tag);
        auto* mesh = p->addComponent<SpriteMesh>();
        // The material is named after the part, so a test can tell an untouched part from a gray
        // one and can restore it from the object's name alone.
        mesh->setSharedMaterial("Materials/" + name);
        auto* setting = p->addComponent<GirlMeshColorSetting>();
        // The flags come in the order round 1 start, round 1 clear, round 2 start, round 2 clear.
        // A set flag means the part keeps its material in that state.
        setting->startColorRound01 = flags[0];
        setting->clearColorRound01 = flags[1];
        setting->startColorRound02 = flags[2];
        setting->clearColorRound02 = flags[3];
        return mesh;
    }
    // Judged by the material alone; the tint is a separate property that the black colouring
    // changes too.
    static bool gray(const SpriteMesh* m) { return m->sharedMaterial() == "Materials/Gray"; }

    GameObject* root = nullptr;
    Animator* animator = nullptr;
    Girl* girl = nullptr;
};

TEST_F(GirlTest, AnimationJumpsToAStateOrTakesTheControllersTransition) {
    EXPECT_EQ(girl->animator.get(), animator) << "found on the same object";
    // Takes a state name and is in that state at once, with no frame in between.
    girl->playAnime("Eat");
    EXPECT_EQ(animator->currentState(), "Eat");
    // Takes a trigger, not a state name: "Happy" fires the transition from any state to Smile, and
    // the change is checked only after frames have run.
    girl->playAnimeSmooth("Happy");
    driver.frames(2);
    EXPECT_EQ(animator->currentState(), "Smile");
}

TEST_F(GirlTest, PartsTurnGrayUnlessTheirSettingKeepsThemForTheRoundAndClearState) {
    SpriteMesh* round1Start = part("Round1Start", {true, false, false, false});
    SpriteMesh* round2Start = part("Round2Start", {false, false, true, false});
    SpriteMesh* round2Clear = part("Round2Clear", {false, false, false, true});
    struct Case {
        int round;
        bool clear;
        bool round1StartGray, round2StartGray, round2ClearGray;
    };
    // Each part has a single flag, so at most one of the three keeps its material per case. Round
    // 2 uncleared keeps only round2Start, round 2 cleared keeps only round2Clear, and round 3 has
    // no flags of its own, so everything turns gray.
    for (const Case& c : {Case{1, false, false, true, true}, Case{2, false, true, false, true},
                          Case{2, true, true, true, false}, Case{3, false, true, true, true}}) {
        // Gives the parts their own materials back, so no case starts with gray left over from the
        // one before.
        for (SpriteMesh* m : {round1Start, round2Start, round2Clear})
            m->setSharedMaterial("Materials/" + m->gameObject().name());
        // The colouring calls take no round; it comes from the saved preferences and must be
        // stored before them.
        PrefUtils::saveRound(c.round);
        if (c.clear)
            girl->applyGirlColorClear();
        else
            girl->applyGirlColorNotClear();
        SCOPED_TRACE("round " + std::to_string(c.round) + (c.clear ? ", cleared" : ", not cleared"));
        EXPECT_EQ(gray(round1Start), c.round1StartGray);
        EXPECT_EQ(gray(round2Start), c.round2StartGray);
        EXPECT_EQ(gray(round2Clear), c.round2ClearGray);
    }
}

TEST_F(GirlTest, TheBlackGirlIsGrayAndTintedDarkEverywhere) {
    // All four flags are set, the strongest request to keep a material, and the black colouring
    // still overrides it.
    SpriteMesh* kept = part("Kept", {true, true, true, true}, "eye");
    SpriteMesh* plain = part("Plain", {false, false, false, false});
    girl->applyGirlColorBlack();
    EXPECT_TRUE(gray(kept)) << "no part keeps its material";
    EXPECT_EQ(kept->color(), girl->colorBlack);
    EXPECT_EQ(plain->color(), girl->colorBlack);

    // Back to white, so the red tint and the part it skips can both be seen below.
    plain->setColor(Color::white());
    kept->setColor(Color::white());
    const Color red{1, 0, 0, 1};
    // Works from any root object without a Girl instance. Plain has an empty tag and is tinted;
    // Kept carries the excluded tag "eye" and stays white.
    Girl::setColorDark(root, red, {"eye"});
    EXPECT_EQ(plain->color(), red);
    EXPECT_EQ(kept->color(), Color::white()) << "excluded by its tag";
}

TEST_F(GirlTest, WithoutAGrayMaterialOnlyTheBlackTintApplies) {
    SpriteMesh* plain = part("Plain", {false, false, false, false});
    girl->grayMaterial.clear();
    // Plain has no flag set, so with a gray material it would turn gray here in any round. Keeping
    // its own material shows that the swap is skipped.
    girl->applyGirlColorNotClear();
    EXPECT_EQ(plain->sharedMaterial(), "Materials/Plain");
    girl->applyGirlColorBlack();
    EXPECT_EQ(plain->sharedMaterial(), "Materials/Plain");
    EXPECT_EQ(plain->color(), girl->colorBlack);
}

}  // namespace
}  // namespace corvane
