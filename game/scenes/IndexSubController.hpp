// The scenarios of the chapter the index chose ("IndexSubScene"): a tap starts play at that
// scenario, by storing the one before it as the last one finished.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/ScenarioEntitiy.hpp"
#include "game/scenes/IndexCell.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class IndexSubController : public _BaseController {
    CORVANE_COMPONENT(IndexSubController)
public:
    Ref<GameObject> content;
    std::string cellTemplate = "Templates/Collection/IndexCell";
    std::vector<ScenarioEntitiy> listIndex;
    Ref<IndexCell> currentListItem;
    Ref<Text> titleText;
    Ref<Button> btnBack;

    void reflect(Reflector& r) override;

    // The scenario id before row `index`, or "" for the first: play resumes after it.
    static std::string resumePoint(const std::vector<ScenarioEntitiy>& list, std::size_t index);

    void selected(IndexCell* row, std::size_t index);
    void goBack();

protected:
    void start() override;
};

}  // namespace corvane
