// The shared utilities: the CSV list reader, no-break spaces, time stamps, the circle layout,
// dialogs, the blinking text, material swaps and image fades.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/testing/TestPlatform.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/TimeUtils.hpp"
#include "game/util/AlertDialog.hpp"
#include "game/util/BlinkText.hpp"
#include "game/util/ConfirmDialog.hpp"
#include "game/util/GirlMeshColorSetting.hpp"
#include "game/util/SimpleCircleLayoutGroup.hpp"
#include "game/util/TobelUtils.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Exercises the shared utilities against real files, a fixed clock and small object trees, mostly
// as tables of cases that each set up their own state. The content root, log level, preference
// store and platform are reached through static calls, so a test must set them before it calls the
// code under test, and whatever is installed must outlive that use. Scene tests create a local
// World, and those that depend on time move it on with a FixedStepDriver, which keeps the outcome
// independent of real elapsed time.
class CsvListTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "Tables");
        write("Tables/header_only.csv", "a,b,c\n");
        write("Tables/rows.csv", "h1,h2\r\nx,,y\r\n\"q,r\",s\n\nlast");
        write("Tables/empty.csv", "");
        // Read before the root is replaced, or TearDown would have only the scratch folder to go
        // back to.
        previous = Resources::instance().contentRoot();
        Resources::instance().setContentRoot(root);
    }
    void TearDown() override {
        if (!previous.empty()) Resources::instance().setContentRoot(previous);
    }
    // Binary mode keeps \r\n as written on every platform. The temporary stream closes at the end
    // of the statement, so the file is complete before a load.
    void write(const std::string& rel, const std::string& text) { std::ofstream(root / rel, std::ios::binary) << text; }
    ScratchDir scratch;  // one folder per test process: tests of this suite run side by side
    // Declared after scratch because members initialise in declaration order and root takes its
    // path from it.
    fs::path root = scratch.path(), previous;
};

TEST_F(CsvListTest, ReadsRecordsAfterTheHeaderWithoutQuotingOrTrimming) {
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(TobelUtils::loadCsvList("Tables/header_only"), Rows{});
    EXPECT_EQ(TobelUtils::loadCsvList("Tables/empty"), Rows{});
    // The header's two columns set no limit: "x,,y" gives three fields. A comma inside quotes
    // still splits, and the quotes stay in the text. The blank line becomes a row with one empty
    // field, while the \r before a line feed is dropped.
    EXPECT_EQ(TobelUtils::loadCsvList("Tables/rows"), (Rows{{"x", "", "y"}, {"\"q", "r\"", "s"}, {""}, {"last"}}));
}

TEST_F(CsvListTest, MissingResourceGivesAnEmptyListAndAnError) {
    LogCapture log;
    DebugDefine::LOG_LEVEL = LogLevel::Info;
    EXPECT_TRUE(TobelUtils::loadCsvList("Tables/nothing_here").empty());
    DebugDefine::resetToDefaults();
    EXPECT_TRUE(log.contains(LogLevel::Info, "loadCsvList=Tables/nothing_here"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no text resource \"Tables/nothing_here\""));
}

class StoredLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStore::install(&store); }
    // Runs before store is destroyed, so the installed pointer does not dangle.
    void TearDown() override { PreferenceStore::install(nullptr); }
    PreferenceStore store;
};

TEST_F(StoredLanguageTest, SpacesBecomeNoBreakSpacesOnlyWhereWordsAreNotSpaced) {
    struct Case {
        LangUtils::LANGUAGE lang;
        std::string expected;
    };
    const Case cases[] = {
        {LangUtils::LANGUAGE::JAPANESE, "a\u00A0b"},
        {LangUtils::LANGUAGE::KOREA, "a b"},
        {LangUtils::LANGUAGE::ENGLISH, "a b"},
        {LangUtils::LANGUAGE::RUSSIAN, "a b"},
    };
    for (const Case& c : cases) {
        // The saved language is all that changes between rounds, so the replacement has to pick it
        // up on each call.
        PrefUtils::saveLang(c.lang);
        EXPECT_EQ(TobelUtils::replaceNonBreakingSpace("a b"), c.expected) << static_cast<int>(c.lang);
    }
}

TEST(TimeUtilsTest, StampRoundTripsToTheCurrentSecond) {
    TestPlatform platform;
    Platform::install(&platform);
    // The clock stands still, so two calls to todayTimeStr() agree. The single-digit 4, 5 and 9
    // show the zero padding to 040509.
    platform.clock().set({2026, 12, 23, 4, 5, 9});
    EXPECT_EQ(TimeUtils::todayTimeStr(), "20261223040509");
    auto parsed = TimeUtils::strToDateTime(TimeUtils::todayTimeStr());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (LocalDateTime{2026, 12, 23, 4, 5, 9}));
    Platform::install(nullptr);
}

