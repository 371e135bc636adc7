// Memory rows: lenient mode and pl, the line-break rule, no-break spaces by language, the text-end
// mark on the painter's rows.
#include <gtest/gtest.h>

#include "game/core/FileContentEntity.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/TableReader.hpp"
#include "game_data_fixture.hpp"

namespace corvane {
namespace {

// Single memory rows are put through the table reader behind a one-line header, and the resulting
// record is compared field by field. The saved language and the debug switch are global and affect
// how a row is read, so a test sets them before it reads.
class FileContentEntityTest : public GameDataTest {
protected:
    FileContentEntity read(const std::string& line) {
        auto t = readTable<FileContentEntity>("Scenario/Memory/round01_day01", "h\n" + line + "\n");
        EXPECT_TRUE(t.ok()) << line;
        // The empty record lets the caller's comparisons fail normally after a bad read, without
        // indexing an empty list.
        return t.records.empty() ? FileContentEntity{} : t.records[0];
    }
};

TEST_F(FileContentEntityTest, FieldsAndLenientNumbers) {
    PrefUtils::saveLang(LangUtils::LANGUAGE::ENGLISH);
    // The space before 2 is accepted, and x, which is no number, becomes 0. The comma mark turns
    // into a comma without splitting the field, and the backslash with n becomes a real line
    // break.
    const FileContentEntity e = read("m1, 2,x,04/01,Buyer,Hello<MP_COMMA> you\\nthere,center,gray,img1,bgm1,ev1");
    EXPECT_EQ(e.id, "m1");
    EXPECT_EQ(e.mode, 2);
    EXPECT_EQ(e.pl, 0);
    EXPECT_EQ(e.date, "04/01");
    EXPECT_EQ(e.name, "Buyer");
    EXPECT_EQ(e.text, "Hello, you\nthere");
    EXPECT_EQ(e.textLayout, "center");
    EXPECT_EQ(e.effect, "gray");
    EXPECT_EQ(e.image, "img1");
    EXPECT_EQ(e.bgm, "bgm1");
    EXPECT_EQ(e.eventId, "ev1");
}

TEST_F(FileContentEntityTest, SpacesBecomeNoBreakSpacesWhereWordsAreNotSpaced) {
    // These two bytes are the UTF-8 form of the no-break space U+00A0.
    const std::string nbsp = "\xC2\xA0";
    const std::vector<std::pair<LangUtils::LANGUAGE, std::string>> cases = {
        {LangUtils::LANGUAGE::ENGLISH, "a b"},
        {LangUtils::LANGUAGE::RUSSIAN, "a b"},
        {LangUtils::LANGUAGE::JAPANESE, "a" + nbsp + "b"},
        {LangUtils::LANGUAGE::KOREA, "a b"},
    };
    for (const auto& [lang, text] : cases) {
        PrefUtils::saveLang(lang);
        EXPECT_EQ(read("m,0,0,d,n,a b,,,,,").text, text) << static_cast<int>(lang);
        EXPECT_EQ(read("m,0,0,d,n a,t,,,,,").name, "n a") << "only the text changes";
    }
}

TEST_F(FileContentEntityTest, TheTextEndMarkGoesOnThePaintersRowsOnly) {
    DebugDefine::DEBUG_TEXT_END_MARK = true;
    // The name is matched by case: "Painter" gets the mark, "painter" does not.
    EXPECT_EQ(read("m,0,0,d,Painter,t,,,,,").text, "t<color=red>/</color>");
    EXPECT_EQ(read("m,0,0,d,painter,t,,,,,").text, "t");
    DebugDefine::DEBUG_TEXT_END_MARK = false;
    EXPECT_EQ(read("m,0,0,d,Painter,t,,,,,").text, "t");
}

TEST_F(FileContentEntityTest, TenFieldsAreADataError) {
    // The row has nine commas and so ten fields. It is the second line after the header and 15
    // characters long, so the error points to column 16, just past its end.
    const auto t = readTable<FileContentEntity>("memory", "h\nm,0,0,d,n,t,,,,\n");
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_EQ(t.errors[0].format(), "memory:2:16: expected at least 11 fields, found 10");
}

}  // namespace
}  // namespace corvane
