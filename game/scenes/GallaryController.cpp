/*
 * Shows the dead ends of one day as a grid and answers a tap on a cell. The whole table is loaded
 * into `list` once at start; choosing a day only rebuilds the cells from it, and each cell
 * remembers its entry by index into that list. A tap then takes one of four ways, decided by the
 * saved progress: the full dialog, an alert for a round not yet reached, the hint already taken,
 * or a question whose confirmation unlocks the hint.
 */
#include "game/scenes/GallaryController.hpp"

#include <utf8.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/scenes/DeadController.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GallaryController);

namespace {

constexpr int kLastSavedDay = 7;
constexpr float kBackGuard = 0.5f;

// Number "12" and title "Well" give "No 12 Well".
std::string numberTitle(const DeadEntity& e) { return "No " + e.no + " " + e.title; }

}  // namespace

void GallaryController::reflect(Reflector& r) {
    r.field("content", content);
    r.field("scrollRect", scrollRect);
    r.field("deadDialog", deadDialog);
    r.field("imgDialog", imgDialog);
    r.field("textDialogDetail", textDialogDetail);
    r.field("textDialogNo", textDialogNo);
    r.field("dayButtonList", dayButtonList);
    r.field("textDay", textDay);
    r.field("textPer", textPer);
    r.field("confirmDialog", confirmDialog);
    r.field("alertDialog", alertDialog);
    r.field("btnBack", btnBack);
    r.field("btnDialogClose", btnDialogClose);
    r.field("titleText", titleText);
    r.field("cellTemplate", cellTemplate);
}

// The four days are a minimum, not a limit: round 2, day 1 gives 4; round 2, day 6 gives 6; round
// 1, day 2 gives 2.
int GallaryController::openDays(int maxRound, int maxDay) {
    // From the second round on, the first four days are always open.
    return maxDay < 4 && maxRound > 1 ? 4 : maxDay;
}

// Lengths are counted in code points, not bytes, so the cut never splits a multi-byte character.
// With a limit of 5, a title of 5 stays whole and one of 6 becomes its first 4 and the dots. The
// unchecked calls do no validation: `title` must be valid UTF-8.
std::string GallaryController::cutTitle(const std::string& title, bool englishType) {
    const std::size_t keep = englishType ? 10 : 5;
    if (static_cast<std::size_t>(utf8::unchecked::distance(title.begin(), title.end())) <= keep) return title;
    auto end = title.begin();
    utf8::unchecked::advance(end, keep - 1);
    return std::string(title.begin(), end) + "...";
}

void GallaryController::start() {
    using LangUtils::FONTTYPE;
    for (Text* t : {textDialogDetail.get(), textDialogNo.get(), textDay.get(), textPer.get(), titleText.get()})
        LangUtils::applyFont(t, FONTTYPE::SERIOUS);
    LangUtils::applyTextSizeIfLang(LangUtils::LANGUAGE::RUSSIAN, textDialogDetail.get(), RUSSIAN_DETAIL_TEXT_SIZE);
    LangUtils::applyLangForText(titleText.get(), LangUtils::KEY::OTHER_BTN_GALLARY);
    LangUtils::applyFont(btnBack.get(), FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnBack.get(), LangUtils::KEY::OTHER_BTN_CLOSE);
    LangUtils::applyFont(btnDialogClose.get(), FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnDialogClose.get(), LangUtils::KEY::OTHER_BTN_CLOSE);
    if (Button* b = btnBack.get()) b->onClick.connect([this] { goBack(); });
    if (Button* b = btnDialogClose.get()) b->onClick.connect([this] { closeDialog(); });

    closeDialog();
    if (ConfirmDialog* confirm = confirmDialog.get()) confirm->hide();
    if (AlertDialog* alert = alertDialog.get()) alert->hide();

    // Must come before createGallary and getTotalPer, which both read the list.
    list = DeadController::loadDeadEntity();

    // Runs before the progress is read, here and in createGallary, so that both work with what it
    // stores.
    GameManager::saveMaxProgress();
    const int shownDays = openDays(PrefUtils::loadMaxRound(), PrefUtils::loadMaxDay());
    for (std::size_t i = 0; i < dayButtonList.size(); ++i) {
        Button* button = dayButtonList[i].get();
        if (!button) continue;
        // The position in the list decides the day: slot 0 is day 1. An unset slot is skipped but
        // still counts, so the buttons after it keep their days.
        const int day = static_cast<int>(i) + 1;
        LangUtils::applyFont(button, FONTTYPE::SERIOUS);
        button->gameObject().setActive(DebugDefine::DEBUG_GAllARY_OPEN || day <= shownDays);
        button->onClick.connect([this, day] { selectDay(day); });
    }

    const int savedDay = PrefUtils::loadDay();
    // A saved day from 1 to 7 is shown first; anything else, such as 0 or 8, falls back to day 1.
    createGallary(savedDay >= 1 && savedDay <= kLastSavedDay ? savedDay : 1);
    if (Text* t = textPer.get()) t->text = std::to_string(getTotalPer()) + "%";
}

void GallaryController::selectDay(int day) { createGallary(day); }

