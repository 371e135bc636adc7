// The effects and the two fixed tracks that code names; each value is the clip's resource name.
// Other tracks and effects come from the tables (cut lists, the sound table, records).
#pragma once

#include <string_view>

namespace corvane::AudioDefine {

inline constexpr std::string_view SE_MEMORY_GET = "se_maoudamashii_effect07";
inline constexpr std::string_view SE_GEKITOTSU = "se_maoudamashii_battle18";
inline constexpr std::string_view SE_SOULAPPEAR = "enter12";
inline constexpr std::string_view SE_GLASS_BREAK = "grass-wareru";
inline constexpr std::string_view SE_SELECT_COLOR = "receipt05";
inline constexpr std::string_view SE_OPEN_COLOR = "bain";
inline constexpr std::string_view SE_DOOR_OPEN = "dooropen2";
inline constexpr std::string_view SE_DOOR_CLOSE = "doorclose6";
inline constexpr std::string_view SE_MOVE = "bain";
inline constexpr std::string_view SE_DEAD = "buoon";
inline constexpr std::string_view SE_LIFE_ON = "bain";
inline constexpr std::string_view SE_PALETE_FAULT = "bain";
inline constexpr std::string_view SE_CAKE_ATTACK = "binta";
inline constexpr std::string_view SE_CAT_ATTACK = "ikaku";
inline constexpr std::string_view SE_BUBBLE = "bubble";
inline constexpr std::string_view SE_CURE_LIFE = "heal3";
inline constexpr std::string_view SE_TYAKUTI = "binta";
inline constexpr std::string_view SE_FIRE = "bomb2";
inline constexpr std::string_view SE_VIBE = "baibu_cut";
inline constexpr std::string_view SE_ITEM_GET = "receipt05";
inline constexpr std::string_view SE_FINISH_EARING = "ayashii";
inline constexpr std::string_view SE_LOAD_START = "dooropen2";
inline constexpr std::string_view SE_KAWAMUKI = "kanden";
inline constexpr std::string_view SE_BIRDCAGE = "kanden";
inline constexpr std::string_view SE_KNIFE = "blow";
inline constexpr std::string_view SE_ICE = "freezey";
inline constexpr std::string_view SE_COLD = "freezey";
inline constexpr std::string_view SE_THUNDER = "kanden";
inline constexpr std::string_view SE_THUNDERBREAK = "se_maoudamashii_element_thunder01";
inline constexpr std::string_view SE_REVERSE = "dooropen2";

inline constexpr std::string_view BGM_DRAW_GARDEN = "bgm_maoudamashii_cyber32";
// The ending roll's track; it is started without looping.
inline constexpr std::string_view BGM_ENDING = "bgm_corvane_ending_roll";

}  // namespace corvane::AudioDefine
