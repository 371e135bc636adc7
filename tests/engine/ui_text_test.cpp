// Colour tags into runs, and line breaking: spaces, no-break spaces, CJK and Korean, punctuation, line feeds, long
// words, alignment and line spacing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextLayout.hpp"
#include "tests/engine/ui_test_support.hpp"

namespace corvane {
namespace {

// Checks how text is turned into coloured spans and then into placed lines. parseRichText() splits
// a string at its colour tags, and layoutText() breaks the characters into lines of runs with a
// colour, an origin and a character index. Most layout tests use fixed metrics of 10 units per
// character and 20 per line, so a width of 60 holds six characters and expected places can be
// worked out by hand. The last test measures through a Text component, which gets its metrics from
// the world.
const Color kRed{1, 0, 0, 1};
const Color kHalfGreen = Color::parseHex("#00FF0080").value();

// Tags nest, and a closing tag returns to the colour outside it. A tag left open colours the rest
// of the text. What is not a valid colour tag stays as written, including a closing tag with
// nothing open and the one that follows a bad colour. Six hex digits mean full alpha, and a
// carriage return before a line feed is dropped.
TEST(UiRichTextTest, ColourTagsBecomeRuns) {
    struct Case {
        const char* text;
        std::vector<TextSpan> expected;
    };
    const Case cases[] = {
        {"plain", {{U"plain", std::nullopt}}},
        {"a<color=#FF0000FF>b</color>c", {{U"a", std::nullopt}, {U"b", kRed}, {U"c", std::nullopt}}},
        {"<color=#ff0000>short hex</color>", {{U"short hex", kRed}}},
        {"<color=red>named</color>", {{U"named", kRed}}},
        {"<color=#FF0000>a<color=#00FF0080>b</color>c</color>d",
         {{U"a", kRed}, {U"b", kHalfGreen}, {U"c", kRed}, {U"d", std::nullopt}}},
        {"<color=#FF0000>open to the end", {{U"open to the end", kRed}}},
        {"x</color>y", {{U"x</color>y", std::nullopt}}},
        {"<b>bold</b>", {{U"<b>bold</b>", std::nullopt}}},
        {"<color=#nothex>z</color>", {{U"<color=#nothex>z</color>", std::nullopt}}},
        {"1 < 2 > 0", {{U"1 < 2 > 0", std::nullopt}}},
        {"\xe6\x97\xa5<color=#FF0000>\xe6\x9c\xac</color>", {{U"\u65e5", std::nullopt}, {U"\u672c", kRed}}},
        {"a\r\nb", {{U"a\nb", std::nullopt}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseRichText(c.text), c.expected) << c.text;
    // With false as the second argument the tags are not read and remain ordinary characters.
    EXPECT_EQ(parseRichText("a<color=red>b</color>", false),
              (std::vector<TextSpan>{{U"a<color=red>b</color>", std::nullopt}}));
    // Counts a, b, c and d: neither the tags nor the line feed are characters to show.
    EXPECT_EQ(visibleCharacterCount("a<color=red>bc</color>\nd"), 4);
}

// Ten units per character, lines twenty units tall.
const FixedAdvanceFontMetrics kMetrics(10, 20);

// Joins the runs of each line, so that a test can compare the breaks without regard to colours. An
// empty line gives an empty string.
std::vector<std::string> lineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (const TextRun& run : line.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}

TEST(UiTextLayoutTest, WrapsAtSpacesAndBetweenCjkButNeverAtANoBreakSpaceNorBeforePunctuation) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::string nbsp = "\xc2\xa0";
    // A text exactly as wide as the box fits: 11 characters at a width of 110 stay on one line, at
    // 100 they do not. When a word must be split, the break moves back until it is allowed. For
    // "abc", a no-break space and "de" at 40, four characters would fit, but there is no break on
    // either side of that space, so the line ends after "ab". In the same way "abcd." gives up its
    // d to keep the full stop company.
    const Case cases[] = {
        {"fits", "hello world", 110, {"hello world"}},
        {"breaks at the space", "hello world", 100, {"hello", "world"}},
        {"several spaces are used up by the break", "ab   cd", 40, {"ab", "cd"}},
        {"no-break space holds the words together", "ab" + nbsp + "cd ef", 60, {"ab" + nbsp + "cd", "ef"}},
        {"a split of a too long word moves away from a no-break space",
         "abc" + nbsp + "de",
         40,
         {"ab", "c" + nbsp + "de"}},
        {"line feeds always break", "ab\ncd", 200, {"ab", "cd"}},
        {"empty lines stay", "a\n\nb", 200, {"a", "", "b"}},
        {"a long word breaks where it overflows", "abcdefg", 30, {"abc", "def", "g"}},
        {"CJK breaks between any two characters",
         "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a",
         30,  // あいうえお
         {"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86", "\xe3\x81\x88\xe3\x81\x8a"}},
        {"CJK next to a no-break space does not break there",
         "\xe6\x97\xa5" + nbsp + "\xe6\x9c\xac\xe8\xaa\x9e",
         30,  // 日 本語
         {"\xe6\x97\xa5" + nbsp + "\xe6\x9c\xac", "\xe8\xaa\x9e"}},
        {"Latin words beside CJK break at the script change", "ab\xe6\x97\xa5", 20, {"ab", "\xe6\x97\xa5"}},
        {"a full stop never begins a line",
         "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x80\x82",
         30,  // あいう。
         {"\xe3\x81\x82\xe3\x81\x84", "\xe3\x81\x86\xe3\x80\x82"}},
        {"an opening bracket never ends a line",
         "\xe3\x81\x82\xe3\x81\x84\xe3\x80\x8c\xe3\x81\x86",
         30,  // あい「う
         {"\xe3\x81\x82\xe3\x81\x84", "\xe3\x80\x8c\xe3\x81\x86"}},
        {"Korean breaks at its spaces, not between the syllables of a word",
         "\xeb\x82\x98\xeb\x8a\x94 \xeb\xb0\x9c\xea\xb2\xac\xeb\x90\x98\xec\x97\x88\xeb\x8b\xa4",
         60,  // 나는 발견되었다
         {"\xeb\x82\x98\xeb\x8a\x94", "\xeb\xb0\x9c\xea\xb2\xac\xeb\x90\x98\xec\x97\x88\xeb\x8b\xa4"}},
        {"a Korean word too long for the line is split, but its comma never begins a line",
         "\xea\xb7\xb8\xeb\xa6\xbc, \xec\x82\xac\xea\xb3\xbc",
         20,  // 그림, 사과
         {"\xea\xb7\xb8", "\xeb\xa6\xbc,", "\xec\x82\xac\xea\xb3\xbc"}},
        {"a Latin word split where it overflows keeps its full stop", "abcd.", 40, {"abc", "d."}},
        {"a Japanese comma never begins a line after Latin",
         "abc\xe3\x80\x81"
         "def",
         30,
         {"ab", "c\xe3\x80\x81", "def"}},
        {"tags take no room", "<color=red>hello</color> world", 100, {"hello", "world"}},
    };
    for (const Case& c : cases) {
        TextLayoutSettings s;
        s.box = {{0, 0}, {c.width, 200}};
        EXPECT_EQ(lineTexts(layoutText(c.text, kMetrics, s)), c.lines) << c.what;
    }
    TextLayoutSettings noWrap;
    noWrap.box = {{0, 0}, {30, 200}};
    // Without wrapping the line runs past the width of 30, to 110.
    noWrap.wrap = false;
    EXPECT_EQ(lineTexts(layoutText("hello world", kMetrics, noWrap)), (std::vector<std::string>{"hello world"}));
}

// At a width of 60 "ab cd" takes 50 and the next word would bring it to 80, so it wraps. Text
// outside the tag takes the colour of the settings. A run is cut where the colour changes, and the
// space before the tag belongs to the first run.
TEST(UiTextLayoutTest, RunsCarryColourAndCharacterIndex) {
    TextLayoutSettings s;
    s.box = {{0, 0}, {60, 200}};
    s.color = Color::black();
    TextLayout layout = layoutText("ab <color=#FF0000>cd ef</color>", kMetrics, s);
    ASSERT_EQ(lineTexts(layout), (std::vector<std::string>{"ab cd", "ef"}));
    const auto& first = layout.lines[0].runs;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].text, "ab ");
    EXPECT_EQ(first[0].color, Color::black());
    EXPECT_EQ(first[1].text, "cd");
    EXPECT_EQ(first[1].color, kRed);
    EXPECT_EQ(first[1].firstCharacter, 3);
    // Three characters of 10 from the left edge of the box at 0.
    EXPECT_EQ(first[1].origin.x, 30);
    const TextRun& second = layout.lines[1].runs.at(0);
    EXPECT_EQ(second.firstCharacter, 6) << "the space used up by the break still counts for the reveal";
    EXPECT_EQ(second.characterCount, 2);
    // Counts the space lost at the break too: it is character 5, which is why "ef" starts at 6.
    EXPECT_EQ(layout.characterCount, 8);
}

// Centred, the two lines are 40 high together and begin at y 20, each centred by its own width: x
// −25 for 50 and −10 for 20. At the lower right the block ends at −100, so the lines begin at −60
// and −80. Spacing of 1.5 puts the line tops 30 apart, which moves just the first line up there,
// to −50.
TEST(UiTextLayoutTest, AlignmentAndLineSpacingPlaceTheLines) {
    struct Case {
        Alignment alignment;
        float lineSpacing;
        glm::vec2 firstLine, secondLine;  // left end at the top of each line
    };
    // Lines "hello" (50 wide) and "hi" (20 wide) in a 100 × 200 box centred on the origin.
    const Case cases[] = {
        {Alignment::UpperLeft, 1, {-50, 100}, {-50, 80}},   {Alignment::MiddleCenter, 1, {-25, 20}, {-10, 0}},
        {Alignment::LowerRight, 1, {0, -60}, {30, -80}},    {Alignment::UpperLeft, 1.5f, {-50, 100}, {-50, 70}},
        {Alignment::LowerRight, 1.5f, {0, -50}, {30, -80}},
    };
    for (const Case& c : cases) {
        TextLayoutSettings s;
        s.box = {{-50, -100}, {100, 200}};
        s.alignment = c.alignment;
        s.lineSpacing = c.lineSpacing;
        TextLayout layout = layoutText("hello\nhi", kMetrics, s);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].runs[0].origin, c.firstLine) << static_cast<int>(c.alignment) << " " << c.lineSpacing;
        EXPECT_EQ(layout.lines[1].runs[0].origin, c.secondLine)
            << static_cast<int>(c.alignment) << " " << c.lineSpacing;
        // The spacing stretches the step between lines, while the last line adds its plain 20: at
        // 1.5 the height is 50, not 60.
        EXPECT_EQ(layout.contentSize, glm::vec2(50, 20 + 20 * c.lineSpacing));
    }
}

