// Script parsing and running against a scripted host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/corvane/script/ScriptRunner.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane::script {
namespace {

TEST(ScriptParseTest, AcceptsEveryCommandAndCondition) {
    const char* text = R"(# a comment line
wait 2.5
tap 320 568   # trailing comment
press Canvas/Panel/ButtonNext
tapobject Easel
drag apple GirlHand
until scene "MainScene" 10
expect text MsgText "Hello, \"you\""
expect active Header
expect pref CORVANE_KEY_DAY 1
expect life 3
expect drawing Watching
expect log "girl_text:Hi"
expect log row Cut/d01/r01/cut/cut_d01_02 5
expect text MsgText row Cut/d01/r01/cut/cut_d01_02 5
expect text LoadButton/Label key TITLE_LOAD_INIT
expect state day1.state.json
until colour red 3
screenshot out.png
state out.json
chapter 1 2
key Return
)";
    auto parsed = parse(text);
    // The streamed std::get runs only when the assertion fails. On success the variant holds
    // commands, and asking it for a ParseError would throw.
    ASSERT_TRUE(std::holds_alternative<std::vector<Command>>(parsed)) << std::get<ParseError>(parsed).message;
    auto& cmds = std::get<std::vector<Command>>(parsed);
    // The text has 22 lines; the opening comment line yields no command, which leaves 21.
    ASSERT_EQ(cmds.size(), 21u);
    EXPECT_EQ(cmds[0].line, 2);
    EXPECT_DOUBLE_EQ(cmds[0].seconds, 2.5);
    // Arguments stay strings after parsing, and the trailing comment is not among them.
    EXPECT_EQ(cmds[1].args, (std::vector<std::string>{"320", "568"}));
    EXPECT_EQ(cmds[5].condition->verb, "scene");
    // The quotes around MainScene are gone, and the closing 10 is not an argument of the
    // condition: it becomes the command's timeout in seconds.
    EXPECT_EQ(cmds[5].condition->args, (std::vector<std::string>{"MainScene"}));
    EXPECT_DOUBLE_EQ(cmds[5].seconds, 10);
    // A quoted text is one argument even with a space inside, and a backslash before a quote keeps
    // that quote in the text.
    EXPECT_EQ(cmds[6].condition->args, (std::vector<std::string>{"MsgText", "Hello, \"you\""}));
    // The row form is not looked up while parsing. The word row stays as the first argument,
    // followed by the list and the row number still as text.
    EXPECT_EQ(cmds[12].condition->args, (std::vector<std::string>{"row", "Cut/d01/r01/cut/cut_d01_02", "5"}));
    EXPECT_EQ(cmds[20].args, (std::vector<std::string>{"Return"}));
}

TEST(ScriptParseTest, ReportsTheLineOfEachMistake) {
    struct Case {
        const char* text;
        int line;
        const char* fragment;
    };
    // Several cases are near misses of accepted forms. A key reference works for expect text but
    // is refused for expect log, rows start at 1 so row 0 fails, and chapter wants whole numbers,
    // so "1 2.5" fails although the argument count is right.
    const Case cases[] = {
        {"wait 1\njump 3", 2, "unknown command \"jump\""},
        {"wait soon", 1, "wait expects seconds"},
        {"\n\ntap 1", 3, "wrong number of arguments"},
        {"until scene Title", 1, "timeout"},
        {"expect hue red", 1, "unknown condition"},
        {"expect text A", 1, "takes 2"},
        {"expect log \"open", 1, "unterminated quote"},
        {"expect log row Cut/x 0", 1, "a row number from 1"},
        {"expect log row Cut/x", 1, "expected \"...\" or row LIST N"},
        {"expect log key TITLE_LOAD_INIT", 1, "expected \"...\" or row LIST N"},
        {"expect text A line Cut/x 2", 1, "row LIST N or key KEY"},
        {"expect state a.json b.json", 1, "takes 1"},
        {"chapter 1", 1, "wrong number of arguments"},
        {"chapter one 2", 1, "chapter expects a day and a round"},
        {"chapter 1 2.5", 1, "chapter expects a day and a round"},
        {"key Enter", 1, "key expects Space, Return, Escape"},
        {"key", 1, "wrong number of arguments"},
    };
    for (const Case& c : cases) {
        auto parsed = parse(c.text);
        ASSERT_TRUE(std::holds_alternative<ParseError>(parsed)) << c.text;
        auto& e = std::get<ParseError>(parsed);
        EXPECT_EQ(e.line, c.line) << c.text;
        // Only a fragment has to occur in the message, so the wording around it can change without
        // breaking the case.
        EXPECT_NE(e.message.find(c.fragment), std::string::npos) << e.message;
    }
}

// A host whose only state is a clock and a flag that turns true at a set time.
class ClockHost : public ScriptHost {
public:
    // The host's clock: it rises by one for each stepFrame, and at 60 frames a second 30 frames
    // are half a second.
    int frames = 0;
    int readyAtFrame = 30;
    // Verbs of the actions that succeeded, in order and without their arguments. A press on
    // "Missing" leaves no entry.
    std::vector<std::string> actions;

