// Languages: the language file format, texts by key, fonts and scenario folders per language, the
// device language mapping and the per-language size rules.
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangFile.hpp"
#include "game/lang/LangUtils.hpp"
#include "game_data_fixture.hpp"

namespace corvane {
namespace {

using LangUtils::FONTTYPE;
using LangUtils::KEY;
using LangUtils::LANGUAGE;

// Checks the path of a text from a language file to the screen: the reader splits a file into
// entries with key, text and line number, Init loads the entries of one language and stores that
// choice, and Get then looks texts up by key. Two states are kept apart throughout: the applied
// language, changed by Init, and the stored one, which saveLang changes alone and which the size
// and layout rules follow. Here the reader meets three kinds of line end and a last line without
// one. It returns both entries for the repeated key A, as dropping the second is left to Init.
TEST(LangFileTest, ReadsKeyAndTextAndSkipsCommentsShortAndEmptyLines) {
    const std::string text =
        "// comment\twith a tab\n"
        "\n"
        "NO_TAB_LINE\n"
        "A\tfirst\\nline\r\n"
        "B\tx<MP_COMMA>y<MP_DQ>\textra field\r"
        "C\t\n"
        " // not a comment\tkept\n"
        "/x\tone slash is a key\n"
        "A\tagain";
    struct Expect {
        std::string key, text;
        int line;
    };
    const std::vector<Expect> expected = {
        {"A", "first\nline", 4},         {"B", "x,y\"", 5}, {"C", "", 6}, {" // not a comment", "kept", 7},
        {"/x", "one slash is a key", 8}, {"A", "again", 9},
    };
    const std::vector<LangFileEntry> entries = readLangFile(text);
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].key) << i;
        EXPECT_EQ(entries[i].text, expected[i].text) << i;
        EXPECT_EQ(entries[i].line, expected[i].line) << i;
    }
}

TEST(LangFileTest, EscapesApplyToTheKeyToo) {
    const auto entries = readLangFile("K<MP_COMMA>1\tv");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "K,1");
}

TEST(LangUtilsTest, KeyNamesAreTheEnumeratorNames) {
    EXPECT_EQ(LangUtils::keyName(KEY::SPLASH_MSG), "SPLASH_MSG");
    EXPECT_EQ(LangUtils::keyName(KEY::CHAPTER_MSG_TIP), "CHAPTER_MSG_TIP");
    EXPECT_EQ(LangUtils::keyName(KEY::TOPIC_MSG_ERROR), "TOPIC_MSG_ERROR");
    EXPECT_EQ(LangUtils::keyName(KEY::SAVE_MSG_OFF), "SAVE_MSG_OFF");
    // Pins the size of the name table, so adding or removing a key means changing this number as
    // well.
    EXPECT_EQ(LangUtils::KEY_NAMES.size(), 71u);
}

class LangUtilsInitTest : public GameDataTest {};

TEST_F(LangUtilsInitTest, EachLanguageHasItsFileFolderAndFonts) {
    struct Case {
        LANGUAGE lang;
        std::string file, folder, cute, serious, phone;
    };
    const std::string jkg = "Fonts/JKG-M_3", mplus = "Fonts/mplus-1p-regular", pixel = "Fonts/PixelMplus12-Regular",
                      korean = "Fonts/SCDream4";
    // The last case is a number outside the named languages. It falls back to the Japanese file,
    // folder and fonts, yet the checks below expect 77 itself as the current and the stored
    // language. Korean uses one font for the three kinds.
    const std::vector<Case> cases = {
        {LANGUAGE::JAPANESE, "japanese", "Scenario/", jkg, mplus, pixel},
        {LANGUAGE::ENGLISH, "english", "Scenario_english/", jkg, mplus, pixel},
        {LANGUAGE::RUSSIAN, "russian", "Scenario_russian/", jkg, mplus, pixel},
        {LANGUAGE::ZH_CN, "zh_cn", "Scenario_zhcn/", jkg, mplus, pixel},
        {LANGUAGE::ZH_TW, "zh_tw", "Scenario_zhtw/", jkg, mplus, pixel},
        {LANGUAGE::KOREA, "korea", "Scenario_korea/", korean, korean, korean},
        {static_cast<LANGUAGE>(77), "japanese", "Scenario/", jkg, mplus, pixel},
    };
    for (const Case& c : cases) {
        const int value = static_cast<int>(c.lang);
        // Each file holds its own name as the text, so the lookup below proves which file was
        // loaded. It must be written before Init reads it.
        write("Lang/Common/" + c.file + ".tsv", "SPLASH_MSG\tfrom " + c.file + "\n");
        LangUtils::Init(c.lang);
        EXPECT_EQ(LangUtils::getLangFileName(c.lang), c.file) << value;
        EXPECT_EQ(GameDefine::PATH_SCENARIO, c.folder) << value;
        EXPECT_EQ(LangUtils::getFont(FONTTYPE::CUTE), c.cute) << value;
        EXPECT_EQ(LangUtils::getFont(FONTTYPE::SERIOUS), c.serious) << value;
        EXPECT_EQ(LangUtils::getFont(FONTTYPE::PHONE), c.phone) << value;
        EXPECT_EQ(LangUtils::getFont(static_cast<FONTTYPE>(0)), c.cute) << "any other kind is the CUTE font";
        EXPECT_EQ(LangUtils::Get(KEY::SPLASH_MSG), "from " + c.file) << value;
        EXPECT_EQ(LangUtils::getCurrentLang(), c.lang);
        EXPECT_EQ(static_cast<int>(PrefUtils::loadLang()), value) << "Init stores the language";
    }
}

