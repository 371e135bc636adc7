// Scenario record filling; see ScenarioEntitiy.hpp.
#include "game/core/ScenarioEntitiy.hpp"

#include "game/core/LangCustomUtils.hpp"

namespace corvane {

void ScenarioEntitiy::createFromCsvToken(std::vector<std::string>& token) {
    requireFields(token, 8);
    // Converts the fields in place before they are copied, so the stored strings hold the
    // converted text.
    LangCustomUtils::convertMpChar(token);
    scenarioId = token[0];
    title = token[1];
    cutId = token[2];
    // A number that fails here leaves the strings above already set; readTable then takes the
    // half-filled record back off its list.
    wiki = strictInt(token, 3, "wiki");
    draw = strictInt(token, 4, "draw");
    color = strictInt(token, 5, "color");
    move = strictInt(token, 6, "move");
    progress = strictInt(token, 7, "progress");
}

}  // namespace corvane
