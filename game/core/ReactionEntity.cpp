// Reaction row filling; see ReactionEntity.hpp.
#include "game/core/ReactionEntity.hpp"

#include "game/core/Entity.hpp"

namespace corvane {

void ReactionEntity::createFromCsvToken(std::vector<std::string>& token) {
    // The highest index read below is 9, so a row needs ten fields; checking first keeps the plain
    // token[i] reads inside the vector.
    Entity::requireFields(token, 10);
    state = token[2];
    // parseFlag sees only the text, so inField supplies the index, and an error in the list is
    // reported at this column.
    conditionflagList = Entity::inField(3, "conditionflagList", [&] { return parseFlag(token[3]); });
    triggerItemId = token[4];
    colorId = token[5];
    positionId = token[6];
    resultState = token[7];
    resultflagList = Entity::inField(8, "resultflagList", [&] { return parseFlag(token[8]); });
    cutId = token[9];
}

}  // namespace corvane
