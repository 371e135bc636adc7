// The lint on broken copies of the shipped pack: each case changes one file the way an author might
// break it, and the lint must report it at the file and line where the game would trip on it. The
// pack is copied once; each case puts its file back when it is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/corvane-content/ContentTool.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Runs the content lint over a scratch copy of the shipped pack, once unbroken to record a
// baseline and then once per table row. For each row expectReported passes one file's text through
// a Change, writes it, lints the whole pack and writes the old text back before judging the
// output. Lines already in the baseline are ignored, so what the lint says about the unbroken pack
// can't satisfy a case. All cases share the one copy, so each relies on the one before it having
// restored its file.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the lint
// reads it. Binary mode, as in readAll, keeps the bytes and line endings, so a file put back is
// identical to the one read.
void writeAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

int lineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

using Change = std::function<std::string(const std::string&)>;

// The first `from` becomes `to`.
Change replace(std::string from, std::string to) {
    // Captured by value, because the Change outlives these parameters in the table of cases.
    return [from, to](const std::string& text) {
        std::string out = text;
        const std::size_t at = out.find(from);
        // If `from` is absent the text comes back unchanged, which expectReported turns into a
        // failure. A case therefore can't pass unnoticed once the shipped file no longer holds its
        // words.
        if (at != std::string::npos) out.replace(at, from.size(), to);
        return out;
    };
}

Change headerOnly() {
    // The + 1 keeps the header's newline. With no newline in the text, npos + 1 wraps to 0 and the
    // result is empty.
    return [](const std::string& text) { return text.substr(0, text.find('\n') + 1); };
}

Change whole(std::string text) {
    return [text](const std::string&) { return text; };
}

// A scene whose objects nest 15,000 deep, one object a line from line 2 on.
std::string deepScene() {
    std::string text = "{ \"objects\": [\n";
    for (int i = 0; i < 15000; ++i) text += "{ \"name\": \"N\", \"children\": [\n";
    // Closes as many levels as were opened, so the depth is the text's only fault.
    for (int i = 0; i < 15000; ++i) text += "] }";
    return text + "] }\n";
}

struct Mutation {
    std::string reports;  // what the lint must say, as the case's name
    std::string file;     // the file changed
    Change change;
    // Differs from the changed file when a broken asset is reported at the row or field that names
    // it, such as an image at its line in a table.
    std::string reportedIn;  // where it is reported; empty: the changed file
    std::string anchor;      // the reported line is the first that holds this, after the change
    int line = 0;            // or this line, when there is no anchor
};

class PackMutations : public ::testing::Test {
protected:
    // The scratch directory must exist before pack() is called, and the baseline must be taken
    // before any case changes a file.
    static void SetUpTestSuite() {
        scratch_ = new ScratchDir;
        fs::copy(fs::path(CORVANE_SOURCE_DIR) / "content", pack(), fs::copy_options::recursive);
        baseline_ = new std::vector<std::string>(lint());
    }
    static void TearDownTestSuite() {
        delete baseline_;
        delete scratch_;
    }
    static fs::path pack() { return scratch_->path() / "content"; }

