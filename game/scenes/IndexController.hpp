// The index ("IndexScene"): every chapter, whatever the progress, each with its picture; a tap
// saves the chapter as the place to start and goes on to its scenarios ("IndexSubScene").
#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/scenes/IndexCell.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class IndexController : public _BaseController {
    CORVANE_COMPONENT(IndexController)
public:
    Ref<GameObject> content;
    std::string cellTemplate = "Templates/Collection/IndexCell";
    std::vector<IndexEntity> listIndex;
    Ref<IndexCell> currentListItem;
    Ref<Text> titleText;
    Ref<Button> btnBack;

    void reflect(Reflector& r) override;

    void selected(IndexCell* row, std::size_t index);
    void goTitle();

protected:
    void start() override;
};

}  // namespace corvane
