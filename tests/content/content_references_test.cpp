// The content tool's reference check: a small story that names one of everything passes, and each
// broken name in it is reported once, at the file, line and column of the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/corvane-content/ContentTool.hpp"
#include "game/lang/LangUtils.hpp"
#include "tiny_media.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

// Builds a complete small story in memory, writes it to a scratch folder and runs the lint command
// over it in process. cleanPack() maps relative paths to file texts; a test changes entries of
// that map and passes it to lint(), which returns the printed lines and leaves the exit status in
// exitCode, so exitCode has to be read after the call. The broken cases depend on the unchanged
// pack printing nothing, because each expects its own line and no other. Pack and cases share the
// path and header constants, so their rows have the same columns.
const std::string kCut = "Scenario_english/Cut/d01/r01/cut/cut01.csv";
const std::string kCutHeader = "type,val01,val02,val03,skipStop,auto,memo\n";
const std::string kReactions = "Scenario_english/Cut/d01/r01/reaction/m01/reaction.csv";
const std::string kReactionHeader = "id,memo,state,cond,item,color,position,result,flags,cut\n";
const std::string kEvents = "Scenario_english/Cut/d01/r01/event/event.csv";
const std::string kEventHeader = "eventId,round,step,flags,items,display,cut,set,memo\n";
const std::string kMemory = "Scenario_english/Memory/round01_day01.csv";
const std::string kMemoryHeader = "id,mode,pl,date,name,text,layout,effect,image,bgm,event\n";