TEST(TimeUtilsTest, RefusesAnythingButTheExactFormat) {
    // In order: empty, 13 digits, 15 digits, separators, month 13, 30 February, hour 24, and
    // minute 60 with a letter in the seconds. The last four have the right length of 14, so the
    // fields themselves must be checked.
    for (const char* bad : {"", "2026122304050", "202612230405099", "2026-12-23 04:05", "20261323040509",
                            "20260230040509", "20261223240509", "2026122304600a"})
        EXPECT_FALSE(TimeUtils::strToDateTime(bad)) << bad;
    EXPECT_TRUE(TimeUtils::strToDateTime("20240229235959")) << "a leap day";
}

TEST(CircleLayoutTest, HalfCircleStepsFromIntegerDivision) {
    struct Case {
        int children;
        float offset;
        std::vector<float> angles;
    };
    // The step is 180 divided by the child count as integers: 4 children give 45, and 7 give 25
    // rather than 25.71, so the last sits at 150. The offset is added to each angle. With no
    // children there must be no division by zero.
    const Case cases[] = {
        {4, 0, {0, 45, 90, 135}},
        {7, 0, {0, 25, 50, 75, 100, 125, 150}},
        {4, 10, {10, 55, 100, 145}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        World world;
        GameObject* group = world.createObject("Group");
        group->addComponent<RectTransform>();
        auto* layout = group->addComponent<SimpleCircleLayoutGroup>();
        layout->radius = 100;
        layout->offsetAngle = c.offset;
        std::vector<RectTransform*> rects;
        for (int i = 0; i < c.children; ++i)
            rects.push_back(world.createObject("c", group)->addComponent<RectTransform>());
        layout->arrangeLayout(Axis::X);
        for (RectTransform* r : rects) EXPECT_EQ(r->anchoredPosition(), glm::vec2(0, 0)) << "x step does nothing";
        // Placement happens in the Y step: with radius 100 an angle of 45 degrees lands at about
        // (70.71, 70.71).
        layout->arrangeLayout(Axis::Y);
        for (size_t i = 0; i < rects.size(); ++i) {
            float a = glm::radians(c.angles[i]);
            EXPECT_NEAR(rects[i]->anchoredPosition().x, 100 * std::cos(a), 1e-3) << c.children << " #" << i;
            EXPECT_NEAR(rects[i]->anchoredPosition().y, 100 * std::sin(a), 1e-3) << c.children << " #" << i;
        }
    }
}

TEST(DialogTest, AlertRunsItsActionAndHidesOnlyWhenAskedTo) {
    for (bool closeFlag : {false, true}) {
        World world;
        GameObject* panel = world.createObject("Alert");
        // Starts hidden, so a panel still active after a click with closeFlag false also proves
        // that show() turned it on.
        panel->setActive(false);
        auto* alert = panel->addComponent<AlertDialog>();
        alert->msgText = world.createObject("Msg", panel)->addComponent<Text>();
        alert->btnOk = world.createObject("Ok", panel)->addComponent<Button>();
        int runs = 0;
        alert->setMessage("hello", [&] { ++runs; });
        alert->show(closeFlag);
        EXPECT_EQ(alert->msgText->text, "hello");
        alert->btnOk->onClick.emit();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(panel->activeSelf(), !closeFlag);
    }
}

TEST(DialogTest, ConfirmRunsTheChosenActionThenHides) {
    World world;
    GameObject* panel = world.createObject("Confirm");
    auto* confirm = panel->addComponent<ConfirmDialog>();
    std::string chosen;
    confirm->setMessage(
        "sure?", [&] { chosen += "ok"; }, [&] { chosen += "cancel"; });
    confirm->show();
    confirm->onClickCancelButton();
    EXPECT_EQ(chosen, "cancel");
    EXPECT_FALSE(panel->activeSelf());
    // setMessage() is not repeated, so both actions have to survive the first close. Appending to
    // chosen would reveal an action that ran twice.
    confirm->show();
    confirm->onClickOkButton();
    EXPECT_EQ(chosen, "cancelok");
    EXPECT_FALSE(panel->activeSelf());
}

TEST(BlinkTextTest, GreysCharactersTenTimesASecondOnceStarted) {
    World world;
    FixedStepDriver driver(world);
    GameObject* go = world.createObject("Blink");
    Text* text = go->addComponent<Text>();
    text->text = "ab\nc";
    auto* blink = go->addComponent<BlinkText>();
    blink->max = 1;  // every character but the line feed turns grey at each refresh
    driver.advance(0.5);
    EXPECT_EQ(text->text, "ab\nc") << "blocked until started";
    blink->startBlink();
    text->text = "changed";
    blink->startBlink();
    EXPECT_EQ(blink->orgText, "ab\nc") << "a second start captures nothing";
    // One refresh at ten per second. The tags are built from orgText, so "changed" is overwritten,
    // and the line feed stays outside the tags.
    driver.advance(0.1);
    const std::string grey = "<color=#888888FF>";
    EXPECT_EQ(text->text, grey + "a</color>" + grey + "b</color>\n" + grey + "c</color>");
}

TEST(MaterialTest, GirlPartsKeepTheirOwnMaterialOnlyWhereTheirSettingSaysSo) {
    struct Case {
        int round;
        bool clear;
        // Expected materials for A, B and the part without a setting, in that order; "own" means
        // the part was spared.
        std::string keptByStart01, keptByClear02, plain;
    };
    // A is spared only when the round is 1 and clear is false, B only when the round is 2 and
    // clear is true. So round 1 with clear true greys both.
    const Case cases[] = {
        {1, false, "own", "gray", "gray"},
        {1, true, "gray", "gray", "gray"},
        {2, true, "gray", "own", "gray"},
        {3, false, "gray", "gray", "gray"},
    };
    for (const Case& c : cases) {
        World world;
        GameObject* girl = world.createObject("Girl");
        auto part = [&](const char* name, GameObject* parent) {
            GameObject* g = world.createObject(name, parent);
            g->addComponent<SpriteMesh>()->setSharedMaterial("own");
            return g;
        };
        GameObject* a = part("A", girl);
        a->addComponent<GirlMeshColorSetting>()->startColorRound01 = true;
        GameObject* b = part("B", a);  // nested: depth first reaches it too
        b->addComponent<GirlMeshColorSetting>()->clearColorRound02 = true;
        GameObject* plain = part("C", girl);
        girl->addComponent<SpriteMesh>()->setSharedMaterial("own");
        TobelUtils::applyMaterial(girl, "gray", c.round, c.clear);
        EXPECT_EQ(a->getComponent<SpriteMesh>()->sharedMaterial(), c.keptByStart01) << c.round << c.clear;
        EXPECT_EQ(b->getComponent<SpriteMesh>()->sharedMaterial(), c.keptByClear02) << c.round << c.clear;
        EXPECT_EQ(plain->getComponent<SpriteMesh>()->sharedMaterial(), c.plain);
        EXPECT_EQ(girl->getComponent<SpriteMesh>()->sharedMaterial(), "own") << "the root itself is not a child";
    }
}

TEST(MaterialTest, ColourTagsAreSparedExactly) {
    World world;
    GameObject* root = world.createObject("Root");
    GameObject* eye = world.createObject("Eye", root);
    eye->setTag("EyeColor");
    eye->addComponent<SpriteMesh>()->setSharedMaterial("own");
    GameObject* arm = world.createObject("Arm", root);
    // Differs from the spared tag only in case, so the comparison has to be case-sensitive.
    arm->setTag("eyecolor");
    arm->addComponent<SpriteMesh>()->setSharedMaterial("own");
    TobelUtils::applyMaterial(root, "gray", std::vector<std::string>{"EyeColor"});
    EXPECT_EQ(eye->getComponent<SpriteMesh>()->sharedMaterial(), "own");
    EXPECT_EQ(arm->getComponent<SpriteMesh>()->sharedMaterial(), "gray");
}

TEST(ImageUtilsTest, FadesAndRaycastSwitch) {
    World world;
    FixedStepDriver driver(world);
    GameObject* root = world.createObject("Root");
    Image* own = root->addComponent<Image>();
    Image* child = world.createObject("Child", root)->addComponent<Image>();
    // child(0) of Child's parent is Child itself, since root has no other child, so Grand sits two
    // levels below root.
    Image* grandchild = world.createObject("Grand", child->gameObject().parent()->child(0))->addComponent<Image>();
    // The child and the grandchild both change, but root's own image keeps its flag.
    TobelUtils::raycastTargetSet(root, false);
    EXPECT_TRUE(own->raycastTarget);
    EXPECT_FALSE(child->raycastTarget);
    EXPECT_FALSE(grandchild->raycastTarget);

    child->setColor({0.2f, 0.4f, 0.6f, 1});
    TobelUtils::applyImageToAlpha(child);
    EXPECT_EQ(child->color(), (Color{0.2f, 0.4f, 0.6f, 0}));
    auto seq = Sequence::create(&world);
    // The fades run one after the other: alpha reaches 1 at 0.5 s and 0 at 1.0 s. Were they run in
    // parallel, the first check would not see a full 1.
    TobelUtils::imageFadeIn(*seq, child, 0.5f);
    TobelUtils::imageFadeOut(*seq, child, 0.5f);
    driver.advance(0.5);
    EXPECT_FLOAT_EQ(child->color().a, 1);
    driver.advance(0.5);
    EXPECT_FLOAT_EQ(child->color().a, 0);
    EXPECT_FLOAT_EQ(child->color().g, 0.4f);
}

}  // namespace
}  // namespace corvane
