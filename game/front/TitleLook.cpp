// The title's look by saved progress; see TitleLook.hpp.
#include "game/front/TitleLook.hpp"

namespace corvane::TitleLook {
namespace {

// Turns saved progress, language and platform into what the title shows and plays. The functions
// keep no state between calls, so their order does not matter.
constexpr std::string_view PLATFORM_ANDROID = "Android";
constexpr std::string_view PLATFORM_IOS = "IPhonePlayer";
// Push handling belongs to the last day: its topics follow the story's end.
constexpr int PUSH_MAX_DAY = 8;

}  // namespace

// A cleared game wins over any round or day. Only round 1 looks at the day, and a round outside 1
// to 3 gets round 1's picture without music.
Look forProgress(bool gameClear, int round, int day) {
    if (gameClear) return {"title_clear", true, std::nullopt, "bgm_maoudamashii_piano40"};
    switch (round) {
        case 3: return {"title_round03", false, std::nullopt, std::nullopt};
        case 2: return {"title_round02", true, Color{1, 1, 1, 0.1f}, "bgm_maoudamashii_healing14"};
        case 1:
            return {"title_round01", true, std::nullopt,
                    day <= 0 ? "game_maoudamashii_6_dangeon09" : "bgm_maoudamashii_cyber19"};
        default: return {"title_round01", true, std::nullopt, std::nullopt};
    }
}

LangUtils::KEY continueLabel(int day, bool gameClear, bool startGameFlg) {
    using LangUtils::KEY;
    // Tested first, so a cleared game on day 0 still gets the initial label.
    if (day == 0) return KEY::TITLE_LOAD_INIT;
    if (gameClear) return KEY::TITLE_LOAD_CONTINUE;
    return startGameFlg ? KEY::TITLE_LOAD_CONTINUE_START : KEY::TITLE_LOAD_CONTINUE;
}

std::string logoImage(LangUtils::LANGUAGE lang) {
    return std::string(LOGO_IMAGE_PREFIX) + std::string(LangUtils::languageName(lang));
}

bool handlesPush(std::string_view platform, int maxDay, bool fromGameClear, bool pushSettingOpened) {
    if (pushSettingOpened) return true;
    // The day must match exactly: a maxDay of 7 or 9 gives false.
    if (platform == PLATFORM_ANDROID) return maxDay == PUSH_MAX_DAY;
    if (platform == PLATFORM_IOS) return maxDay == PUSH_MAX_DAY && !fromGameClear;
    return false;
}

}  // namespace corvane::TitleLook