TEST_F(LangUtilsInitTest, InitReplacesTheTextsAndAMissingKeyIsLoggedAndEmpty) {
    write("Lang/Common/english.tsv", "SPLASH_MSG\tHello\nTITLE_BTN_OPTION\tMenu\n");
    // The Russian file leaves out TITLE_BTN_OPTION, so an English text kept by mistake would show
    // up in the lookup below.
    write("Lang/Common/russian.tsv", "SPLASH_MSG\tПривет\n");
    LangUtils::Init(LANGUAGE::ENGLISH);
    EXPECT_EQ(LangUtils::Get("TITLE_BTN_OPTION"), "Menu");
    LangUtils::Init(LANGUAGE::RUSSIAN);
    EXPECT_EQ(LangUtils::Get(KEY::SPLASH_MSG), "Привет");
    // Capturing starts after both Init calls, so the error found must come from the lookup of the
    // missing key.
    LogCapture log;
    EXPECT_EQ(LangUtils::Get(KEY::TITLE_BTN_OPTION), "") << "texts of the previous language are gone";
    EXPECT_TRUE(log.contains(LogLevel::Error, "key=TITLE_BTN_OPTION"));
}

TEST_F(LangUtilsInitTest, AKeyGivenTwiceKeepsTheFirstAndWarns) {
    write("Lang/Common/english.tsv", "SPLASH_MSG\tfirst\nSPLASH_MSG\tsecond\n");
    LogCapture log;
    // Set before Init, because the warning is written while the file is loaded.
    DebugDefine::LOG_LEVEL = LogLevel::Warning;
    LangUtils::Init(LANGUAGE::ENGLISH);
    EXPECT_EQ(LangUtils::Get(KEY::SPLASH_MSG), "first");
    // The message names the file without its extension and the line of the second entry, which is
    // the line number the reader recorded.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Lang/Common/english:2: key SPLASH_MSG given again"));
}

TEST_F(LangUtilsInitTest, TheDeviceLanguageMapsToAnOfferedLanguageOrEnglish) {
    // Both Chinese codes give English although the enumeration has Chinese languages, because the
    // language screen does not offer them. A region suffix does no harm: "en-GB" gives English. An
    // unknown or empty code gives English too.
    const std::vector<std::pair<std::string, LANGUAGE>> cases = {
        {"ja", LANGUAGE::JAPANESE},     {"ko", LANGUAGE::KOREA},      {"en", LANGUAGE::ENGLISH},
        {"ru", LANGUAGE::RUSSIAN},      {"en-GB", LANGUAGE::ENGLISH}, {"zh-Hans", LANGUAGE::ENGLISH},
        {"zh-Hant", LANGUAGE::ENGLISH}, {"fr", LANGUAGE::ENGLISH},    {"", LANGUAGE::ENGLISH},
    };
    for (const auto& [code, lang] : cases) {
        // The device language is changed between calls without any Init, so it has to be read anew
        // at each call.
        platform.device().language = code;
        EXPECT_EQ(LangUtils::getTerminalLang(), lang) << code;
    }
}

