// Index record filling; see IndexEntity.hpp.
#include "game/core/IndexEntity.hpp"

#include "game/core/LangCustomUtils.hpp"

namespace corvane {

// Escapes are turned back into commas and quotes before the fields are copied, so the stored ids
// and title hold plain characters.
void IndexEntity::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 5);
    LangCustomUtils::convertMpChar(token);
    id = token[0];
    day = strictInt(token, 1, "day");
    round = strictInt(token, 2, "round");
    title = token[3];
    scenarioId = token[4];
}

}  // namespace corvane