    void stepFrame() override { ++frames; }
    double frameDuration() const override { return 1.0 / 60.0; }
    std::string tap(double x, double y) override { return record("tap"); }
    // The returned string is the error: empty means success, anything else makes the runner fail
    // the line with that text.
    std::string press(const std::string& name) override {
        return name == "Missing" ? "no such button" : record("press");
    }
    std::string tapObject(const std::string&) override { return record("tapobject"); }
    std::string drag(const std::string&, const std::string&) override { return record("drag"); }
    std::string key(const std::string&) override { return record("key"); }
    std::string screenshot(const std::string&) override { return record("screenshot"); }
    std::string writeState(const std::string&) override { return record("state"); }
    std::string chapter(int, int) override { return record("chapter"); }
    std::string setPref(const std::string&, const std::string&) override { return record("setpref"); }
    // `seen` is filled whether or not the condition holds, because the runner quotes it in a
    // failure such as "expectation failed (frame 0)". The scene name is not compared; only the
    // verb and the frame count decide.
    bool holds(const Condition& c, std::string& seen) override {
        seen = "frame " + std::to_string(frames);
        return c.verb == "scene" && frames >= readyAtFrame;
    }

private:
    // Returns the empty string, which the runner takes as success.
    std::string record(const char* what) {
        actions.push_back(what);
        return {};
    }
};

// The text must parse: std::get throws on a ParseError, so a typo in a test script ends that test
// with an exception.
RunResult runText(const char* text, ClockHost& host) {
    auto parsed = parse(text);
    return run(std::get<std::vector<Command>>(parsed), host);
}

TEST(ScriptRunTest, WaitStepsWholeFramesAndUntilStopsAsSoonAsTheConditionHolds) {
    ClockHost host;
    EXPECT_TRUE(runText("wait 0.25\nuntil scene Main 2\npress Go", host).ok);
    // 0.25 s at 60 frames a second is 15 frames. The until then steps another 15 to reach
    // readyAtFrame, well inside its 2 s. An exact 30 shows that no extra frame is stepped once the
    // condition is true.
    EXPECT_EQ(host.frames, 30) << "15 frames of wait, then until stops the frame the condition holds";
    EXPECT_EQ(host.actions, (std::vector<std::string>{"press"}));
}

TEST(ScriptRunTest, FailureNamesTheLineAndStopsTheScript) {
    struct Case {
        const char* text;
        int line;
        const char* fragment;
    };
    // In the first case 0.1 s and 0.2 s add up to about 18 frames, short of the 30 at which the
    // scene is ready, so the until times out. The last case reports frame 0 because expect checks
    // once and does not step the clock.
    const Case cases[] = {
        {"wait 0.1\nuntil scene Main 0.2\npress Go", 2, "still false after 0.2 s"},
        {"press Missing\nscreenshot a.png", 1, "no such button"},
        {"expect scene Main", 1, "expectation failed (frame 0)"},
    };
    for (const Case& c : cases) {
        // A new host for each case, so frames and actions start from nothing.
        ClockHost host;
        RunResult r = runText(c.text, host);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.line, c.line);
        EXPECT_NE(r.message.find(c.fragment), std::string::npos) << r.message;
        EXPECT_TRUE(host.actions.empty()) << "nothing after the failing line runs";
    }
}

class ScriptLoadTest : public ::testing::Test {
protected:
    // A folder of its own: ctest runs the cases side by side.
    ScratchDir scratch;
    // Must stay below scratch: members are initialised in the order they are declared, and this
    // one reads scratch's path.
    std::filesystem::path dir = scratch.path();
    // Opening an output file does not create its folder, so parts has to exist before a test
    // writes into it.
    void SetUp() override { std::filesystem::create_directories(dir / "parts"); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // load reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(ScriptLoadTest, IncludesAreReadInPlaceAndKeepTheirOwnFileAndLine) {
    write("whole.txt", "wait 1\ninclude parts/a.txt\npress Last\n");
    write("parts/a.txt", "# part a\npress A\ninclude b.txt\n");
    write("parts/b.txt", "press B\n");
    auto loaded = load(dir / "whole.txt");
    ASSERT_TRUE(std::holds_alternative<std::vector<Command>>(loaded)) << std::get<ParseError>(loaded).message;
    const auto& cmds = std::get<std::vector<Command>>(loaded);
    struct Seen {
        std::string verb, file;
        int line;
    };
    const Seen expected[] = {
        {"wait", "whole.txt", 1}, {"press", "a.txt", 2}, {"press", "b.txt", 1}, {"press", "whole.txt", 3}};
    // Has to stop the test on a mismatch, since the loop indexes both lists by the size of one.
    ASSERT_EQ(cmds.size(), std::size(expected));
    for (size_t i = 0; i < cmds.size(); ++i) {
        EXPECT_EQ(cmds[i].verb, expected[i].verb);
        EXPECT_EQ(std::filesystem::path(cmds[i].file).filename(), expected[i].file);
        EXPECT_EQ(cmds[i].line, expected[i].line);
    }
}

TEST_F(ScriptLoadTest, AMissingPartACycleAndAPartsMistakeNameTheirLine) {
    struct Case {
        const char* part;  // what parts/p.txt holds
        const char* file;
        int line;
        const char* fragment;
    };
    const Case cases[] = {
        {"press A\ninclude gone.txt\n", "p.txt", 2, "cannot read \"gone.txt\""},
        {"press A\ninclude ../top.txt\n", "p.txt", 2, "includes itself"},
        {"press A\njump 3\n", "p.txt", 2, "unknown command \"jump\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // Writing replaces the previous contents, so each case loads only its own part.
        write("top.txt", "wait 1\ninclude parts/p.txt\n");
        write("parts/p.txt", c.part);
        auto loaded = load(dir / "top.txt");
        ASSERT_TRUE(std::holds_alternative<ParseError>(loaded));
        const ParseError& e = std::get<ParseError>(loaded);
        EXPECT_EQ(std::filesystem::path(e.file).filename(), c.file);
        EXPECT_EQ(e.line, c.line);
        EXPECT_NE(e.message.find(c.fragment), std::string::npos) << e.message;
    }
}

}  // namespace
}  // namespace corvane::script
