// The format-string form of the log: arguments land in the message, and a message below the
// threshold is dropped before it is formatted.
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"

namespace {

int formatted = 0;

struct Counted {};

}  // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<std::string_view> {
    auto format(Counted, fmt::format_context& ctx) const {
        ++formatted;
        return fmt::formatter<std::string_view>::format("counted", ctx);
    }
};

namespace corvane {
namespace {

TEST(LogFormatTest, ArgumentsFillTheFormatAndDroppedLevelsAreNeverFormatted) {
    LogCapture capture;
    Log::setThreshold(LogLevel::Warning);
    formatted = 0;

    Log::info("below the threshold: {}", Counted{});
    Log::warning("{}:{}: key {} given again; {{braces}} stay", "Lang/english.tsv", 12, Counted{});
    Log::error("plain {} text, not a format");

    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.lines()[0].text, "Lang/english.tsv:12: key counted given again; {braces} stay");
    EXPECT_EQ(capture.lines()[1].text, "plain {} text, not a format");
    EXPECT_EQ(formatted, 1) << "the dropped info line was formatted";
}

}  // namespace
}  // namespace corvane
