/*
 * Fills a music record from a table line; the field count is checked first because fixed positions
 * are read.
 */
#include "game/audio/SoundEntity.hpp"

#include "game/core/LangCustomUtils.hpp"

namespace corvane {

void SoundEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 5);
    LangCustomUtils::convertMpChar(token);
    title = token[0];
    jp = token[1];
    org = token[2];
    sketch = token[3];
    bgm = token[4];
}

}  // namespace corvane
