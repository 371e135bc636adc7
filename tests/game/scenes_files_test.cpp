// The file screen: documents listed as the furthest progress reaches them, and a read document's
// label in its colour once the phone has opened it.
#include <gtest/gtest.h>

#include "game/scenes/FileController.hpp"
#include "game/scenes/FileItem.hpp"
#include "scenes_fixture.hpp"

namespace corvane {
namespace {

// Writes a small index of four documents and checks which of them the file screen lists for a
// given progress, and what opening one changes. Progress is a saved furthest round and day, and
// the round is compared first. Opening a document loads the mobile scene and marks the document as
// read. The static SceneHandOver::mobileFile is cleared before and after each test, so no document
// is carried over to the next.
class FileScene : public ScratchScenesTest {
protected:
    void SetUp() override {
        ScratchScenesTest::SetUp();
        useShippedScene("FileScene");
        copyShipped("Scenes/MobileScene.json");
        copyShipped("Templates/Collection");
        copyShipped("Textures/Front");
        write("Lang/Common/english.tsv", "FILE_TITLE\tFiles\nCOLLECTION_BTN_BACK\tBack\nOTHER_BTN_CLOSE\tClose\n");
        // The second and third columns are the round and day that unlock a row. Page has no
        // readColor, to show what a read document looks like without one.
        write("Scenario_english/File/index_root.csv",
              "id,round,day,mode,title,type,key,content,readColor\n"
              "letter,1,0,0,Letter,file,,doc_letter,red\n"
              "page,1,0,0,Page,file,,doc_page,\n"
              "later,1,3,0,Later,file,,doc_later,red\n"
              "again,2,1,0,Again,file,,doc_again,red\n");
        write(
            "Scenario_english/Memory/doc_letter.csv",
            "id,mode,pl,date,name,text,textLayout,effect,image,bgm,eventId\np01,1,0,09/28,House,Dear restorer,,,,,\n");
        startUp();
        SceneHandOver::mobileFile.clear();
    }
    void TearDown() override {
        SceneHandOver::mobileFile.clear();
        ScratchScenesTest::TearDown();
    }
    std::vector<FileItem*> rows() {
        std::vector<FileItem*> out;
        // Rows being destroyed can still be among the children, so after the list is rebuilt they
        // would be counted next to their replacements.
        for (GameObject* row : object("Canvas/List/Content")->children())
            if (auto* item = row->getComponent<FileItem>(); item && !row->isDestroying()) out.push_back(item);
        return out;
    }
    FileController& files() { return *world.findObjectOfType<FileController>(); }
};

TEST_F(FileScene, OnlyTheDocumentsTheStoryHasReached) {
    PrefUtils::saveMaxRound(1);
    // At round 1, day 2, Later is held back by its day 3 and Again by its round 2.
    PrefUtils::saveMaxDay(2);
    enter("FileScene");
    std::vector<std::string> titles;
    for (FileItem* item : rows()) titles.push_back(item->titleText->text);
    EXPECT_EQ(titles, (std::vector<std::string>{"Letter", "Page"}));
    PrefUtils::saveMaxRound(2);
    PrefUtils::saveMaxDay(1);
    // At round 2, day 1 all four are reached: Later belongs to day 3, but of a round already
    // passed, so its day no longer matters.
    EXPECT_EQ(FileController::reachedFiles(FileController::loadFileListItem("index_root")).size(), 4u);
}

TEST_F(FileScene, AnOpenedDocumentIsReadAndItsLabelTakesItsColour) {
    enter("FileScene");
    // Without any saved progress only the two rows for round 1, day 0 are listed; the indexing
    // below relies on both being there.
    ASSERT_EQ(files().fileEntityList.size(), 2u);
    files().openFile(files().fileEntityList[0]);
    files().openFile(files().fileEntityList[1]);
    driver.frames(2);
    EXPECT_TRUE(world.isSceneLoaded("MobileScene"));
    EXPECT_TRUE(PrefUtils::loadVictimRead("letter"));
    const std::vector<FileItem*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // The name "red" in the table becomes opaque red, while Page was opened as well and stays
    // white.
    EXPECT_EQ(shown[0]->titleText->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shown[1]->titleText->color(), Color::white()) << "no read colour of its own";
}

}  // namespace
}  // namespace corvane