// The preferred width is that of the text on one line, 11 × 10, whatever the box. The preferred
// height depends on the current width: at 100 the text needs two lines of 24.
TEST(UiTextLayoutTest, TextComponentMeasuresWithTheWorldsMetrics) {
    testing_ui::UiWorld ui;
    GameObject* label = ui.box("Label", {0, 0}, {100, 50}, nullptr, false);
    auto* text = label->addComponent<Text>();
    text->fontSize = 20;  // the stand-in metrics: 10 per character, lines 24 apart
    text->text = "hello world";
    EXPECT_FLOAT_EQ(text->preferredSize(Axis::X), 110);
    EXPECT_FLOAT_EQ(text->preferredSize(Axis::Y), 48) << "wrapped at the width of 100";
    // Replaces the metrics after the text has been measured, so results from the old ones must not
    // be reused. At 5 per character the text is 55 wide and fits on one line, whose height is the
    // font size of 20.
    ui.world.subsystem<FontMetricsSource>().setProvider(
        [](std::string_view font, int size) { return std::make_shared<FixedAdvanceFontMetrics>(5, size); });
    EXPECT_FLOAT_EQ(text->preferredSize(Axis::X), 55);
    EXPECT_FLOAT_EQ(text->preferredSize(Axis::Y), 20);
}

}  // namespace
}  // namespace corvane
