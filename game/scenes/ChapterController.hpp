// The chapter screen ("ChapterScene"): the chapters of the index up to the furthest progress. A tap
// marks a row; a tap on the marked row starts play at the beginning of that chapter.
#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/scenes/ChapterCell.hpp"
#include "game/util/AlertDialog.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class ChapterController : public _BaseController {
    CORVANE_COMPONENT(ChapterController)
public:
    Ref<GameObject> content;
    std::string chapterCellTemplate = "Templates/Collection/ChapterCell";
    Ref<AlertDialog> alertDialog;
    std::vector<IndexEntity> listIndex;
    Ref<ChapterCell> currentListItem;
    Ref<Text> titleText;
    Ref<Button> btnBack;

    void reflect(Reflector& r) override;

    // A chapter of round 1, days 1 to 4, plays on from its day card instead of returning to the title.
    static bool skipsTitle(int round, int day);

    void createList();
    void selected(ChapterCell* row, std::size_t index);
    void goTitle();

    const std::vector<Ref<ChapterCell>>& cells() const { return cells_; }

protected:
    void start() override;

private:
    std::vector<Ref<ChapterCell>> cells_;  // aligned with listIndex
};

}  // namespace corvane
