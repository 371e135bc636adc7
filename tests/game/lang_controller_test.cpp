// The language screen: one row per offered language with the current one marked; a choice is saved
// at once and applied, with the tables reloaded, only when the screen is left.
#include <gtest/gtest.h>

#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/front/LangController.hpp"
#include "game/util/FadeManager.hpp"
#include "game_data_fixture.hpp"

namespace corvane {
namespace {

using LangUtils::LANGUAGE;

// Runs the language screen against a small row template and language files written for the test,
// and reads the result back from the rows' titles and colours. The set-up writes the content,
// applies English, links the list and then runs one frame, in which the controller replaces the
// list's children with its own rows. A row's click changes the stored language and the mark, while
// the applied language, its texts and the tables wait for goBack. The tests therefore compare the
// stored and the applied language separately.
class LangControllerTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // The template is scaled by 2 on purpose, so a row at scale 1 shows that the controller
        // resets the scale.
        write("Templates/Lang/LangCell.json", R"({
            "name": "LangCell", "transform": { "scale": [2, 2, 2] },
            "components": [ { "type": "Button" },
                            { "type": "LangCell", "textTitle": "LangCell/Title", "btnSelect": "LangCell" } ],
            "children": [ { "name": "Title", "components": [ { "type": "Text" } ] } ] })");
        write("Lang/Common/english.tsv", "SPLASH_MSG\tHello\n");
        write("Lang/Common/korea.tsv", "SPLASH_MSG\t안녕하세요\n");
        // The first line is the header. The fifth field of the record, "korean", is the title
        // checked after the tables are reloaded.
        write("Scenario_korea/dead.csv", "h\ndead_common,0,0,0,korean,h,e\n");
        // The files must exist before this call, which reads the English texts.
        LangUtils::Init(LANGUAGE::ENGLISH);
        list = world.createObject("List");
        controller = world.createObject("LangController")->addComponent<LangController>();
        controller->contents = list;
        // A leftover child that the controller has to remove when it fills the list; otherwise the
        // count would be 5.
        world.createObject("old row", list);
        FixedStepDriver(world).frames(1);
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& cell : controller->cells()) out.push_back(cell->textTitle->text);
        return out;
    }
    // A row counts as marked when its title is opaque red, so the order of the flags is the order
    // of the rows.
    std::vector<bool> marked() const {
        std::vector<bool> out;
        for (const auto& cell : controller->cells()) out.push_back(cell->textTitle->color() == Color{1, 0, 0, 1});
        return out;
    }

    World world;
    GameObject* list = nullptr;
    LangController* controller = nullptr;
};

TEST_F(LangControllerTest, RowsFollowTheOfferedLanguagesWithTheCurrentOneMarked) {
    EXPECT_EQ(titles(), (std::vector<std::string>{"JAPANESE", "ENGLISH", "RUSSIAN", "KOREA"}));
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(list->childCount(), 4) << "the old rows are gone";
    for (const auto& cell : controller->cells()) {
        EXPECT_EQ(cell->transform().localScale(), glm::vec3(1, 1, 1));
        EXPECT_EQ(cell->textTitle->font, "Fonts/mplus-1p-regular") << "row titles use the SERIOUS font";
    }
}

TEST_F(LangControllerTest, ChoosingSavesAtOnceButAppliesOnlyOnTheWayBack) {
    // Row 3 is KOREA in the order checked by the test above.
    controller->cells()[3]->btnSelect->onClick.emit();
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(PrefUtils::loadLang(), LANGUAGE::KOREA);
    EXPECT_FALSE(store.hasPendingChanges()) << "the choice is flushed";
    // The stored language is already Korean here, but the running one and its texts are still
    // English.
    EXPECT_EQ(LangUtils::getCurrentLang(), LANGUAGE::ENGLISH);
    EXPECT_EQ(LangUtils::Get(LangUtils::KEY::SPLASH_MSG), "Hello");

    auto* fader = world.createObject("Fader")->addComponent<FadeManager>();
    controller->goBack();
    EXPECT_TRUE(fader->isFading) << "the way back goes through the fader";
    // No frame runs after goBack, so the language, texts and tables change within the call itself
    // and do not wait for the fade to end.
    EXPECT_EQ(LangUtils::getCurrentLang(), LANGUAGE::KOREA);
    EXPECT_EQ(LangUtils::Get(LangUtils::KEY::SPLASH_MSG), "안녕하세요");
    ASSERT_EQ(GameManager::listDead.size(), 1u);
    EXPECT_EQ(GameManager::listDead[0].title, "korean") << "the tables are read again in the new language";
}

}  // namespace
}  // namespace corvane
