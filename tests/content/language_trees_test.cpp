// The language trees check: translated trees with the same files and rows pass whatever their
// texts say; a missing or extra file, and a row missing, added or changed in one language, are each
// reported once, at the line of the translation where it belongs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/corvane-content/LanguageTrees.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

const std::string kIndex = "index.csv";
const std::string kCut = "Cut/d01/r01/cut/cut01.csv";
const std::string kSound = "sound.csv";

class LanguageTreesTest : public ::testing::Test {
protected:
    void write(const std::string& relative, std::string_view text) {
        const std::filesystem::path file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // One story in the words of `lang`: three days, a cut list of texts and events, two tracks.
    void writeTree(const std::string& folder, const std::string& words) {
        write(folder + kIndex, "id,day,round,title,scenarioId\nd0,0,1," + words + ",s0\nd1,1,1," + words +
                                   ",s1\nd2,2,1," + words + ",s2\n");
        write(folder + kCut, "type,val01,val02,val03,skipStop,auto,memo\nevent,initRoom,,,,1,\nplayer_text," + words +
                                 ",obj,,,,\ngirl_text," + words + ",,,,,\nevent,saveDay,2,,,1,\n");
        write(folder + kSound, "title,jp,org,sketch,bgm\n" + words + ",a,b,c,bgm_one\n" + words + ",a,b,c,bgm_two\n");
    }
    std::vector<std::string> check() {
        std::vector<std::string> errors;
        content::checkLanguageTrees(dir.path(), errors);
        return errors;
    }
    std::string at(const std::string& folder, const std::string& file) const {
        return (dir / folder / file).generic_string();
    }

    ScratchDir dir;
};

TEST_F(LanguageTreesTest, TranslatedTreesWithTheSameRowsPass) {
    writeTree("Scenario_english/", "Morning");
    writeTree("Scenario/", "朝");
    writeTree("Scenario_korea/", "아침");
    EXPECT_EQ(check(), std::vector<std::string>{});
}

TEST_F(LanguageTreesTest, EachDifferenceIsReportedWhereItBelongs) {
    writeTree("Scenario_english/", "Morning");
    writeTree("Scenario/", "朝");
    writeTree("Scenario_russian/", "Утро");
    // Japanese: day 1 left out of the index, and an event renamed in the cut list.
    write("Scenario/" + kIndex, "id,day,round,title,scenarioId\nd0,0,1,朝,s0\nd2,2,1,朝,s2\n");
    write("Scenario/" + kCut,
          "type,val01,val02,val03,skipStop,auto,memo\nevent,initRoom,,,,1,\nplayer_text,朝,obj,,,,\ngirl_text,朝,,,,,\n"
          "event,saveDays,2,,,1,\n");
    // Russian: a table of its own, no cut list, and a third track.
    write("Scenario_russian/extra.csv", "h\nx\n");
    std::filesystem::remove(dir / "Scenario_russian" / kCut);
    write("Scenario_russian/" + kSound,
          "title,jp,org,sketch,bgm\nУтро,a,b,c,bgm_one\nУтро,a,b,c,bgm_two\nУтро,a,b,c,bgm_three\n");

    const std::string english = "Scenario_english";
    EXPECT_EQ(check(), (std::vector<std::string>{
                           at("Scenario", kCut) + ":5:1: row \"event,saveDays\" where " + at(english, kCut) +
                               ":5 has row \"event,saveDay\"",
                           at("Scenario", kIndex) + ":3:1: missing row \"d1\" (" + at(english, kIndex) + ":3)",
                           at("Scenario_russian", kCut) + ":1:1: missing: Scenario_english has it",
                           at("Scenario_russian", "extra.csv") + ":1:1: not in Scenario_english",
                           at("Scenario_russian", kSound) + ":4:1: row \"bgm_three\" is not in " + at(english, kSound),
                       }));
}

TEST_F(LanguageTreesTest, RowsMissingAtTheEndOrFromAnEmptyTableAreReportedAfterItsLastLine) {
    writeTree("Scenario_english/", "Morning");
    writeTree("Scenario_korea/", "아침");
    write("Scenario_korea/" + kSound, "title,jp,org,sketch,bgm\n");
    write("Scenario_korea/" + kIndex, "id,day,round,title,scenarioId\nd0,0,1,아침,s0\nd1,1,1,아침,s1\n");
    const std::string english = "Scenario_english";
    EXPECT_EQ(check(),
              (std::vector<std::string>{
                  at("Scenario_korea", kIndex) + ":4:1: missing row \"d2\" (" + at(english, kIndex) + ":4)",
                  at("Scenario_korea", kSound) + ":2:1: missing row \"bgm_one\" (" + at(english, kSound) + ":2)",
                  at("Scenario_korea", kSound) + ":2:1: missing row \"bgm_two\" (" + at(english, kSound) + ":3)",
              }));
}

}  // namespace
}  // namespace corvane
