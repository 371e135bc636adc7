// The dead-end gallery ("GallaryScene"), laid over the scene that opened it: the dead ends of one
// day as covered or uncovered cells, the days the furthest progress opens, the completion
// percentage, the dialog of a reached dead end and the hint of one not yet reached.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/DeadEntity.hpp"
#include "game/scenes/GallaryCell.hpp"
#include "game/util/AlertDialog.hpp"
#include "game/util/BaseController.hpp"
#include "game/util/ConfirmDialog.hpp"

namespace corvane {

class GallaryController : public _BaseController {
    CORVANE_COMPONENT(GallaryController)
public:
    static constexpr std::string_view SCENE_NAME = "GallaryScene";
    // The dialog's report in Russian.
    static constexpr int RUSSIAN_DETAIL_TEXT_SIZE = 30;

    Ref<GameObject> content;
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> deadDialog;
    Ref<Image> imgDialog;
    Ref<Text> textDialogDetail;
    Ref<Text> textDialogNo;
    std::vector<Ref<Button>> dayButtonList;
    Ref<Text> textDay;
    Ref<Text> textPer;
    Ref<ConfirmDialog> confirmDialog;
    Ref<AlertDialog> alertDialog;
    Ref<Button> btnBack;
    Ref<Button> btnDialogClose;
    Ref<Text> titleText;
    std::string cellTemplate = "Templates/Collection/GallaryCell";
    std::vector<DeadEntity> list;

    void reflect(Reflector& r) override;

    // How many day buttons the furthest progress (round, day) opens.
    static int openDays(int maxRound, int maxDay);
    // The cell's title: English-type languages keep 10 characters, the others 5; a longer title
    // shows 9 (or 4) followed by "...".
    static std::string cutTitle(const std::string& title, bool englishType);

    void createGallary(int day);
    void selectDay(int day);
    void selected(GallaryCell* cell, std::size_t selectIndex);
    void showHintDialog(const DeadEntity& e);
    void openDialog();
    void closeDialog();
    bool isHaveDead(const std::string& id) const;
    bool isHaveDeadHint(const std::string& id) const;
    int getTotalPer() const;
    void goBack();

    // The day the grid shows.
    int shownDay() const { return shownDay_; }

protected:
    void start() override;

private:
    int shownDay_ = 1;
};

}  // namespace corvane
