// The game's command line.
#include <gtest/gtest.h>

#include "app/corvane/Options.hpp"

namespace corvane::app {
namespace {

// The whole command line goes through one call, so each option that takes a value has to consume
// exactly the argument after it. An option that took none or two would shift everything behind it.
TEST(OptionsTest, ReadsEveryOption) {
    ParseResult r =
        parseOptions({"--headless", "--script", "a.txt", "--content", "c", "--data-dir", "d", "--lang", "english",
                      "--window", "320x568", "--fullscreen", "--debug", "LOG_LEVEL=info", "--update-references"});
    // Stops the test before the next line dereferences an empty optional, and prints the parser's
    // own error.
    ASSERT_TRUE(r.options) << r.error;
    const Options& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.txt");
    EXPECT_EQ(o.content, "c");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.lang, "english");
    EXPECT_EQ(o.window, glm::ivec2(320, 568));
    EXPECT_TRUE(o.fullscreen);
    // The value of --debug lands in a list and stays in one piece: it is not split at the equals
    // sign.
    EXPECT_EQ(o.debugSettings, std::vector<std::string>{"LOG_LEVEL=info"});
    EXPECT_TRUE(o.updateReferences);
}

TEST(OptionsTest, RefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // "10x10" has the right shape and is still refused, so the size is checked as well as the
    // format. "450x800x2" starts with a usable size, so text left over after the height must also
    // fail.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"}, {{"--window", "big"}, "--window expects WxH"},
        {{"--window", "10x10"}, "--window expects WxH"},   {{"--window", "450x800x2"}, "--window expects WxH"},
        {{"--content"}, "--content needs a value"},        {{"--headless"}, "--headless needs --script"},
    };
    for (const Case& c : cases) {
        ParseResult r = parseOptions(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace corvane::app
