// The content tool: lint over a small content pack with one error of each kind, and dump of every
// table kind as JSON with the records' field names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/corvane-content/ContentTool.hpp"
#include "game/lang/LangUtils.hpp"
#include "tiny_media.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

using nlohmann::json;

// Writes small packs or single tables into a scratch folder, runs the tool on them in process and
// compares what it prints. Tests call write() first, then run(), which returns the exit status and
// leaves the output in out and err until the next run. Lint tests compare the lines from
// outLines() in full and in order, while dump tests parse out as JSON. The statuses expected are 0
// for success, 1 for data errors and 2 for bad arguments. GoogleTest builds a new fixture for each
// test, so no files or output carry over between tests.
class ContentToolTest : public ::testing::Test {
protected:
    // Creates the parent folders first, because opening a stream does not. Writing to the same
    // path again replaces the text, which the language key test uses to swap in its own
    // english.tsv.
    void write(const std::string& relative, std::string_view text) {
        const std::filesystem::path file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Language files with every key, for each offered language.
    void writeLanguageFiles() {
        // One line per key, in the order of KEY_NAMES; the line numbers expected by the key test
        // follow from that order.
        std::string text;
        for (std::string_view key : LangUtils::KEY_NAMES) text += std::string(key) + "\tx\n";
        for (const char* lang : {"japanese", "english", "russian", "korea"})
            write(std::string("Lang/Common/") + lang + ".tsv", text);
    }
    int run(const std::vector<std::string>& args) {
        // Drops the text of the previous run. Without it a second dump would leave two JSON
        // documents in one string, and parsing would fail.
        out.str("");
        err.str("");
        return content::runContentTool(args, out, err);
    }
    // Reads a copy of the text, so out stays available to the test. The newline at the end does
    // not add an empty last line.
    std::vector<std::string> outLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    ScratchDir dir;
    std::ostringstream out, err;
};

TEST_F(ContentToolTest, LintReportsEveryDataErrorOfEveryLanguageFolder) {
    // Complete language files keep the key check silent, so that only table errors remain.
    writeLanguageFiles();
    const std::string items = "id,name,img,org,conv,p1,s1,p2,s2,tpl,hit,nohit,def,cost,order,bi,bm,detail\n";
    write("Scenario_english/index.csv", "id,day,round,title,scenario\nd1,1,1,Day 1,s1\nd2,x,1,Day 2,s2\n");
    // The second row stops after six of eight fields. The error points just past its end: the row
    // is 17 characters long, so column 18.
    write("Scenario_english/Scenario/s1.csv", "h\ns01,t,cut01,0,0,0,1,0\ns02,t,cut02,0,0,0\n");
    // The eighth field is a continue condition and needs a hyphen. A bare 2 is wrong, while the
    // dump tests below accept "2-".
    write("Scenario_english/Cut/d01/r01/cut/cut01.csv", "h\nplayer_text,Hi,,,,,,2\nse,a,,,,,\n");
    write("Scenario_english/Cut/d01/r01/event/event.csv", "h\nclock,,,,,,cut_clock,,\n");
    // Row 1 has a flag without a colon and row 2 an unknown colour. Row 3 is there to pass:
    // REGIST_COLOR is accepted in the colour column.
    write("Scenario_english/Cut/d01/r01/reaction/m01/reaction.csv",
          "h\n1,,normal,happy,,red,,,,cut\n2,,normal,,,pink,,,,cut\n3,,normal,,,REGIST_COLOR,,,,cut\n");
    write("Scenario_english/Cut/d01/r01/reaction/m01/cut_glad.csv", "h\nse,a,,,,,\n");
    // Apple converts red twice, pear has the half pair blue, and fig has the palette name Red,
    // which fails because colour ids are case sensitive. Pear has the same wrong palette but gets
    // one line only, as the check of a row ends at its first error. Errors point at the start of
    // the field, not at the bad part: for pear column 18, where red:grey begins.
    write("Scenario_english/item.csv", items + "apple,Apple,apple,0,red:gray red:clear,red,1,red,1,T,,,D,1,0,,,d\n" +
                                           "pear,Pear,pear,0,red:grey blue,red-Red,1,red,1,T,,,D,1,0,,,d\n" +
                                           "fig,Fig,fig,0,red:gray,red-Red--,1,sky,1,T,,,D,1,0,,,d\n");
    write("Scenario_english/dead.csv", "id,no,round,day,title,hint,explain\ndead_common,0,0,0,t,h\n");
    // A name that matches no table kind. Its content is not checked, only counted in the summary
    // on err, yet the language trees check still wants it in each folder.
    write("Scenario_english/notes.csv", "not,a,checked,kind\n");
    // Creates a second story folder, and with it the comparison between the trees.
    write("Scenario/picture.csv", "h\n1,1,one,t,d,bgm\n");
    // What the tables name exists: only the format errors above are left to find.
    write("Audio/SE/a.wav", test::kTinyWav);
    write("Scenario_english/Cut/d01/r01/event/cut_clock.csv", "h\nse,a,,,,,\n");
    for (const char* list : {"cut_common_noitem", "cut_no_reaction", "cut_common_dead"})
        write(std::string("Scenario_english/Cut/common/cut/") + list + ".csv", "h\nse,a,,,,,\n");
    // The image field is the bare name; the check adds _dessan.
    for (const char* img : {"apple", "pear", "fig"})
        write(std::string("Textures/Item/") + img + "_dessan.svg", test::kTinySvg);
    write("Templates/Items/T.json", R"({ "name": "T" })");

    EXPECT_EQ(run({"lint", dir.path().string()}), 1);
    const std::string root = dir.path().generic_string() + "/";
    // The order is part of the test. Files come in byte order of their paths, so Scenario/ is
    // before Scenario_english/, and Cut and Scenario are before dead.csv. The lines of the
    // language trees check follow after all of these.
    std::vector<std::string> expected{
        root + "Scenario/picture.csv:2:5: drawMode: expected an integer, found \"one\"",
        root +
            "Scenario_english/Cut/d01/r01/cut/cut01.csv:2:21: continue condition: expected "
            "minimum-maximum, found \"2\"",
        root +
            "Scenario_english/Cut/d01/r01/reaction/m01/reaction.csv:2:11: "
            "conditionflagList: expected a flag name:value, found \"happy\"",
        root +
            "Scenario_english/Cut/d01/r01/reaction/m01/reaction.csv:3:13: colorId: unknown "
            "colour id \"pink\"",
        root + "Scenario_english/Scenario/s1.csv:3:18: expected at least 8 fields, found 6",
        root + "Scenario_english/dead.csv:2:22: expected at least 7 fields, found 6",
        root + "Scenario_english/index.csv:3:4: day: expected an integer, found \"x\"",
        root + "Scenario_english/item.csv:2:21: colorConvert: colour \"red\" given twice",
        root +
            "Scenario_english/item.csv:3:18: colorConvert: expected a colour pair "
            "chosen:shown, found \"blue\"",
        root + "Scenario_english/item.csv:4:24: palette01: unknown colour id \"Red\"",
    };
    // The Japanese folder holds that one table only, and the language trees check says so.
    for (const char* file :
         {"Cut/common/cut/cut_common_dead.csv", "Cut/common/cut/cut_common_noitem.csv",
          "Cut/common/cut/cut_no_reaction.csv", "Cut/d01/r01/cut/cut01.csv", "Cut/d01/r01/event/cut_clock.csv",
          "Cut/d01/r01/event/event.csv", "Cut/d01/r01/reaction/m01/cut_glad.csv",
          "Cut/d01/r01/reaction/m01/reaction.csv", "Scenario/s1.csv", "dead.csv", "index.csv", "item.csv", "notes.csv"})
        expected.push_back(root + "Scenario/" + file + ":1:1: missing: Scenario_english has it");
    // Comes last because missing and extra files share one order by name, and picture.csv sorts
    // after notes.csv.
    expected.push_back(root + "Scenario/picture.csv:1:1: not in Scenario_english");
    EXPECT_EQ(outLines(), expected);
    // The summary goes to err, so out holds nothing but error lines.
    EXPECT_NE(err.str().find("(1 tables of other kinds not checked)"), std::string::npos) << err.str();
}

TEST_F(ContentToolTest, LintChecksTheKeysOfTheLanguageFiles) {
    writeLanguageFiles();
    std::string english;
    // Leaves out one key, so that the file has one missing and, with the line added below, one
    // given twice.
    for (std::string_view key : LangUtils::KEY_NAMES)
        if (key != "SPLASH_MSG") english += std::string(key) + "\tx\n";
    write("Lang/Common/english.tsv", "// texts\n" + english + "TITLE_BTN_OPTION\tagain\n");
    // Has to come after writeLanguageFiles(), which would create the file again.
    std::filesystem::remove(dir / "Lang/Common/korea.tsv");

    EXPECT_EQ(run({"lint", dir.path().string()}), 1);
    const std::string lang = dir.path().generic_string() + "/Lang/Common/";
    EXPECT_EQ(outLines(), (std::vector<std::string>{
                              // after the comment line and every key but one
                              lang + "english.tsv:" + std::to_string(LangUtils::KEY_NAMES.size() + 1) +
                                  ":1: key TITLE_BTN_OPTION given twice (first on line 11)",
                              lang + "english.tsv:1:1: key SPLASH_MSG missing",
                              lang + "korea.tsv:1:1: missing: every offered language needs its language file",
                          }));
}

TEST_F(ContentToolTest, LintPassesACleanPack) {
    writeLanguageFiles();
    write("Scenario_korea/index.csv", "h\nd1,1,1,첫째 날,s1\n");
    // Draw is 0, so no picture row, drawing list or reaction table is needed.
    write("Scenario_korea/Scenario/s1.csv", "h\ns01,t,cut01,0,0,0,1,0\n");
    for (const char* list : {"d01/r01/cut/cut01", "common/cut/cut_common_noitem", "common/cut/cut_no_reaction",
                             "common/cut/cut_common_dead"})
        write(std::string("Scenario_korea/Cut/") + list + ".csv", "h\nplayer_text,안녕,,,,,\n");
    EXPECT_EQ(run({"lint", dir.path().string()}), 0) << out.str();
    EXPECT_EQ(out.str(), "");
    // The six tables are the index, the scenario list and the four cut lists. A pack with a single
    // story folder has nothing to be compared with, so no missing file is reported.
    EXPECT_NE(err.str().find("6 tables, 4 language files checked; 0 errors"), std::string::npos) << err.str();
}

TEST_F(ContentToolTest, DumpPrintsEveryRecordWithItsFieldNames) {
    // The file name matters as well as the kind: the event case lies under Cut/common, which is
    // what sets commonFlg.
    struct Case {
        std::string kind, file, text;
        json first;
    };
    // Each text has a header line and one row, with values that show the conversions: <MP_COMMA>
    // becomes a comma, a written \n a line break, and "2-" the range 2 to 9999. Some number fields
    // are lenient: the x given as mode of the memory and as life cost of the item reads as 0,
    // where the same x as a day is an error. The item record also has fields without a column of
    // their own, such as hitList, made from "h:s", and mainPallete.
    const std::vector<Case> cases = {
        {"index",
         "index.csv",
         "h\nd1, 1,2,A<MP_COMMA>B,s1\n",
         {{"id", "d1"}, {"day", 1}, {"round", 2}, {"title", "A,B"}, {"scenarioId", "s1"}}},
        {"scenario",
         "s.csv",
         "h\ns1,T,c1,1,2,3,1,4\n",
         {{"scenarioId", "s1"},
          {"title", "T"},
          {"cutId", "c1"},
          {"wiki", 1},
          {"draw", 2},
          {"color", 3},
          {"move", 1},
          {"progress", 4}}},
        {"picture",
         "picture.csv",
         "h\n1,2,3,T,a\\nb,bgm\n",
         {{"day", 1}, {"round", 2}, {"drawMode", 3}, {"title", "T"}, {"detail", "a\nb"}, {"bgm", "bgm"}}},
        {"memory",
         "m.csv",
         "h\nm1,x,2,d,Buyer,a b,center,bure,i,b,e\n",
         {{"id", "m1"},
          {"mode", 0},
          {"pl", 2},
          {"date", "d"},
          {"name", "Buyer"},
          {"text", "a b"},
          {"textLayout", "center"},
          {"effect", "bure"},
          {"image", "i"},
          {"bgm", "b"},
          {"eventId", "e"}}},
        {"cut",
         "c.csv",
         "h\nplayer_text,a\\nb,c,d,e,1,m,2-\n",
         {{"type", "player_text"},
          {"val01", "a\nb"},
          {"val02", "c"},
          {"val03", "d"},
          {"skipStop", "e"},
          {"auto", "1"},
          {"memo", "m"},
          {"conNumMin", 2},
          {"conNumMax", 9999}}},
        {"event",
         "Cut/common/event/event.csv",
         "h\nclock,2,s1,f1:f2,i1,del,cut,f3,m\n",
         {{"eventId", "clock"},
          {"round", 2},
          {"eventStep", "s1"},
          {"refFlagList", {"f1", "f2"}},
          {"refItemList", {"i1"}},
          {"display", false},
          {"cutId", "cut"},
          {"setFlagList", {"f3"}},
          {"memo", "m"},
          {"commonFlg", true}}},
        {"reaction",
         "reaction.csv",
         "h\n1,,s,a:1 b:,apple,red,hit,s2,c:x,cut\n",
         {{"state", "s"},
          {"conditionflagList", {{{"name", "a"}, {"val", "1"}}, {{"name", "b"}, {"val", ""}}}},
          {"triggerItemId", "apple"},
          {"colorId", "red"},
          {"positionId", "hit"},
          {"resultState", "s2"},
          {"resultflagList", {{{"name", "c"}, {"val", "x"}}}},
          {"cutId", "cut"}}},
        {"item",
         "item.csv",
         "h\napple,Apple,img,1,red:gray,red-blue,1.5,sky,0.1,T,h:s,a_b,D,x,3,bi,bm,det\n",
         {{"id", "apple"},
          {"name", "Apple"},
          {"img", "img"},
          {"orgColor", "1"},
          {"colorConvert", {{"red", "gray"}}},
          {"palette01", {"red", "blue"}},
          {"speed01", 1.5},
          {"palette02", {"sky"}},
          {"speed02", 0.1},
          {"pictureTemplate", "T"},
          {"hitCondition", "h:s"},
          {"noHitList", {"a", "b"}},
          {"defaultObjName", "D"},
          {"lifeCost", 0},
          {"order", 3},
          {"beforeItem", "bi"},
          {"beforeMsg", "bm"},
          {"detail", "det"},
          {"hitList", {{{"hitName", "h"}, {"spriteName", "s"}}}},
          {"mainPallete", {"red", "blue"}},
          {"mainSpeed", 0}}},
        {"dead",
         "dead.csv",
         "h\nd1,1,2,3,T,H,E\n",
         {{"id", "d1"}, {"no", "1"}, {"round", 2}, {"day", 3}, {"title", "T"}, {"hint", "H"}, {"explain", "E"}}},
    };
    for (const Case& c : cases) {
        // The part after the first line break is the row, so "h\nrow\n" becomes "h\nrow\nrow\n".
        write(c.file, c.text + c.text.substr(c.text.find('\n') + 1));  // the row twice
        // Stops the test on failure, since the output would then be no JSON to parse.
        ASSERT_EQ(run({"dump", c.kind, (dir / c.file).string()}), 0) << c.kind << ": " << out.str() << err.str();
        const json records = json::parse(out.str());
        ASSERT_EQ(records.size(), 2u) << c.kind;
        // Compares the whole object, so an additional, missing or renamed field fails too.
        EXPECT_EQ(records[0], c.first) << c.kind << "\n" << records[0].dump();
    }
}

TEST_F(ContentToolTest, DumpKeepsCutsOfEveryContinueCountAndLaysOutMemoryByLanguage) {
    // Conditions that do not overlap, 0 to 0 and 5 upwards, so no single count meets both. The
    // dump must not filter by count and prints both rows.
    write("c.csv", "h\nse,a,,,,,,0-0\nse,b,,,,,,5-\n");
    ASSERT_EQ(run({"dump", "cut", (dir / "c.csv").string()}), 0);
    EXPECT_EQ(json::parse(out.str()).size(), 2u);

    write("m.csv", "h\nm,0,0,d,n,a b,,,,,\n");
    ASSERT_EQ(run({"dump", "memory", (dir / "m.csv").string(), "--lang", "japanese"}), 0);
    // For Japanese the space turns into a no-break space, U+00A0.
    EXPECT_EQ(json::parse(out.str())[0]["text"], "a\u00a0b");
    ASSERT_EQ(run({"dump", "memory", (dir / "m.csv").string()}), 0);
    EXPECT_EQ(json::parse(out.str())[0]["text"], "a b") << "English by default";
    // The name is written in capitals to show that the option does not depend on case.
    ASSERT_EQ(run({"dump", "memory", (dir / "m.csv").string(), "--lang", "KOREA"}), 0);
    EXPECT_EQ(json::parse(out.str())[0]["text"], "a b") << "Korean wraps at its spaces";
}

TEST_F(ContentToolTest, DumpOnADataErrorPrintsItAndFails) {
    // The first row is valid, but its record must not be printed: out holds the error line alone,
    // with the path as it was passed in.
    write("index.csv", "h\nd1,1,1,t,s\nd2,1,one,t,s\n");
    EXPECT_EQ(run({"dump", "index", (dir / "index.csv").string()}), 1);
    EXPECT_EQ(outLines(), (std::vector<std::string>{(dir / "index.csv").generic_string() +
                                                    ":3:6: round: expected an integer, found \"one\""}));
}

TEST_F(ContentToolTest, BadArgumentsPrintTheUsage) {
    // No command, no table, an unknown kind, an option without its value, an unknown language, one
    // folder too many and an unknown command. The file x.csv is never written, so the arguments
    // have to be rejected before a table is opened.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"dump"},
                                               {"dump", "notes", "x.csv"},
                                               {"dump", "cut", "x.csv", "--lang"},
                                               {"dump", "cut", "x.csv", "--lang", "klingon"},
                                               {"lint", "a", "b"},
                                               {"frobnicate"}}) {
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.str().find("usage:"), std::string::npos);
    }
}

}  // namespace
}  // namespace corvane