    // Runs the tool in this process and keeps what it prints to out, one entry a line. Text sent
    // to err and the tool's return value play no part in the cases.
    static std::vector<std::string> lint() {
        std::ostringstream out, err;
        content::runContentTool({"lint", pack().string()}, out, err);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The lint's new lines with the mutation applied; the file is put back afterwards.
    void expectReported(const Mutation& m) {
        SCOPED_TRACE(m.reports);
        const fs::path file = pack() / m.file;
        const std::string original = readAll(file);
        const std::string changed = m.change(original);
        // Fails before anything is written, and leaves just this call, so the loop goes on to the
        // next case with the pack intact.
        ASSERT_NE(changed, original) << m.file << " holds nothing the case changes";
        writeAll(file, changed);
        const std::vector<std::string> lines = lint();
        // Restored ahead of the checks below, since a failing ASSERT returns early and would leave
        // the pack broken for later cases.
        writeAll(file, original);

        const std::string reportedIn = m.reportedIn.empty() ? m.file : m.reportedIn;
        // The changed file is already restored on disk, so its line has to be counted in the
        // changed text held in memory.
        const std::string there = reportedIn == m.file ? changed : readAll(pack() / reportedIn);
        int line = m.line;
        if (!m.anchor.empty()) {
            const std::size_t at = there.find(m.anchor);
            ASSERT_NE(at, std::string::npos) << reportedIn << " has no " << m.anchor;
            line = lineOf(there, at);
        }
        const std::string where = (pack() / reportedIn).generic_string() + ":" + std::to_string(line) + ":";
        // A change that adds or removes lines can renumber old messages and make them look new, so
        // one match among the fresh lines is enough.
        std::vector<std::string> fresh;
        for (const std::string& l : lines)
            if (std::find(baseline_->begin(), baseline_->end(), l) == baseline_->end()) fresh.push_back(l);
        const bool found = std::any_of(fresh.begin(), fresh.end(), [&](const std::string& l) {
            return l.starts_with(where) && l.find(m.reports) != std::string::npos;
        });
        std::string seen;
        for (const std::string& l : fresh) seen += "\n  " + l;
        EXPECT_TRUE(found) << "expected at " << where << ": " << m.reports << "\nthe lint said:" << seen;
    }

    static ScratchDir* scratch_;
    static std::vector<std::string>* baseline_;
};

ScratchDir* PackMutations::scratch_ = nullptr;
std::vector<std::string>* PackMutations::baseline_ = nullptr;

const std::string kEnglish = "Scenario_english/";
const std::string kDay1 = kEnglish + "Cut/d01/r01/";

TEST_F(PackMutations, BrokenTablesAreReportedAtTheirLine) {
    const std::vector<Mutation> cases = {
        {"no rows: the index needs a day", kEnglish + "index.csv", headerOnly(), "", "", 1},
        {"no rows: a day needs a scenario", kEnglish + "Scenario/scenario_r01_d01.csv", headerOnly(), "", "", 1},
        {"no rows: a cut list the game plays needs a cut", kDay1 + "cut/cut_d01_01.csv", headerOnly(), "", "", 1},
        {"event saveDay takes a whole number, found \"two\"", kDay1 + "cut/cut_d01_05.csv",
         replace("event,saveDay,2,", "event,saveDay,two,"), "", "event,saveDay,two,"},
        {"event addDamage takes a whole number, found \"2.5\"", kDay1 + "reaction/m01/r_dummy.csv",
         replace("event,addDamage,2,", "event,addDamage,2.5,"), "", "event,addDamage,2.5,"},
        {"not valid UTF-8 (byte 0xC3)", kDay1 + "cut/cut_d01_01.csv", replace("Morning light", "Morning \xC3\x28light"),
         "", "Morning \xC3"},
        {"a balloon position is x_y_z in whole numbers, found \"0_5\"", kDay1 + "reaction/m01/r_apple_back.csv",
         replace("girl_text,Are you teasing me?,,", "girl_text,Are you teasing me?,0_5,"), "", "Are you teasing"},
        {"fields, found 4", kEnglish + "sound.csv",
         replace(
             "01 Music Box on the Sill,\xE7\xAA\x93\xE8\xBE\xBA\xE3\x81\xAE\xE3\x82\xAA\xE3\x83\xAB\xE3\x82\xB4\xE3\x83\xBC\xE3\x83\xAB,",
             "01 Music Box on the Sill,"),
         "", "01 Music Box"},
        {"not valid UTF-8 (byte 0xFF)", "Lang/Common/english.tsv",
         replace("CHAPTER_MSG_TIP\t", "CHAPTER_MSG_TIP\t\xFF"), "", "CHAPTER_MSG_TIP"},
        {"image Textures/Dead/dead_eyes cannot be decoded: its header does not say its size",
         "Textures/Dead/dead_eyes.svg", whole("\x89PNG\r\n\x1a\nnot really a picture"), kEnglish + "dead.csv",
         "dead_eyes,"},
        {"sound Audio/BGM/bgm_corvane_atelier cannot be played: not a RIFF/WAVE file",
         "Audio/BGM/bgm_corvane_atelier.wav", whole("silence"), kDay1 + "cut/cut_d01_05.csv",
         "bgm,bgm_corvane_atelier"},
    };
    for (const Mutation& m : cases) expectReported(m);
}

TEST_F(PackMutations, BrokenScenesTemplatesAndTheManifestAreReportedAtTheirLine) {
    const std::string title = "Scenes/TitleScene.json";
    const std::vector<Mutation> cases = {
        {"malformed JSON: arrays and objects nested deeper than 256 levels", "Scenes/FadeScene.json",
         whole(deepScene()), "", "", 129},
        {"template \"Templates/Front/TapArea\" includes itself", "Templates/Front/TapArea.json",
         replace("\"layer\": 5,", "\"layer\": 5, \"children\": [ { \"template\": \"Templates/Front/TapArea\" } ],"), "",
         "\"children\""},
        {"no template \"Templates/Front/TapAreas\"", title,
         replace("\"Templates/Front/TapArea\"", "\"Templates/Front/TapAreas\""), "", "Templates/Front/TapAreas"},
        {"unknown field \"raycastTargets\"", title, replace("\"raycastTarget\"", "\"raycastTargets\""), "",
         "raycastTargets"},
        {"no image Textures/Title/title_round1", title,
         replace("Textures/Title/title_round01", "Textures/Title/title_round1"), "", "Textures/Title/title_round1"},
        {"image Textures/Title/title_round01 is refused: it declares 60000 × 60000 pixels",
         "Textures/Title/title_round01.svg",
         whole(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="60000" height="60000"><rect width="9" height="9"/></svg>)"),
         title, "Textures/Title/title_round01"},
        {"material Textures/House/RoomLit: ", "Textures/House/RoomLit.json", whole("{\n  \"saturation\": \"none\"\n}"),
         "Scenes/MainScene.json", "Textures/House/RoomLit"},
        {"animator controller Textures/World01/girl_animator: ", "Textures/World01/girl_animator.json", whole("[]"),
         "Templates/Worlds/GirlWorld01.json", "Textures/World01/girl_animator"},
        {"no image Textures/World01/no_such_face", "Textures/World01/girl_animator.json",
         replace("{ \"path\": \"ArmLeft\"",
                 "{ \"path\": \"Head\", \"property\": \"sprite\", \"keys\": [ { \"time\": 0, "
                 "\"value\": \"Textures/World01/no_such_face\" } ] },\n      { \"path\": \"ArmLeft\""),
         "", "no_such_face"},
        {"none of the files of Fonts/SCDream4 is there", "manifest.json",
         replace("nanum/NanumGothic.ttf", "nanum/NoSuchFont.ttf"), "", "\"Fonts/SCDream4\""},
        {"malformed JSON", "manifest.json", whole("{\n  \"Fonts/JKG-M_3\": [\"a.ttf\"\n}\n"), "", "", 3},
    };
    for (const Mutation& m : cases) expectReported(m);
}

}  // namespace
}  // namespace corvane
