// The table text reader: header, line ends, splitting without quoting or trimming, and where each
// field stood for error messages.
#include <gtest/gtest.h>

#include "game/core/CsvReader.hpp"

namespace corvane {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// Feeds literal text to the table reader and checks the records, the positions kept for error
// messages and the ownership of the text. Parsing drops the header line and cuts at each comma and
// line break, giving quotes and blanks no meaning, so a field that needs a comma must escape it
// before it gets here.
TEST(CsvTableTest, SplitsLinesAndFieldsByTheTableRules) {
    struct Case {
        const char* name;
        std::string text;
        Lines lines;
    };
    // CR LF counts as one break but LF CR as two, so "a\n\rb" gives a, an empty record and b. A
    // final break only closes the last record.
    const std::vector<Case> cases = {
        {"empty text", "", {}},
        {"header only", "id,day", {}},
        {"header and break", "id,day\n", {}},
        {"one record", "h\na,b", {{"a", "b"}}},
        {"final LF adds no record", "h\na,b\n", {{"a", "b"}}},
        {"CRLF", "h\r\na\r\nb\r\n", {{"a"}, {"b"}}},
        {"CR alone", "h\ra\rb", {{"a"}, {"b"}}},
        {"LF CR is two breaks", "h\na\n\rb", {{"a"}, {""}, {"b"}}},
        {"CR then CRLF", "h\na\r\r\nb", {{"a"}, {""}, {"b"}}},
        {"empty line is one empty field", "h\na\n\nb", {{"a"}, {""}, {"b"}}},
        {"only a break after the header", "h\n\r\n", {{""}}},
        {"adjacent commas", "h\n,,\n", {{"", "", ""}}},
        {"quotes do not protect a comma", "h\n\"x,y\",z", {{"\"x", "y\"", "z"}}},
        {"no trimming", "h\n a , b \t", {{" a ", " b \t"}}},
        {"header content is never a record", "a,b,c\nd", {{"d"}}},
        {"comment-like lines are records", "h\n//x,y\n#z", {{"//x", "y"}, {"#z"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvTable::parse(c.text).toLists(), c.lines) << c.name;
    }
}

TEST(CsvTableTest, RowsKnowTheirLineAndTheCharacterColumnOfEachField) {
    const CsvTable table = CsvTable::parse("head\nab,cd\r\nx,,y\nあい,b");
    ASSERT_EQ(table.size(), 3u);

    EXPECT_EQ(table[0].line(), 2);
    EXPECT_EQ(table[0].column(0), 1);
    // "ab," fills columns 1 to 3, so cd starts at 4 and the line ends at 6.
    EXPECT_EQ(table[0].column(1), 4);
    EXPECT_EQ(table[0].column(2), 6) << "one past the last field is the end of the line, not the CR";

    EXPECT_EQ(table[1].line(), 3);
    EXPECT_EQ(table[1].column(1), 3);
    EXPECT_EQ(table[1].column(2), 4);

    EXPECT_EQ(table[2].line(), 4);
    EXPECT_EQ(table[2][0], "あい");
    // Two characters and a comma come before b. Counted in UTF-8 bytes it would stand at 8.
    EXPECT_EQ(table[2].column(1), 4) << "columns count characters, not UTF-8 bytes";
}

TEST(CsvTableTest, ATableOwnsItsTextAfterBeingMoved) {
    std::string text = "h\nshort,x";
    CsvTable table = CsvTable::parse(text);
    // The new text has the same length, so a table that only pointed into the caller's string
    // would now read XXXXX.
    text.assign("h\nXXXXX,X");
    // So short a text usually sits inside the string object itself, so moving it changes its
    // address; fields that pointed at the old place would break.
    const CsvTable moved = std::move(table);
    EXPECT_EQ(moved[0][0], "short");
}

}  // namespace
}  // namespace corvane
