// Picture record filling; see PictureEntity.hpp.
#include "game/core/PictureEntity.hpp"

#include "game/core/LangCustomUtils.hpp"

namespace corvane {

// The row starts directly with the day, with no id column before it. Only detail goes through
// newline(); title and bgm are copied as they stand.
void PictureEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 6);
    LangCustomUtils::convertMpChar(token);
    day = strictInt(token, 0, "day");
    round = strictInt(token, 1, "round");
    drawMode = strictInt(token, 2, "drawMode");
    title = token[3];
    detail = newline(token[4]);
    bgm = token[5];
}

}  // namespace corvane