// A story of one day with a drawing, and everything it names.
std::map<std::string, std::string> cleanPack() {
    // Keyed by path relative to the pack folder, so a test replaces a file by assigning to its key
    // and removes it by erasing the key.
    std::map<std::string, std::string> files;
    std::string keys;
    // The key check also runs during lint; a key left out here would add a line to each result.
    for (std::string_view key : LangUtils::KEY_NAMES) keys += std::string(key) + "\tx\n";
    for (const char* lang : {"japanese", "english", "russian", "korea"})
        files[std::string("Lang/Common/") + lang + ".tsv"] = keys;
    const std::string s = "Scenario_english/";
    // Day 1 and round 1 select the folder Cut/d01/r01, and the last field selects Scenario/s1.csv.
    files[s + "index.csv"] = "id,day,round,title,scenario\nd1,1,1,Day,s1\n";
    // The 1 in the draw column is what calls for a picture row for day 1, round 1, drawing 1, the
    // list draw/cut_draw01 and the table reaction/m01/reaction. Removing one of these is reported
    // at this field, column 15.
    files[s + "Scenario/s1.csv"] = "id,title,cut,wiki,draw,color,move,progress\ns01,t,cut01,0,1,0,1,0\n";
    // Nearly every row leans on another entry of the pack: saveDay with 2 needs
    // Textures/Day/r01_d02, goDeadScene needs the dead_x row, and the ITEM_NOT branch needs both
    // the item apple and the list open. The stop of bgm and the close of image have no media file
    // here and must still pass, as commands and not names.
    files[kCut] = kCutHeader +
                  "event,initDay01,,,,1,\n"
                  "event,saveDay,2,,,1,\n"
                  "event,targetCurrentItem,apple,HitGirlHand,,1,\n"
                  "bgm,track,,,,1,\n"
                  "bgm,stop,,,,1,\n"
                  "se,snd,,,,1,\n"
                  "image,pic,,,,,\n"
                  "image,close,,,,,\n"
                  "pause,500,,,,1,\n"
                  "if,ITEM_NOT:apple,open,,,,\n"
                  "event,showItemDetail,apple,,,,\n"
                  "event,showRoomEvent,dining_clock,,,1,\n"
                  "player_text,Hello.,,,,,\n"
                  "event,goDeadScene,dead_x,,,,\n";
    // A branch in cut01 is looked up in the event folder of the same day and round, not beside
    // cut01.
    files[s + "Cut/d01/r01/event/open.csv"] = kCutHeader + "player_text,It opens.,,,,,\n";
    files[s + "Cut/d01/r01/draw/cut_draw01.csv"] = kCutHeader + "event,drawStart,,,,,\n";
    // Row r1 leads to r_red, whose STATE branch leads on to r_full; both lie in the m01 folder
    // beside the table.
    files[kReactions] = kReactionHeader + "r1,,,,apple,red,HitGirlHand,,,r_red\n";
    files[s + "Cut/d01/r01/reaction/m01/r_red.csv"] = kCutHeader + "if,STATE:full,r_full,,,,\n";
    files[s + "Cut/d01/r01/reaction/m01/r_full.csv"] = kCutHeader + "event,reloadMainScene,,,,,\n";
    // The step s01 must be a scenario id of this day, apple an item, and ev_clock a list beside
    // this table.
    files[kEvents] = kEventHeader + "dining_clock,,s01,,apple,,ev_clock,,\n";
    files[s + "Cut/d01/r01/event/ev_clock.csv"] = kCutHeader + "player_text,Ten past four.,,,,,\n";
    // No table names these three lists. The game plays them by itself, so a missing one is
    // reported at 1:1 of its own path.
    for (const char* list : {"cut_common_noitem", "cut_no_reaction", "cut_common_dead"})
        files[s + "Cut/common/cut/" + list + ".csv"] = kCutHeader + "player_text,...,,,,,\n";
    files[s + "Cut/common/event/event.csv"] = kEventHeader + "clock,,,,,,ev_c,,\n";
    files[s + "Cut/common/event/ev_c.csv"] = kCutHeader + "se,snd,,,,,\n";
    // The image field apple stands for Textures/Item/apple_dessan, with the suffix added by the
    // check, and ItemApple for the template of that name.
    files[s + "item.csv"] =
        "id,name,img,org,conv,p1,s1,p2,s2,tpl,hit,nohit,def,cost,order,bi,bm,detail\n"
        "apple,Apple,apple,0,,red,1,red,1,ItemApple,,,D,1,0,,,d\n";
    // The id doubles as the image name: dead_x needs Textures/Dead/dead_x.
    files[s + "dead.csv"] = "id,no,round,day,title,hint,explain\ndead_x,1,1,1,t,h,e\n";
    files[s + "picture.csv"] = "day,round,draw,title,detail,bgm\n1,1,1,t,d,track\n";
    files["Textures/Item/apple_dessan.svg"] = test::kTinySvg;
    files["Templates/Items/ItemApple.json"] = R"({ "name": "ItemApple" })";
    files["Textures/Dead/dead_x.svg"] = test::kTinySvg;
    files["Textures/Story/pic.svg"] = test::kTinySvg;
    files["Textures/Day/r01_d02.svg"] = test::kTinySvg;
    files["Textures/Wiki/dream.svg"] = test::kTinySvg;
    // The image field of a memory is looked up in Textures/Wiki, unlike the image rows of a cut
    // list, which use Textures/Story.
    files[s + "Memory/round01_day01.csv"] = kMemoryHeader + "m1,0,0,d,n,A dream.,,,dream,track,\n";
    files["Audio/BGM/track.wav"] = test::kTinyWav;
    files["Audio/SE/snd.wav"] = test::kTinyWav;
    // The leading comment line is not standard JSON, so the scene has to be read with comments
    // allowed. HitGirlHand sits among the children of World to show that nested objects count as
    // targets, and the two clocks carry one event of the day table and one of the common table.
    files["Scenes/MainScene.json"] =
        "// rooms with tappable objects and a world to draw on\n"
        "{ \"objects\": [ { \"name\": \"Clock\", \"components\": [ { \"type\": \"RoomEvent\", \"eventId\": \"dining_clock\" } ] },\n"
        "  { \"name\": \"Clock2\", \"components\": [ { \"type\": \"RoomEvent\", \"eventId\": \"clock\" } ] },\n"
        "  { \"name\": \"World\", \"children\": [ { \"name\": \"HitGirlHand\" } ] } ] }\n";
    return files;
}

