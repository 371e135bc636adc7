// Saved progress and settings: key names, defaults of a fresh store, boolean decoding, the language
// value, the furthest progress and the reset for a new game.
#include <gtest/gtest.h>

#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game_data_fixture.hpp"

namespace corvane {
namespace {

// Drives PrefUtils through its save and load functions and compares the results with the raw
// contents of `store`, the preference store the tests share with it. Some tests write through
// PrefUtils and read the store's keys back. Others put raw values in the store and check how
// PrefUtils decodes them. Key names, stored types and defaults are therefore fixed from both
// sides, so a changed name or default that would orphan a player's saved progress fails here.
// Writes stay pending in the store until PrefUtils::save flushes them.
class PrefUtilsTest : public GameDataTest {};

// The id is appended without trimming, case folding or an emptiness check, so two ids that differ
// by a space are two separate saved values.
TEST_F(PrefUtilsTest, PerIdKeysAreThePrefixFollowedByTheIdAsItStands) {
    struct Case {
        std::string key, expected;
    };
    // "Knife " keeps its trailing space in the key, and an empty id yields the bare prefix instead
    // of an error. A table id that is later tidied up would no longer find what was saved under
    // the old spelling.
    const std::vector<Case> cases = {
        {PrefUtils::getKeyItemHave("apple"), "CORVANE_KEY_ITEM_HAVE_apple"},
        {PrefUtils::getKeyDeadHave("dead_01"), "CORVANE_KEY_DEAD_HAVE_dead_01"},
        {PrefUtils::getKeyDeadHintHave("dead_01"), "CORVANE_KEY_DEAD_HINT_HAVE_dead_01"},
        {PrefUtils::getKeyItemSaveColor("Knife "), "CORVANE_KEY_ITEM_SAVE_COLOR_Knife "},
        {PrefUtils::getKeyVictimRead("file3"), "CORVANE_KEY_VICTIM_READ_file3"},
        {PrefUtils::getKeyVictimRead(""), "CORVANE_KEY_VICTIM_READ_"},
        {PrefUtils::getKeyItemHave(""), "CORVANE_KEY_ITEM_HAVE_"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

// Each value is saved once with a recognisable argument, then the whole store is compared at once.
// A renamed key, an extra key or a value stored as another type all fail the single comparison at
// the end.
TEST_F(PrefUtilsTest, EveryKeyIsWrittenUnderItsExactName) {
    PrefUtils::saveDay(3);
    PrefUtils::saveRound(2);
    PrefUtils::saveEndScenario("s05");
    PrefUtils::saveGameClear(true);
    PrefUtils::saveItemHave("apple", true);
    PrefUtils::saveDeadHave("dead_a", true);
    PrefUtils::saveDeadHintHave("dead_a", true);
    PrefUtils::saveItemSaveColor("apple", "red");
    PrefUtils::saveLastItemSave("apple");
    PrefUtils::savePrivateOpen(true);
    PrefUtils::saveMaxDay(4);
    PrefUtils::saveMaxRound(2);
    PrefUtils::saveUserId("u1");
    PrefUtils::savePlayCnt(5);
    PrefUtils::saveDrawCnt(6);
    PrefUtils::saveDeadCnt(7);
    PrefUtils::saveSettingBgm(0.25f);
    PrefUtils::saveSettingSe(0.5f);
    PrefUtils::saveSettingVibe(false);
    PrefUtils::saveVictimRead("f1", true);
    PrefUtils::saveLang(LangUtils::LANGUAGE::KOREA);
    PrefUtils::saveTestMode(true);
    PrefUtils::saveServerSendTime("20240102030405");
    PrefUtils::saveTips(PrefUtils::KEY_TIPS_OPTION_MENU, true);
    PrefUtils::saveTips(PrefUtils::KEY_TIPS_CHAPTER, true);
    PrefUtils::saveTips(PrefUtils::KEY_TIPS_REVIEW, true);
    PrefUtils::savePushSettingOpened(true);
    PrefUtils::savePushToken("tok");

    using V = PreferenceStore::Value;
    // The values are variants, so the held type must match as well as the number: booleans are the
    // integers 1 and 0, volumes are floats, and KOREA is the integer 23. The two push keys carry
    // no CORVANE_ prefix, and giving them one would lose the values already saved.
    const std::map<std::string, V> expected = {
        {"CORVANE_KEY_DAY", 3},
        {"CORVANE_KEY_ROUND", 2},
        {"CORVANE_KEY_END_SCENARIO", std::string("s05")},
        {"CORVANE_KEY_GAMECLEAR", 1},
        {"CORVANE_KEY_ITEM_HAVE_apple", 1},
        {"CORVANE_KEY_DEAD_HAVE_dead_a", 1},
        {"CORVANE_KEY_DEAD_HINT_HAVE_dead_a", 1},
        {"CORVANE_KEY_ITEM_SAVE_COLOR_apple", std::string("red")},
        {"CORVANE_KEY_LAST_ITEM_SAVE", std::string("apple")},
        {"CORVANE_KEY_PRIVATE_OPEN", 1},
        {"CORVANE_KEY_MAX_DAY", 4},
        {"CORVANE_KEY_MAX_ROUND", 2},
        {"CORVANE_KEY_USER_ID", std::string("u1")},
        {"CORVANE_KEY_PLAY_CNT", 5},
        {"CORVANE_KEY_DRAW_CNT", 6},
        {"CORVANE_KEY_DEAD_CNT", 7},
        {"CORVANE_KEY_SETTING_BGM", 0.25f},
        {"CORVANE_KEY_SETTING_SE", 0.5f},
        {"CORVANE_KEY_SETTING_VIBE", 0},
        {"CORVANE_KEY_VICTIM_READ_f1", 1},
        {"CORVANE_KEY_LANG", 23},
        {"CORVANE_KEY_TEST", 1},
        {"CORVANE_KEY_SERVER_SEND_TIME", std::string("20240102030405")},
        {"CORVANE_KEY_TIPS_OPTION_MENU", 1},
        {"CORVANE_KEY_TIPS_CHAPTER", 1},
        {"CORVANE_KEY_TIPS_REVIEW", 1},
        {"KEY_PUSH_SETTING_OPENED", 1},
        {"KEY_PUSH_TOKEN", std::string("tok")},
    };
    std::map<std::string, V> stored;
    // The dereference cannot meet a missing value, because each key comes from the store's own
    // list.
    for (const std::string& key : store.keys()) stored.emplace(key, *store.value(key));
    EXPECT_EQ(stored, expected);
}

// Defaults differ by kind: days and counters start at 0, rounds at 1, both volumes at full, and
// vibration is on while the other booleans are off. Code that tests for a new player must use
// these values, since a missing key raises no error.
TEST_F(PrefUtilsTest, AFreshStoreReadsAsANewInstallation) {
    EXPECT_EQ(PrefUtils::loadDay(), 0);
    EXPECT_EQ(PrefUtils::loadRound(), 1);
    EXPECT_EQ(PrefUtils::loadEndScenario(), "");
    EXPECT_FALSE(PrefUtils::loadGameClear());
    EXPECT_FALSE(PrefUtils::loadItemHave("apple"));
    EXPECT_FALSE(PrefUtils::loadDeadHave("dead_a"));
    EXPECT_FALSE(PrefUtils::loadDeadHintHave("dead_a"));
    EXPECT_EQ(PrefUtils::loadItemSaveColor("apple"), "");
    EXPECT_EQ(PrefUtils::loadLastItemSave(), "");
    EXPECT_FALSE(PrefUtils::loadPrivateOpen());
    EXPECT_EQ(PrefUtils::loadMaxDay(), 0);
    EXPECT_EQ(PrefUtils::loadMaxRound(), 1);
    EXPECT_EQ(PrefUtils::loadUserId(), "");
    EXPECT_EQ(PrefUtils::loadPlayCnt(), 0);
    EXPECT_EQ(PrefUtils::loadDrawCnt(), 0);
    EXPECT_EQ(PrefUtils::loadDeadCnt(), 0);
    EXPECT_EQ(PrefUtils::loadSettingBgm(), 1.0f);
    EXPECT_EQ(PrefUtils::loadSettingSe(), 1.0f);
    EXPECT_TRUE(PrefUtils::loadSettingVibe());
    EXPECT_FALSE(PrefUtils::loadVictimRead("f1"));
    // A missing language still loads as ENGLISH, so loadLang alone cannot tell a new installation
    // from a player who chose English; isSavedLang makes that distinction.
    EXPECT_FALSE(PrefUtils::isSavedLang());
    EXPECT_EQ(PrefUtils::loadLang(), LangUtils::LANGUAGE::ENGLISH);
    EXPECT_FALSE(PrefUtils::loadTestMode());
    EXPECT_EQ(PrefUtils::loadServerSendTime(), "20180101000000");
    EXPECT_FALSE(PrefUtils::loadTips(PrefUtils::KEY_TIPS_REVIEW));
    EXPECT_FALSE(PrefUtils::loadPushSettingOpened());
    EXPECT_EQ(PrefUtils::loadPushToken(), "");
    // Checked after all the loads above: if a load stored its default, this list would not be
    // empty and isSavedLang could turn true without a choice having been made.
    EXPECT_TRUE(store.keys().empty()) << "reading writes nothing";
}

// Two rules meet here. An integer is compared with 1, so 2 and -1 are false even where the default
// is true, while a value of another type is ignored and the default answers.
TEST_F(PrefUtilsTest, ABooleanIsTrueOnlyWhenTheStoredIntegerIsExactlyOne) {
    struct Case {
        PreferenceStore::Value stored;
        bool vibe;   // a boolean whose default is true
        bool clear;  // one whose default is false
    };
    // The integer 2 gives false for both keys. The string "1" gives true for vibration and false
    // for game clear, because neither key finds an integer and each falls back to its own default.
    const std::vector<Case> cases = {
        {1, true, true},     {0, false, false}, {2, false, false}, {-1, false, false}, {std::string("1"), true, false},
        {1.0f, true, false},
    };
    for (const Case& c : cases) {
        // The visitor calls the setter that matches the held type, so the store really holds an
        // int, a float or a string. `if constexpr` is needed because the lambda is compiled for
        // each alternative and a plain `if` would also have to compile the setters that do not
        // fit.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Both keys receive the same raw value, which leaves the default as the one thing
                // that can make their results differ.
                for (std::string_view key : {PrefUtils::KEY_SETTING_VIBE, PrefUtils::KEY_GAMECLEAR}) {
                    if constexpr (std::is_same_v<T, int>) store.setInt(key, v);
                    if constexpr (std::is_same_v<T, float>) store.setFloat(key, v);
                    if constexpr (std::is_same_v<T, std::string>) store.setString(key, v);
                }
            },
            c.stored);
        EXPECT_EQ(PrefUtils::loadSettingVibe(), c.vibe) << "a value of another type reads as the default";
        EXPECT_EQ(PrefUtils::loadGameClear(), c.clear);
    }
    EXPECT_TRUE(PrefUtils::getBoolInt(1));
    EXPECT_FALSE(PrefUtils::getBoolInt(2));
    EXPECT_EQ(PrefUtils::getIntBool(true), 1);
    EXPECT_EQ(PrefUtils::getIntBool(false), 0);
}

// The stored integer is cast to the enum without a range check, so 99 comes back as a LANGUAGE
// that has no name. Code that switches on the language has to cope with such a value.
TEST_F(PrefUtilsTest, TheLanguageValuePassesThroughUnchecked) {
    store.setInt(PrefUtils::KEY_LANG, 99);
    EXPECT_TRUE(PrefUtils::isSavedLang());
    EXPECT_EQ(static_cast<int>(PrefUtils::loadLang()), 99);
    // Because -1 doubles as the mark for a missing key, it can never be used as the number of a
    // real language.
    store.setInt(PrefUtils::KEY_LANG, -1);
    EXPECT_FALSE(PrefUtils::isSavedLang()) << "-1 is how a missing language reads";
}

// A save function changes the store's pending state only. Code that must have its progress flushed
// has to call PrefUtils::save afterwards.
TEST_F(PrefUtilsTest, SaveFlushesPendingWrites) {
    PrefUtils::saveDay(2);
    EXPECT_TRUE(store.hasPendingChanges());
    PrefUtils::save();
    EXPECT_FALSE(store.hasPendingChanges());
}

// Starting a new game removes day, round, last scenario and the owned items, but keeps deaths,
// settings and the furthest progress, so that chapters already reached stay open.
TEST_F(PrefUtilsTest, DeleteAllForInitForgetsThePositionAndTheItemsOnly) {
    ItemEntity apple, knife;
    apple.id = "apple";
    knife.id = "knife";
    // The item table must be filled before the reset, because the items to forget are found
    // through it. With an empty table the saved items would stay.
    GameManager::listItem = {apple, knife};
    PrefUtils::saveDay(4);
    PrefUtils::saveRound(2);
    PrefUtils::saveEndScenario("s3");
    PrefUtils::saveItemHave("apple", true);
    PrefUtils::saveItemHave("knife", true);
    // This id has no row in the item table, so its key survives the reset, which shows that the
    // reset does not sweep by key prefix.
    PrefUtils::saveItemHave("not_in_table", true);
    PrefUtils::saveDeadHave("dead_a", true);
    PrefUtils::saveDeadCnt(3);
    PrefUtils::saveSettingBgm(0.5f);
    PrefUtils::saveMaxRound(2);
    PrefUtils::saveMaxDay(5);

    PrefUtils::deleteAllForInit();

    // The list is compared in order, so the expected names stand sorted. A new key that should
    // outlive a new game belongs here in its sorted place.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"CORVANE_KEY_DEAD_CNT", "CORVANE_KEY_DEAD_HAVE_dead_a",
                                                      "CORVANE_KEY_ITEM_HAVE_not_in_table", "CORVANE_KEY_MAX_DAY",
                                                      "CORVANE_KEY_MAX_ROUND", "CORVANE_KEY_SETTING_BGM"}));
    // The saved round was 2; reading 1 shows that the key is gone and the default has taken over.
    EXPECT_EQ(PrefUtils::loadRound(), 1);
}

}  // namespace
}  // namespace corvane
