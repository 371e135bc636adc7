/*
 * Loads the chapter index and binds one row of it to the screen. The row is looked up by `index`
 * twice, once to fill the picture and title and again when play is pressed, so both places check
 * the range. The static path builder also supplies the thumbnails of the two index lists.
 */
#include "game/scenes/HistoryController.hpp"

#include "engine/core/Reflector.hpp"
#include "game/core/LogUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/SceneUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(HistoryController);

void HistoryController::reflect(Reflector& r) {
    r.field("image", image);
    r.field("titleText", titleText);
    r.field("playButton", playButton);
    r.field("index", index);
}

// The zeros are literal text, not padding to a width: day 12, round 1 gives "day012-01".
std::string HistoryController::pictureFor(int day, int round) {
    return "Textures/History/day0" + std::to_string(day) + "-0" + std::to_string(round);
}

void HistoryController::start() {
    LangUtils::applyFont(titleText.get(), LangUtils::FONTTYPE::SERIOUS);
    if (Button* play = playButton.get()) play->onClick.connect([this] { goMain(); });
    // The table has to be loaded before createGallary, which would otherwise find no row and only
    // log the error.
    listIndex = ScenarioDirector::loadIndexListFile();
    createGallary();
}

void HistoryController::createGallary() {
    if (index < 0 || static_cast<std::size_t>(index) >= listIndex.size()) {
        LogUtils::error("HistoryController: the index has no row " + std::to_string(index));
        return;
    }
    const IndexEntity& e = listIndex[static_cast<std::size_t>(index)];
    if (Image* picture = image.get()) picture->sprite = pictureFor(e.day, e.round);
    if (Text* t = titleText.get()) t->text = e.title;
}

void HistoryController::goMain() {
    if (index < 0 || static_cast<std::size_t>(index) >= listIndex.size()) return;
    const IndexEntity& e = listIndex[static_cast<std::size_t>(index)];
    SceneUtils::startChapter(e.day, e.round);
}

}  // namespace corvane
