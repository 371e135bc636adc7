// Developer switches: off by default, set from a settings text or one command-line assignment, with
// located errors for what does not parse.
#include <gtest/gtest.h>

#include "game/core/DebugDefine.hpp"

namespace corvane {
namespace {

// Checks the defaults of the developer switches and the two ways of setting them, a whole settings
// text and a single assignment. The switches are static members shared by the whole process, so
// they are reset both before and after each test, which keeps a test from seeing or leaving
// changed values. applySettings returns a list of located errors, while applySetting returns an
// optional error that is empty on success.
class DebugDefineTest : public ::testing::Test {
protected:
    void SetUp() override { DebugDefine::resetToDefaults(); }
    void TearDown() override { DebugDefine::resetToDefaults(); }
};

TEST_F(DebugDefineTest, EverySwitchIsOffByDefault) {
    EXPECT_FALSE(DebugDefine::DEBUG_SERVER_LINK_OFF);
    EXPECT_FALSE(DebugDefine::DEBUG_GAllARY_OPEN);
    EXPECT_FALSE(DebugDefine::DEBUG_START_TAP);
    EXPECT_FALSE(DebugDefine::DEBUG_DEAD_COMPLETE);
    EXPECT_FALSE(DebugDefine::PLAY_LOG_SHOW_FILE);
    EXPECT_FALSE(DebugDefine::DEBUG_TEXT_END_MARK);
    EXPECT_EQ(DebugDefine::LOG_LEVEL, LogLevel::Error);
}

TEST_F(DebugDefineTest, ASettingsTextSetsSwitchesAndReportsBadLines) {
    // The good lines cover spaces around the equals sign, indentation with a trailing comment, and
    // a Windows line ending after the value.
    const std::string text =
        "# developer settings\n"
        "DEBUG_TEXT_END_MARK = true\n"
        "  LOG_LEVEL=debug   # everything\n"
        "\n"
        "DEBUG_GAllARY_OPEN = maybe\n"
        "DEBUG_GALLARY_OPEN = true\n"
        "PLAY_LOG_SHOW_FILE on\n"
        "DEBUG_DEAD_COMPLETE=1\r\n";
    const std::vector<std::string> errors = DebugDefine::applySettings(text, "debug.cfg");
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "debug.cfg:5:1: DEBUG_GAllARY_OPEN: expected true or false, found \"maybe\"",
                          "debug.cfg:6:1: unknown switch \"DEBUG_GALLARY_OPEN\"",
                          "debug.cfg:7:1: expected NAME=VALUE, found \"PLAY_LOG_SHOW_FILE on\"",
                      }));
    EXPECT_TRUE(DebugDefine::DEBUG_TEXT_END_MARK);
    EXPECT_EQ(DebugDefine::LOG_LEVEL, LogLevel::Debug);
    EXPECT_TRUE(DebugDefine::DEBUG_DEAD_COMPLETE);
    EXPECT_FALSE(DebugDefine::DEBUG_GAllARY_OPEN);
    EXPECT_FALSE(DebugDefine::PLAY_LOG_SHOW_FILE);
}

TEST_F(DebugDefineTest, OneAssignmentFromTheCommandLine) {
    EXPECT_EQ(DebugDefine::applySetting("DEBUG_SERVER_LINK_OFF=on"), std::nullopt);
    EXPECT_TRUE(DebugDefine::DEBUG_SERVER_LINK_OFF);
    EXPECT_EQ(DebugDefine::applySetting("LOG_LEVEL=none"), std::nullopt);
    EXPECT_EQ(DebugDefine::LOG_LEVEL, LogLevel::None);
    EXPECT_TRUE(DebugDefine::applySetting("LOG_LEVEL=verbose").has_value());
    EXPECT_EQ(DebugDefine::LOG_LEVEL, LogLevel::None) << "a bad value changes nothing";
    EXPECT_EQ(DebugDefine::applySetting("DEBUG_SERVER_LINK_OFF=off"), std::nullopt);
    EXPECT_FALSE(DebugDefine::DEBUG_SERVER_LINK_OFF);
}

}  // namespace
}  // namespace corvane