TEST_F(LangUtilsInitTest, SizeRulesApplyOnlyWhileTheStoredLanguageMatches) {
    World world;
    Text* text = world.createObject("T")->addComponent<Text>();
    text->fontSize = 20;
    text->lineSpacing = 1;
    // Only the stored language is set, without Init, to show that the rules compare with the
    // stored value.
    PrefUtils::saveLang(LANGUAGE::ENGLISH);
    LangUtils::applyTextSizeIfLang(LANGUAGE::RUSSIAN, text, 30);
    LangUtils::applyTextLineSpaceIfLang(LANGUAGE::RUSSIAN, text, 1.2f);
    EXPECT_EQ(text->fontSize, 20);
    EXPECT_EQ(text->lineSpacing, 1.0f);
    PrefUtils::saveLang(LANGUAGE::RUSSIAN);
    // The same calls now take effect. The given size replaces the old one and is not a factor: 20
    // becomes 30.
    LangUtils::applyTextSizeIfLang(LANGUAGE::RUSSIAN, text, 30);
    LangUtils::applyTextLineSpaceIfLang(LANGUAGE::RUSSIAN, text, 1.2f);
    EXPECT_EQ(text->fontSize, 30);
    EXPECT_EQ(text->lineSpacing, 1.2f);
    EXPECT_EQ(LangUtils::getCurrentLang(), LANGUAGE::ENGLISH) << "storing a language does not apply it";
}

TEST_F(LangUtilsInitTest, EnglishTypeLayoutIsEnglishAndRussianOnly) {
    const std::vector<std::pair<LANGUAGE, bool>> cases = {
        {LANGUAGE::ENGLISH, true}, {LANGUAGE::RUSSIAN, true}, {LANGUAGE::JAPANESE, false},
        {LANGUAGE::KOREA, false},  {LANGUAGE::ZH_CN, false},  {static_cast<LANGUAGE>(5), false},
    };
    for (const auto& [lang, english] : cases) {
        PrefUtils::saveLang(lang);
        EXPECT_EQ(LangCustomUtils::isAdjustTypeEnglish(), english) << static_cast<int>(lang);
    }
    // With the preferences cleared, the stored language reads as its default, and the English
    // layout applies.
    store.deleteAll();
    EXPECT_TRUE(LangCustomUtils::isAdjustTypeEnglish()) << "nothing stored reads as English";
}

TEST(LangUtilsFontTest, EveryFontOfEveryLanguageResolvesThroughTheShippedManifest) {
    // Uses the real content folder of the source tree instead of a scratch one. getFontName takes
    // the language as an argument, so no Init is needed and no preference is touched.
    const Resources shipped(std::filesystem::path(CORVANE_SOURCE_DIR) / "content");
    // Covers the four languages that the language screen offers; the Chinese ones are left out.
    for (LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH, LANGUAGE::RUSSIAN, LANGUAGE::KOREA})
        for (FONTTYPE type : {FONTTYPE::CUTE, FONTTYPE::SERIOUS, FONTTYPE::PHONE}) {
            const std::string font = LangUtils::getFontName(lang, type);
            EXPECT_TRUE(shipped.exists(font, ResourceKind::Font)) << font << " (is its font package installed?)";
        }
}

TEST(LangCustomUtilsTest, EscapesReplaceCommasFirstThenQuotes) {
    // The tokens are changed in place. Marks match by exact case, so "<mp_comma>" stays. In the
    // nested token the inner mark becomes a comma and leaves "<MP_,DQ>", which is no mark and is
    // kept as it is.
    std::vector<std::string> tokens{"A<MP_COMMA>B",      "<MP_DQ>x<MP_DQ>", "<MP_COMMA><MP_DQ>",
                                    "<MP_<MP_COMMA>DQ>", "<mp_comma>",      "plain"};
    LangCustomUtils::convertMpChar(tokens);
    EXPECT_EQ(tokens, (std::vector<std::string>{"A,B", "\"x\"", ",\"", "<MP_,DQ>", "<mp_comma>", "plain"}));
}

}  // namespace
}  // namespace corvane
