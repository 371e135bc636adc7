// The game's constants. PATH_SCENARIO and DROP_ITEM_Y_HOSEI are the two that change: the language
// sets the scenario folder, and the main scene sets the drag offset for the screen height.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/core/LanguageId.hpp"

namespace corvane::GameDefine {

inline const glm::vec3 cameraInitPosition{0, -1, -18};
inline const glm::vec3 cameraPositionReaction{0, 0, -14};
inline const glm::vec3 cameraPositionDown{0, -5, -12};
inline const glm::vec3 cameraPositionDraw{0, 0, -7};
inline const glm::vec3 cameraDiningRoom{0, 4000, -19};
inline const glm::vec3 cameraGuestRoom{0, 998, -19};
inline const glm::vec3 cameraRichRoom{0, 2000, -19};
inline const glm::vec3 cameraSisterRoom{0, 5000, -19};
inline const glm::vec3 frameCameraInitPosition{0, -30, -10};

inline constexpr std::string_view DROP_ITEM_NAME = "ItemDropObject";
// Screen pixels between the finger and a dragged item; set when the main scene starts.
inline int DROP_ITEM_Y_HOSEI = 0;
inline constexpr int ORDER_ITEM_PREVIEW = 3000;
inline constexpr int LIFE_MAX = 5;
inline constexpr int DAY04_BATTLE_WIN = 5;

// Root folder of every story table; the language in force replaces it.
inline constexpr std::string_view PATH_SCENARIO_DEFAULT = "Scenario/";
inline std::string PATH_SCENARIO{PATH_SCENARIO_DEFAULT};
inline constexpr std::string_view PATH_CUT = "Cut/";
inline constexpr std::string_view PATH_COMMON = "common/";

inline constexpr int LOG_MAX = 100;
inline constexpr LangUtils::LANGUAGE LANG_DEFAULT = LangUtils::LANGUAGE::ENGLISH;
inline constexpr std::array<LangUtils::LANGUAGE, 4> LANG_LIST{LangUtils::LANGUAGE::JAPANESE,
                                                              LangUtils::LANGUAGE::ENGLISH,
                                                              LangUtils::LANGUAGE::RUSSIAN, LangUtils::LANGUAGE::KOREA};

inline constexpr std::string_view SHARE_IMAGE = "corvane_dead_image.png";
inline constexpr std::string_view SHARE_THANKYOU = "corvane_thankyou.png";
// Settings of the build: the maker's home page and the game's store page.
inline constexpr std::string_view URL_HP = "https://corvane.example/";
inline constexpr std::string_view URL_APP = "https://corvane.example/store";

inline constexpr int SERVER_SEND_PLAYDATA_SECONDS = 86400;
inline constexpr std::string_view TEXT_END_MARK = "<color=red>/</color>";

// DROP_ITEM_Y_HOSEI for a screen `screenHeight` pixels high: 100 × height ÷ 1136, truncated.
int dropItemYHoseiFor(int screenHeight);

// The two changing constants back to their launch values.
void resetToDefaults();

}  // namespace corvane::GameDefine
