/*
 * Pages through the library table, with currentIndex as the one piece of state that the paging
 * methods change and showEntry draws from. start loads the table after connecting the buttons and
 * then shows the first entry. An empty table is logged once, and from then on paging and drawing
 * do nothing.
 */
#include "game/scenes/LibraryController.hpp"

#include "engine/core/Reflector.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/core/LogUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/ScreenLabels.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(LibraryController);

void LibraryController::reflect(Reflector& r) {
    r.field("image", image);
    r.field("titleText", titleText);
    r.field("detailText", detailText);
    r.field("noText", noText);
    r.field("headerText", headerText);
    r.field("btnNext", btnNext);
    r.field("btnPrev", btnPrev);
    r.field("btnBack", btnBack);
}

void LibraryController::start() {
    using LangUtils::FONTTYPE;
    for (Text* text : {titleText.get(), detailText.get(), noText.get()}) LangUtils::applyFont(text, FONTTYPE::SERIOUS);
    ScreenLabels::label(headerText.get(), FONTTYPE::CUTE, LangUtils::KEY::SETTING_MENU_SKETCH);
    ScreenLabels::label(btnBack.get(), FONTTYPE::CUTE, LangUtils::KEY::COLLECTION_BTN_BACK, [this] { goBack(); });
    // Runs once, before any entry is shown, because the spacing depends on the language and not on
    // the page.
    if (Text* detail = detailText.get()) fitDetailToLanguage(*detail);
    if (Button* b = btnNext.get()) b->onClick.connect([this] { moveNext(); });
    if (Button* b = btnPrev.get()) b->onClick.connect([this] { moveBack(); });
    list = LibraryEntity::loadLibrary();
    if (list.empty()) LogUtils::error("LibraryController: the library table has no entries");
    showEntry();
}

// Other languages keep the line spacing the text component already has; nothing here sets it back.
void LibraryController::fitDetailToLanguage(Text& detail) {
    if (LangCustomUtils::isAdjustTypeEnglish()) detail.lineSpacing = 1;
}

// Expects currentIndex to lie within the list; it starts at 0 and both paging methods keep it
// below the size. The page number is counted from one, so index 0 of 12 entries reads "1/12".
void LibraryController::showEntry() {
    if (list.empty()) return;
    const LibraryEntity& entry = list[static_cast<std::size_t>(currentIndex)];
    if (Text* t = titleText.get()) t->text = entry.title;
    if (Text* t = detailText.get()) t->text = entry.detail;
    if (Image* picture = image.get()) picture->sprite = "Textures/Library/" + entry.img;
    if (Text* t = noText.get()) t->text = std::to_string(currentIndex + 1) + "/" + std::to_string(list.size());
}

void LibraryController::moveNext() {
    // Without this return the remainder below would divide by zero.
    if (list.empty()) return;
    currentIndex = (currentIndex + 1) % static_cast<int>(list.size());
    showEntry();
}

void LibraryController::moveBack() {
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    // Adding count first keeps the left side from going negative, since -1 % 5 is -1 in C++. With
    // five entries, index 0 becomes (0 + 5 - 1) % 5 = 4 and index 3 becomes 7 % 5 = 2.
    currentIndex = (currentIndex + count - 1) % count;
    showEntry();
}

void LibraryController::goBack() {
    if (isDoubleTapped(0.5f)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SettingScene", 0.5f);
}

}  // namespace corvane
