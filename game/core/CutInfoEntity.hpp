// One cut (step) of a cut list, and also one entry of the play log (type and val01 only).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Entity.hpp"

namespace corvane {

class CutInfoEntity : public Entity {
public:
    static constexpr std::string_view TYPE_PLAYER_TEXT = "player_text";
    static constexpr std::string_view TYPE_GIRL_TEXT = "girl_text";
    static constexpr std::string_view TYPE_OLD_TEXT = "old_text";
    static constexpr std::string_view TYPE_DREAM_TEXT = "dream_text";
    static constexpr std::string_view TYPE_FRIEND_TEXT = "friend_text";
    static constexpr std::string_view TYPE_PICTURE_TEXT = "picture_text";
    static constexpr std::string_view TYPE_DEADEND = "deadend";
    static constexpr std::string_view TYPE_EVENT = "event";
    static constexpr std::string_view TYPE_BGM = "bgm";
    static constexpr std::string_view TYPE_SE = "se";
    static constexpr std::string_view TYPE_PAUSE = "pause";
    static constexpr std::string_view TYPE_STORYIMAGE = "image";
    static constexpr std::string_view TYPE_IF = "if";
    static constexpr std::string_view DEBUG_TYPE_SHOW_FILE = "debug_cut_file";

    std::string type;
    std::string val01;
    std::string val02;
    std::string val03;
    std::string skipStop;
    std::string auto_;  // the "auto" column: not empty chains to the next cut
    std::string memo;
    // Continue condition; both -1 when the line has none.
    int conNumMin = -1;
    int conNumMax = -1;

    CutInfoEntity() = default;
    CutInfoEntity(std::string type, std::string val01) : type(std::move(type)), val01(std::move(val01)) {}

    void createFromCsvToken(std::vector<std::string>& token) override;

    // Whether the cut list loader keeps this cut when `continueCnt` continues have been used.
    bool keepsForContinueCount(int continueCnt) const;
    // One of the six types whose val01 is a shown text.
    static bool isTextType(std::string_view type);
    // The line a text cut shows and the play log keeps: an object's description ("obj") starts with
    // "※", a thought ("think") with "(", a sketch line shows nothing.
    std::string shownText() const;
};

}  // namespace corvane