// Rebuilds the grid from `list` for one day. Covers and titles are worked out from the saved
// progress on each call, so a change in progress shows only after the next rebuild.
void GallaryController::createGallary(int day) {
    const int maxRound = PrefUtils::loadMaxRound();
    GameObject* parent = content.get();
    if (!parent) {
        LogUtils::error("GallaryController: no grid");
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    // Set only after the check for the grid, so the stored day changes only when the cells do.
    shownDay_ = day;
    if (Text* t = textDay.get()) t->text = "Day " + std::to_string(day);
    const bool englishType = LangCustomUtils::isAdjustTypeEnglish();
    // The index runs over the whole list, not over the shown day, because the click handler passes
    // it to selected(), which looks it up in `list`.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DeadEntity& e = list[i];
        if (e.day != day) continue;
        GameObject* cellObject = instantiate(world(), cellTemplate, parent);
        GallaryCell* cell = cellObject ? cellObject->getComponent<GallaryCell>() : nullptr;
        if (!cell) {
            LogUtils::error("GallaryController: the cell template " + cellTemplate + " has no GallaryCell");
            if (cellObject) world().destroy(cellObject);
            continue;
        }
        cellObject->transform().setLocalScale({1, 1, 1});
        if (Image* picture = cell->img.get()) picture->sprite = std::string(DeadController::DEAD_IMAGE_PATH) + e.id;
        if (Image* cover = cell->maskImg.get()) cover->gameObject().setActive(!isHaveDead(e.id));
        if (Button* b = cell->btnSelect.get())
            b->onClick.connect([this, cell = Ref<GallaryCell>(cell), i] { selected(cell.get(), i); });
        // An entry of a later round than the furthest one is built but switched off: with maxRound
        // 1 an entry of round 2 stays hidden, with maxRound 2 it appears under its shortened
        // title.
        if (maxRound < e.round) {
            if (Text* t = cell->titleText.get()) t->text = "???";
            cellObject->setActive(false);
        } else if (Text* t = cell->titleText.get()) {
            t->text = cutTitle(e.title, englishType);
        }
    }
    // Puts the scroll back to the same end after each rebuild, so the position from the previous
    // day does not carry over.
    if (ScrollRect* scroll = scrollRect.get()) scroll->setVerticalNormalizedPosition(1);
}

// The order of the tests decides the answer. A reached dead end opens in full whatever its round.
// The round is tested before the hint, so no hint is shown or offered for a round still ahead. The
// question comes last, when the round is reached but neither the dead end nor its hint is.
void GallaryController::selected(GallaryCell*, std::size_t selectIndex) {
    if (selectIndex >= list.size()) return;
    const DeadEntity& e = list[selectIndex];
    if (isHaveDead(e.id)) {
        if (Image* picture = imgDialog.get()) picture->sprite = std::string(DeadController::DEAD_IMAGE_PATH) + e.id;
        if (Text* t = textDialogDetail.get()) t->text = e.explain;
        if (Text* t = textDialogNo.get()) t->text = numberTitle(e);
        openDialog();
    } else if (PrefUtils::loadMaxRound() < e.round) {
        if (AlertDialog* alert = alertDialog.get()) {
            alert->setMessage(LangUtils::Get(LangUtils::KEY::GALLARY_MSG_STILL), nullptr);
            alert->show(true);
        }
    } else if (isHaveDeadHint(e.id)) {
        showHintDialog(e);
    } else if (ConfirmDialog* confirm = confirmDialog.get()) {
        // The confirm action runs when the player answers, after this call has returned, so it
        // holds a copy and not a reference into `list`.
        const DeadEntity chosen = e;
        confirm->setMessage(
            numberTitle(e) + "\n\n" + LangUtils::Get(LangUtils::KEY::GALLARY_MSG_HINT),
            [this, chosen] {
                // With the mark saved, the next tap on this cell goes straight to the hint without
                // asking again.
                PrefUtils::saveDeadHintHave(chosen.id, true);
                showHintDialog(chosen);
            },
            [] {});
        confirm->show();
    }
}

void GallaryController::showHintDialog(const DeadEntity& e) {
    AlertDialog* alert = alertDialog.get();
    if (!alert) return;
    alert->setMessage(numberTitle(e) + "\n\n" + e.hint, nullptr);
    alert->show(true);
}

void GallaryController::openDialog() {
    if (GameObject* dialog = deadDialog.get()) dialog->setActive(true);
}

void GallaryController::closeDialog() {
    if (GameObject* dialog = deadDialog.get()) dialog->setActive(false);
}

// The debug switch makes every dead end count as reached, which affects the covers, the dialog and
// the percentage alike.
bool GallaryController::isHaveDead(const std::string& id) const {
    return DebugDefine::DEBUG_GAllARY_OPEN || PrefUtils::loadDeadHave(id);
}

bool GallaryController::isHaveDeadHint(const std::string& id) const { return PrefUtils::loadDeadHintHave(id); }

// The whole list goes in, so the percentage covers all days and not just the one on screen. The
// lambda builds a string because isHaveDead does not take a view.
int GallaryController::getTotalPer() const {
    return GameManager::deadCompPer(list, [this](std::string_view id) { return isHaveDead(std::string(id)); });
}

void GallaryController::goBack() {
    if (isDoubleTapped(kBackGuard)) return;
    // Unloading is enough to go back: the scene that opened the gallery is still loaded
    // underneath.
    world().unloadScene(std::string(SCENE_NAME));
}

}  // namespace corvane
