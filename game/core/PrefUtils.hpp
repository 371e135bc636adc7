// Everything the game saves, by key, over the preference store: the position in the story, what
// the player holds and has unlocked, counters, settings and one-time flags. No other code names a
// persistent key. Booleans are stored as integers and read true only when exactly 1.
#pragma once

#include <string>
#include <string_view>

#include "game/core/LanguageId.hpp"

namespace corvane::PrefUtils {

inline constexpr std::string_view PREFIX_KEY = "CORVANE_";
inline constexpr int BOOLINT_TRUE = 1;
inline constexpr int BOOLINT_FALSE = 0;

inline constexpr std::string_view KEY_DAY = "CORVANE_KEY_DAY";
inline constexpr std::string_view KEY_ROUND = "CORVANE_KEY_ROUND";
inline constexpr std::string_view KEY_END_SCENARIO = "CORVANE_KEY_END_SCENARIO";
inline constexpr std::string_view KEY_GAMECLEAR = "CORVANE_KEY_GAMECLEAR";
inline constexpr std::string_view KEY_ITEM_HAVE_ = "CORVANE_KEY_ITEM_HAVE_";
inline constexpr std::string_view KEY_DEAD_HAVE_ = "CORVANE_KEY_DEAD_HAVE_";
inline constexpr std::string_view KEY_DEAD_HINT_HAVE_ = "CORVANE_KEY_DEAD_HINT_HAVE_";
inline constexpr std::string_view KEY_ITEM_SAVE_COLOR_ = "CORVANE_KEY_ITEM_SAVE_COLOR_";
inline constexpr std::string_view KEY_LAST_ITEM_SAVE = "CORVANE_KEY_LAST_ITEM_SAVE";
inline constexpr std::string_view KEY_PRIVATE_OPEN = "CORVANE_KEY_PRIVATE_OPEN";
inline constexpr std::string_view KEY_MAX_DAY = "CORVANE_KEY_MAX_DAY";
inline constexpr std::string_view KEY_MAX_ROUND = "CORVANE_KEY_MAX_ROUND";
inline constexpr std::string_view KEY_USER_ID = "CORVANE_KEY_USER_ID";
inline constexpr std::string_view KEY_PLAY_CNT = "CORVANE_KEY_PLAY_CNT";
inline constexpr std::string_view KEY_DRAW_CNT = "CORVANE_KEY_DRAW_CNT";
inline constexpr std::string_view KEY_DEAD_CNT = "CORVANE_KEY_DEAD_CNT";
inline constexpr std::string_view KEY_SETTING_BGM = "CORVANE_KEY_SETTING_BGM";
inline constexpr std::string_view KEY_SETTING_SE = "CORVANE_KEY_SETTING_SE";
inline constexpr std::string_view KEY_SETTING_VIBE = "CORVANE_KEY_SETTING_VIBE";
inline constexpr std::string_view KEY_VICTIM_READ = "CORVANE_KEY_VICTIM_READ_";
inline constexpr std::string_view KEY_LANG = "CORVANE_KEY_LANG";
inline constexpr std::string_view KEY_TEST = "CORVANE_KEY_TEST";
inline constexpr std::string_view KEY_SERVER_SEND_TIME = "CORVANE_KEY_SERVER_SEND_TIME";
inline const std::string KEY_TIPS_OPTION_MENU = "CORVANE_KEY_TIPS_OPTION_MENU";
inline const std::string KEY_TIPS_CHAPTER = "CORVANE_KEY_TIPS_CHAPTER";
inline const std::string KEY_TIPS_REVIEW = "CORVANE_KEY_TIPS_REVIEW";
inline constexpr std::string_view KEY_PUSH_SETTING_OPENED = "KEY_PUSH_SETTING_OPENED";
inline constexpr std::string_view KEY_PUSH_TOKEN = "KEY_PUSH_TOKEN";

// The last upload time of a store that has never uploaded.
inline constexpr std::string_view SERVER_SEND_TIME_DEFAULT = "20180101000000";

bool getBoolInt(int boolint);
int getIntBool(bool b);

// Writes every pending value to persistent storage now.
void save();

void saveDay(int day);
int loadDay();
void saveRound(int round);
int loadRound();
void saveEndScenario(std::string_view cutId);
std::string loadEndScenario();
void saveGameClear(bool clear);
bool loadGameClear();

void saveItemHave(std::string_view itemId, bool have);
bool loadItemHave(std::string_view itemId);
std::string getKeyItemHave(std::string_view itemId);
void saveDeadHave(std::string_view deadId, bool have);
bool loadDeadHave(std::string_view deadId);
std::string getKeyDeadHave(std::string_view deadId);
void saveDeadHintHave(std::string_view deadId, bool have);
bool loadDeadHintHave(std::string_view deadId);
std::string getKeyDeadHintHave(std::string_view deadId);
void saveItemSaveColor(std::string_view item, std::string_view color);
std::string loadItemSaveColor(std::string_view item);
std::string getKeyItemSaveColor(std::string_view item);
void saveLastItemSave(std::string_view item);
std::string loadLastItemSave();

void savePrivateOpen(bool open);
bool loadPrivateOpen();
void saveMaxDay(int day);
int loadMaxDay();
void saveMaxRound(int round);
int loadMaxRound();
void saveUserId(std::string_view userId);
std::string loadUserId();
void savePlayCnt(int cnt);
int loadPlayCnt();
void saveDrawCnt(int cnt);
int loadDrawCnt();
void saveDeadCnt(int cnt);
int loadDeadCnt();

void saveSettingBgm(float v);
float loadSettingBgm();
void saveSettingSe(float v);
float loadSettingSe();
void saveSettingVibe(bool vibe);
bool loadSettingVibe();

void saveVictimRead(std::string_view id, bool read);
bool loadVictimRead(std::string_view id);
std::string getKeyVictimRead(std::string_view id);
// `key` is one of KEY_TIPS_OPTION_MENU, KEY_TIPS_CHAPTER, KEY_TIPS_REVIEW.
void saveTips(std::string_view key, bool show);
bool loadTips(std::string_view key);

void saveLang(LangUtils::LANGUAGE lang);
// The stored value as it stands, even one that names no member; LANG_DEFAULT when none is stored.
LangUtils::LANGUAGE loadLang();
bool isSavedLang();

void saveTestMode(bool test);
bool loadTestMode();
void saveServerSendTime(std::string_view time);
std::string loadServerSendTime();
void savePushSettingOpened(bool opened);
bool loadPushSettingOpened();
void savePushToken(std::string_view token);
std::string loadPushToken();

// Forgets the saved position (day, round, end scenario) and every item of the item table; every
// other key stays.
void deleteAllForInit();

}  // namespace corvane::PrefUtils