class ContentReferencesTest : public ::testing::Test {
protected:
    // Lints the pack; the lines it printed, without the folder.
    std::vector<std::string> lint(const std::map<std::string, std::string>& files) {
        // A new folder for each call, so a file erased from the map cannot be left over from an
        // earlier case.
        ScratchDir dir;
        for (const auto& [relative, text] : files) {
            const std::filesystem::path file = dir / relative;
            std::filesystem::create_directories(file.parent_path());
            // Binary mode keeps the line ends as written. The unnamed stream closes at the end of
            // the statement, so the text is on disk before the tool reads it.
            std::ofstream(file, std::ios::binary) << text;
        }
        std::ostringstream out, err;
        // The arguments start at the command, without a program name.
        exitCode = content::runContentTool({"lint", dir.path().string()}, out, err);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        const std::string root = dir.path().generic_string() + "/";
        // A line that does not start with the folder is kept whole, so unexpected output still
        // shows up in the comparison.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.starts_with(root) ? line.substr(root.size()) : line);
        return lines;
    }
    // Neither status that the tests expect, so a check made before lint() has run fails.
    int exitCode = -1;
};

TEST_F(ContentReferencesTest, AStoryWhoseNamesAllLeadSomewherePasses) {
    EXPECT_EQ(lint(cleanPack()), std::vector<std::string>{});
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ContentReferencesTest, EachBrokenNameIsReportedWhereItIsWritten) {
    const std::string s = "Scenario_english/";
    struct Case {
        std::string file;
        std::string text;  // replaces the file; empty removes it
        // The whole line, with the path relative to the pack folder.
        std::string expected;
    };
    const Case cases[] = {
        {kCut, kCutHeader + "event,noSuchEvent,,,,,\n", kCut + ":2:7: no event noSuchEvent with 0 parameter(s)"},
        {kCut, kCutHeader + "event,saveDay,,,,,\n", kCut + ":2:7: no event saveDay with 0 parameter(s)"},
        {kCut, kCutHeader + "event,reloadMainScene,a,b,,,\n",
         kCut + ":2:7: no event reloadMainScene with 2 parameter(s)"},
        {kCut, kCutHeader + "event,saveDay,3,,,,\n", kCut + ":2:15: no day card Textures/Day/r01_d03"},
        {kCut, kCutHeader + "event,goDeadScene,dead_y,,,,\n", kCut + ":2:19: no dead end dead_y"},
        {kCut, kCutHeader + "event,showItemDetail,pear,,,,\n", kCut + ":2:22: no item pear"},
        {kCut, kCutHeader + "event,targetCurrentItem,pear,HitGirlHand,,,\n", kCut + ":2:25: no item pear"},
        {kCut, kCutHeader + "event,targetCurrentItem,apple,HitNowhere,,,\n",
         kCut + ":2:31: no scene object HitNowhere to target"},
        {kCut, kCutHeader + "event,hideRoomEvent,nowhere,,,,\n", kCut + ":2:21: no room object carries event nowhere"},
        {kCut, kCutHeader + "bgm,nope,,,,,\n", kCut + ":2:5: no music Audio/BGM/nope"},
        {kCut, kCutHeader + "se,nope,,,,,\n", kCut + ":2:4: no sound Audio/SE/nope"},
        {kCut, kCutHeader + "image,nope,,,,,\n", kCut + ":2:7: no story image Textures/Story/nope"},
        {kCut, kCutHeader + "pause,soon,,,,,\n", kCut + ":2:7: a pause needs whole milliseconds, found \"soon\""},
        {kCut, kCutHeader + "if,FLAG:x,gone,,,,\n", kCut + ":2:11: no cut list Cut/d01/r01/event/gone"},
        {kCut, kCutHeader + "if,ITEM_NOT:pear,open,,,,\n", kCut + ":2:4: no item pear"},
        {kCut, kCutHeader + "if,MOOD:x,open,,,,\n",
         kCut + ":2:4: unknown branch \"MOOD:x\", expected ITEM_NOT, FLAG, STATE or DRAWFLAG"},
        {kCut, kCutHeader + "speak,hi,,,,,\n", kCut + ":2:1: unknown cut type \"speak\""},
        {s + "Scenario/s1.csv", "h\ns01,t,nolist,0,1,0,1,0\n",
         s + "Scenario/s1.csv:2:7: no cut list Cut/d01/r01/cut/nolist"},
        {s + "index.csv", "h\nd1,1,1,Day,s2\n", s + "index.csv:2:12: no scenario list Scenario/s2"},
        {s + "picture.csv", "h\n1,1,2,t,d,track\n",
         s + "Scenario/s1.csv:2:15: no picture row for day 1, round 1, drawing 1"},
        {s + "picture.csv", "h\n1,1,1,t,d,gone\n", s + "picture.csv:2:11: no music Audio/BGM/gone"},
        {s + "Cut/d01/r01/draw/cut_draw01.csv", "",
         s + "Scenario/s1.csv:2:15: no cut list Cut/d01/r01/draw/cut_draw01"},
        {kReactions, "", s + "Scenario/s1.csv:2:15: no reaction table Cut/d01/r01/reaction/m01/reaction"},
        {kReactions, kReactionHeader + "r1,,,,pear,red,HitGirlHand,,,r_red\n", kReactions + ":2:7: no item pear"},
        {kReactions, kReactionHeader + "r1,,,,apple,red,HitNowhere,,,r_red\n",
         kReactions + ":2:17: no scene object HitNowhere to draw onto"},
        {kReactions, kReactionHeader + "r1,,,,REGIST_LAST_ITEM,red,HitGirlHand,,,r_gone\n",
         kReactions + ":2:42: no cut list Cut/d01/r01/reaction/m01/r_gone"},
        {kEvents, kEventHeader + "nowhere,,s01,,apple,,ev_clock,,\n",
         kEvents + ":2:1: no room object carries event nowhere"},
        {kEvents, kEventHeader + "dining_clock,,s09,,apple,,ev_clock,,\n",
         kEvents + ":2:15: no scenario s09 on this day"},
        {kEvents, kEventHeader + "dining_clock,,s01,,apple:fig,,ev_clock,,\n", kEvents + ":2:20: no item fig"},
        {kEvents, kEventHeader + "dining_clock,,s01,,apple,,ev_gone,,\n",
         kEvents + ":2:27: no cut list Cut/d01/r01/event/ev_gone"},
        {s + "Cut/common/event/ev_c.csv", "", s + "Cut/common/event/event.csv:2:12: no cut list Cut/common/event/ev_c"},
        {s + "Cut/common/cut/cut_common_dead.csv", "",
         s + "Cut/common/cut/cut_common_dead.csv:1:1: missing: the game plays this cut list"},
        {"Textures/Item/apple_dessan.svg", "", s + "item.csv:2:13: no image Textures/Item/apple_dessan for item apple"},
        {"Templates/Items/ItemApple.json", "",
         s + "item.csv:2:34: no template Templates/Items/ItemApple for item apple"},
        {"Textures/Dead/dead_x.svg", "", s + "dead.csv:2:1: no image Textures/Dead/dead_x for this dead end"},
        {kMemory, kMemoryHeader + "m1,0,0,d,n,A dream.,,,nightmare,track,\n",
         kMemory + ":2:23: no picture Textures/Wiki/nightmare"},
        {kMemory, kMemoryHeader + "m1,0,0,d,n,A dream.,,,dream,hum,\n", kMemory + ":2:29: no music Audio/BGM/hum"},
    };
    for (const Case& c : cases) {
        // A fresh pack for each case, so that edits do not add up.
        std::map<std::string, std::string> files = cleanPack();
        if (c.text.empty())
            files.erase(c.file);
        else
            files[c.file] = c.text;
        // Comparing the whole vector also catches a second line that follows from the same broken
        // name.
        EXPECT_EQ(lint(files), std::vector<std::string>{c.expected}) << c.file << " with " << c.text;
        EXPECT_EQ(exitCode, 1);
    }
}

TEST_F(ContentReferencesTest, WithoutAMainSceneRoomObjectsAndDropSpotsAreNotChecked) {
    std::map<std::string, std::string> files = cleanPack();
    files.erase("Scenes/MainScene.json");
    // The same row is an error in the cases above. With no scene to search, neither it nor the
    // HitGirlHand targets in the cut list and the reaction table may be reported.
    files[kEvents] = kEventHeader + "nowhere,,s01,,apple,,ev_clock,,\n";
    EXPECT_EQ(lint(files), std::vector<std::string>{});
}

}  // namespace
}  // namespace corvane
