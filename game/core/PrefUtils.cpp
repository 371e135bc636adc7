// Typed saves and loads over the preference store; see PrefUtils.hpp.
#include "game/core/PrefUtils.hpp"

#include "engine/prefs/PreferenceStore.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"

namespace corvane::PrefUtils {

namespace {

PreferenceStore& store() { return PreferenceStore::instance(); }

// Joins the two with nothing between, so the prefix must bring its own trailing underscore:
// KEY_ITEM_HAVE_ and "key1" give "CORVANE_KEY_ITEM_HAVE_key1". Renaming an id in a table therefore
// cuts it off from the values already saved under it.
std::string keyOf(std::string_view prefix, std::string_view id) {
    std::string key(prefix);
    key += id;
    return key;
}

void saveBool(std::string_view key, bool value) { store().setInt(key, getIntBool(value)); }

bool loadBool(std::string_view key, bool def) {
    // The default is turned into an integer first, so a missing key and a stored one take the same
    // path. A stored 2 reads false even when `def` is true.
    return getBoolInt(store().getInt(key, def ? BOOLINT_TRUE : BOOLINT_FALSE));
}

}  // namespace

bool getBoolInt(int boolint) { return boolint == BOOLINT_TRUE; }
int getIntBool(bool b) { return b ? BOOLINT_TRUE : BOOLINT_FALSE; }

// The setters here do not flush by themselves; a caller that needs its values written at once
// calls this after them.
void save() { store().flush(); }

void saveDay(int day) { store().setInt(KEY_DAY, day); }
int loadDay() { return store().getInt(KEY_DAY, 0); }
void saveRound(int round) { store().setInt(KEY_ROUND, round); }
// Rounds count from 1 while days start at 0, so a store without a position reads as day 0 of round
// 1.
int loadRound() { return store().getInt(KEY_ROUND, 1); }
void saveEndScenario(std::string_view cutId) { store().setString(KEY_END_SCENARIO, cutId); }
std::string loadEndScenario() { return store().getString(KEY_END_SCENARIO, ""); }
void saveGameClear(bool clear) { saveBool(KEY_GAMECLEAR, clear); }
bool loadGameClear() { return loadBool(KEY_GAMECLEAR, false); }

// Saving, loading and deleteAllForInit() all build the key through getKeyItemHave, which keeps
// them on the same entry.
void saveItemHave(std::string_view itemId, bool have) { saveBool(getKeyItemHave(itemId), have); }
bool loadItemHave(std::string_view itemId) { return loadBool(getKeyItemHave(itemId), false); }
std::string getKeyItemHave(std::string_view itemId) { return keyOf(KEY_ITEM_HAVE_, itemId); }
void saveDeadHave(std::string_view deadId, bool have) { saveBool(getKeyDeadHave(deadId), have); }
bool loadDeadHave(std::string_view deadId) { return loadBool(getKeyDeadHave(deadId), false); }
std::string getKeyDeadHave(std::string_view deadId) { return keyOf(KEY_DEAD_HAVE_, deadId); }
// Kept under its own prefix, so the hint flag and the have flag of one dead end change
// independently.
void saveDeadHintHave(std::string_view deadId, bool have) { saveBool(getKeyDeadHintHave(deadId), have); }
bool loadDeadHintHave(std::string_view deadId) { return loadBool(getKeyDeadHintHave(deadId), false); }
std::string getKeyDeadHintHave(std::string_view deadId) { return keyOf(KEY_DEAD_HINT_HAVE_, deadId); }
void saveItemSaveColor(std::string_view item, std::string_view color) {
    store().setString(getKeyItemSaveColor(item), color);
}
std::string loadItemSaveColor(std::string_view item) { return store().getString(getKeyItemSaveColor(item), ""); }
std::string getKeyItemSaveColor(std::string_view item) { return keyOf(KEY_ITEM_SAVE_COLOR_, item); }
void saveLastItemSave(std::string_view item) { store().setString(KEY_LAST_ITEM_SAVE, item); }
std::string loadLastItemSave() { return store().getString(KEY_LAST_ITEM_SAVE, ""); }

void savePrivateOpen(bool open) { saveBool(KEY_PRIVATE_OPEN, open); }
bool loadPrivateOpen() { return loadBool(KEY_PRIVATE_OPEN, false); }
// Stores whatever it is given, even a smaller day; comparing with the old maximum is up to the
// caller. The maximum has its own key, so it outlives deleteAllForInit().
void saveMaxDay(int day) { store().setInt(KEY_MAX_DAY, day); }
int loadMaxDay() { return store().getInt(KEY_MAX_DAY, 0); }
void saveMaxRound(int round) { store().setInt(KEY_MAX_ROUND, round); }
int loadMaxRound() { return store().getInt(KEY_MAX_ROUND, 1); }
void saveUserId(std::string_view userId) { store().setString(KEY_USER_ID, userId); }
std::string loadUserId() { return store().getString(KEY_USER_ID, ""); }
// Takes the new total, not a step: counting one more means loading, adding 1 and saving.
void savePlayCnt(int cnt) { store().setInt(KEY_PLAY_CNT, cnt); }
int loadPlayCnt() { return store().getInt(KEY_PLAY_CNT, 0); }
void saveDrawCnt(int cnt) { store().setInt(KEY_DRAW_CNT, cnt); }
int loadDrawCnt() { return store().getInt(KEY_DRAW_CNT, 0); }
void saveDeadCnt(int cnt) { store().setInt(KEY_DEAD_CNT, cnt); }
int loadDeadCnt() { return store().getInt(KEY_DEAD_CNT, 0); }

void saveSettingBgm(float v) { store().setFloat(KEY_SETTING_BGM, v); }
float loadSettingBgm() { return store().getFloat(KEY_SETTING_BGM, 1.0f); }
void saveSettingSe(float v) { store().setFloat(KEY_SETTING_SE, v); }
float loadSettingSe() { return store().getFloat(KEY_SETTING_SE, 1.0f); }
void saveSettingVibe(bool vibe) { saveBool(KEY_SETTING_VIBE, vibe); }
// The one flag here that reads true when nothing is stored.
bool loadSettingVibe() { return loadBool(KEY_SETTING_VIBE, true); }

void saveVictimRead(std::string_view id, bool read) { saveBool(getKeyVictimRead(id), read); }
bool loadVictimRead(std::string_view id) { return loadBool(getKeyVictimRead(id), false); }
// The constant's name lacks the final underscore of the other prefixes, but its value has it, so
// id "a" still gives "CORVANE_KEY_VICTIM_READ_a".
std::string getKeyVictimRead(std::string_view id) { return keyOf(KEY_VICTIM_READ, id); }
// The key is used whole, with no prefix added.
void saveTips(std::string_view key, bool show) { saveBool(key, show); }
bool loadTips(std::string_view key) { return loadBool(key, false); }

// The enum's number is what is stored, for example 10 for ENGLISH, so renumbering LANGUAGE would
// change the meaning of existing saves.
void saveLang(LangUtils::LANGUAGE lang) { store().setInt(KEY_LANG, static_cast<int>(lang)); }
LangUtils::LANGUAGE loadLang() {
    return static_cast<LangUtils::LANGUAGE>(store().getInt(KEY_LANG, static_cast<int>(GameDefine::LANG_DEFAULT)));
}
// No LANGUAGE member is -1, so that default can stand for a missing key. loadLang() cannot tell
// the difference, since it falls back to LANG_DEFAULT.
bool isSavedLang() { return store().getInt(KEY_LANG, -1) != -1; }

void saveTestMode(bool test) { saveBool(KEY_TEST, test); }
bool loadTestMode() { return loadBool(KEY_TEST, false); }
void saveServerSendTime(std::string_view time) { store().setString(KEY_SERVER_SEND_TIME, time); }
// Unlike the other string loads, this one falls back to a full time string instead of an empty
// one.
std::string loadServerSendTime() { return store().getString(KEY_SERVER_SEND_TIME, SERVER_SEND_TIME_DEFAULT); }
void savePushSettingOpened(bool opened) { saveBool(KEY_PUSH_SETTING_OPENED, opened); }
bool loadPushSettingOpened() { return loadBool(KEY_PUSH_SETTING_OPENED, false); }
void savePushToken(std::string_view token) { store().setString(KEY_PUSH_TOKEN, token); }
std::string loadPushToken() { return store().getString(KEY_PUSH_TOKEN, ""); }

// With the position keys gone, loadDay() gives 0 and loadRound() gives 1 again. The deletions are
// not flushed here.
void deleteAllForInit() {
    store().deleteKey(KEY_DAY);
    store().deleteKey(KEY_ROUND);
    store().deleteKey(KEY_END_SCENARIO);
    // The item keys are found through the item table, so it must be loaded first: with an empty
    // listItem no item flag is removed, and an id no longer in the table keeps its flag.
    for (const ItemEntity& item : GameManager::listItem) store().deleteKey(getKeyItemHave(item.id));
}

}  // namespace corvane::PrefUtils
