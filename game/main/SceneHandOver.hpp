// What the main scene leaves for the scenes it opens, which stand on it and read these when they
// start: the day card's destination, the phone's document and close button, and where the
// pass-through fade scene goes on to.
#pragma once

#include <cstdint>
#include <string>

namespace corvane::SceneHandOver {

// Where the day card goes after it has shown.
enum class DayType : std::int32_t { Main = 0, Title = 1 };

inline DayType dayType = DayType::Main;
inline std::string mobileFile;
inline bool mobileCloseButtonHide = false;
// Consumed by each pass through "FadeScene".
inline constexpr const char* FADE_GO_SCENE_DEFAULT = "MainScene";
inline std::string fadeGoSceneName = FADE_GO_SCENE_DEFAULT;

// Nothing handed over, as at launch.
inline void reset() {
    dayType = DayType::Main;
    mobileFile.clear();
    mobileCloseButtonHide = false;
    fadeGoSceneName = FADE_GO_SCENE_DEFAULT;
}

}  // namespace corvane::SceneHandOver
