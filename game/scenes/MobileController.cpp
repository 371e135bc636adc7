/*
 * Shows the phone over the scene beneath it: start picks a message table and a mode, thread
 * selects the visible entries, showContentsList builds the rows, and turnOn plays the opening.
 * After a delay the view jumps to the first message of the current mode and sets `loaded`; from
 * then on update watches for the end of the thread to show the close button. The file to open and
 * the hiding of that button come in through SceneHandOver, so they must be set before this scene
 * starts.
 */
#include "game/scenes/MobileController.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/LayoutSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/main/SceneHandOver.hpp"
#include "game/scenes/MemoryItem.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(MobileController);

namespace {

constexpr Color kOlderText{1, 1, 1, 0.7f};
constexpr Color kBacklightOff{0, 0.1f, 0.5f, 0};
constexpr float kBacklightAlpha = 0.9f;
constexpr double kBacklight = 0.3;
constexpr double kFrameStep = 0.1;
constexpr double kBlink = 0.2;
constexpr double kJumpDelay = 1.0;
// How near to the bottom, at position 0, counts as the end: if 1500 units of the content are
// hidden, it is the last 15.
constexpr float kEndPosition = 0.01f;
constexpr float kCloseGuard = 0.5f;

// std::from_chars leaves value untouched when nothing can be parsed or the number does not fit, so
// the fallback survives. Trailing text is ignored: "12a" gives 12.
int decimal(std::string_view text, int fallback) {
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Accepts null, so the sequence callbacks can pass on whatever the reference yields when they run.
void setActive(GameObject* go, bool active) {
    if (go) go->setActive(active);
}

}  // namespace

void MobileController::reflect(Reflector& r) {
    r.field("listView", listView);
    r.field("contents", contents);
    r.field("scrollRect", scrollRect);
    r.field("btnClose", btnClose);
    r.field("DisplayBackImage", DisplayBackImage);
    r.field("frame", frame);
    r.field("debugFlag", debugFlag);
    r.field("debugString", debugString);
    r.field("memoryItemTemplate", memoryItemTemplate);
}

void MobileController::setFile(const std::string& f) { SceneHandOver::mobileFile = f; }
void MobileController::setCloseButtonHide(bool hide) { SceneHandOver::mobileCloseButtonHide = hide; }

std::vector<FileContentEntity> MobileController::loadFileContent(const std::string& id) {
    return FileContentEntity::loadMemoryTable(id);
}

// Keeps the entries up to the given mode, without the painter's own and those with a positive pl.
// In mode 1, entries of modes 0, 0, 1, 1, 2 give four rows, the first two marked older, with the
// jump target at 2. The target is a position among the rows, while each row holds a position in
// list, so the list must not change while the result is in use.
MobileController::Thread MobileController::thread(const std::vector<FileContentEntity>& list, int mode) {
    Thread out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const FileContentEntity& e = list[i];
        if (e.name == FileContentEntity::NAME_PAINTER || e.mode > mode || e.pl > 0) continue;
        if (e.mode == mode && !out.jumpTarget) out.jumpTarget = out.rows.size();
        out.rows.push_back({i, e.mode < mode});
    }
    return out;
}

void MobileController::start() {
    day = PrefUtils::loadDay();
    round = PrefUtils::loadRound();
    const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    // Without a current scenario the mode is 0, which leaves out every entry of a higher mode.
    mode = scenario ? scenario->progress : 0;
    if (debugFlag && !debugString.empty()) {
        std::vector<std::string_view> parts;
        std::string_view rest = debugString;
        for (std::size_t dash; (dash = rest.find('-')) != std::string_view::npos; rest.remove_prefix(dash + 1))
            parts.push_back(rest.substr(0, dash));
        parts.push_back(rest);
        // The order is round, day, mode: "1-3-2" means round 1, day 3, mode 2. Any other number of
        // parts is ignored as a whole, and a part that is not a number keeps the value loaded
        // above.
        if (parts.size() == 3) {
            round = decimal(parts[0], round);
            day = decimal(parts[1], day);
            mode = decimal(parts[2], mode);
        }
    }
    if (SceneHandOver::mobileFile.empty()) {
        memoryItemList = loadFileContent(ScenarioLayout::memoryTableName(day, round));
    } else {
        // A file handed over sets the mode to 1 whatever the scenario or the debug string gave.
        // Its name is cleared once used, so that the next opening falls back to the table of the
        // day.
        mode = 1;
        memoryItemList = loadFileContent(SceneHandOver::mobileFile);
        SceneHandOver::mobileFile.clear();
    }
    LangUtils::applyFont(btnClose.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnClose.get(), LangUtils::KEY::OTHER_BTN_CLOSE);
    if (Button* close = btnClose.get()) close->onClick.connect([this] { backScene(); });
    showContentsList();
    if (SceneHandOver::mobileCloseButtonHide)
        if (Button* close = btnClose.get()) close->gameObject().setActive(false);
    turnOn();
}

// Puts everything in its hidden state first and then animates it. The backlight takes 0.3 seconds
// and the frame two steps of 0.1; the list then appears at 0.5, vanishes at 0.7 and stays from
// 0.9. That is just before the jump, which waits 1.0.
void MobileController::turnOn() {
    Image* back = DisplayBackImage.get();
    if (back) {
        back->setColor(kBacklightOff);
        back->transform().setLocalScale({0, 0, 0});
    }
    if (GameObject* f = frame.get()) f->transform().setLocalScale({2, 2, 2});
    setActive(listView.get(), false);
    screen_ = Sequence::create(&world());
    screen_->linkTo(this);
    if (back) {
        screen_->append(tween::fade(*back, kBacklightAlpha, kBacklight));
        // Joined to the fade, so the backlight grows and brightens at the same time.
        screen_->join(tween::scale(back->transform(), 1.0f, kBacklight));
    }
    if (GameObject* f = frame.get()) {
        screen_->append(tween::scale(f->transform(), glm::vec3(1, 2, 1), kFrameStep));
        screen_->append(tween::scale(f->transform(), glm::vec3(1, 1, 1), kFrameStep));
    }
    screen_->appendCallback([this] { setActive(listView.get(), true); })
        .appendInterval(kBlink)
        .appendCallback([this] { setActive(listView.get(), false); })
        .appendInterval(kBlink)
        .appendCallback([this] { setActive(listView.get(), true); });
}

void MobileController::showContentsList() {
    GameObject* parent = contents.get();
    if (!parent) {
        LogUtils::error("MobileController: no message list");
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    jumpTarget_.reset();
    const Thread shown = thread(memoryItemList, mode);
    for (std::size_t i = 0; i < shown.rows.size(); ++i) {
        const FileContentEntity& e = memoryItemList[shown.rows[i].index];
        GameObject* row = instantiate(world(), memoryItemTemplate, parent);
        MemoryItem* item = row ? row->getComponent<MemoryItem>() : nullptr;
        if (!item) {
            LogUtils::error("MobileController: the row template {} has no MemoryItem", memoryItemTemplate);
            if (row) world().destroy(row);
            continue;
        }
        // The flag that hides the close button also decides whether messages may start their
        // music.
        item->setContent(e, SceneHandOver::mobileCloseButtonHide);
        row->transform().setLocalScale({1, 1, 1});
        // Set after setContent, which may have greyed the text, so for an older message this
        // colour wins.
        if (shown.rows[i].older)
            if (Text* msg = item->msgText.get()) msg->setColor(kOlderText);
        // An empty optional equals no position, so without a target no row matches. The row object
        // is kept, not its number, because skipped rows would shift the numbers.
        if (shown.jumpTarget == i) jumpTarget_ = row;
    }
    // Lays out the new rows now, while the list is still active; turnOn hides it only after this
    // method returns.
    if (LayoutSystem* layout = world().findSubsystem<LayoutSystem>()) layout->rebuildNow();
    invoke(kJumpDelay, [this] {
        GameObject* target = jumpTarget_.get();
        if (!target) return;
        const RectTransform* rect = target->getComponent<RectTransform>();
        const float hidden = contentHeight() - viewHeight();
        // When nothing is hidden there is nowhere to scroll, and the division below would have no
        // valid divisor.
        if (rect && hidden > 0) {
            // From the content's top down to the target's top, over the length the view can travel.
            const RectTransform* content = contents->getComponent<RectTransform>();
            const float fromTop = content->canvasBounds().max().y - rect->canvasBounds().max().y;
            // Position 1 is the top and 0 the bottom. With content 2000 high and a view of 500,
            // 1500 is hidden, so a target 600 below the top gives 1 - 600 / 1500 = 0.6. A target
            // 1800 below would give -0.2 and is held at 0.
            scrollRect->setVerticalNormalizedPosition(std::clamp(1 - fromTop / hidden, 0.0f, 1.0f));
        }
        loaded = true;
    });
}

float MobileController::contentHeight() const {
    const RectTransform* content = contents ? contents->getComponent<RectTransform>() : nullptr;
    return content ? content->canvasBounds().size.y : 0;
}

float MobileController::viewHeight() const {
    const RectTransform* view = scrollRect ? scrollRect->gameObject().getComponent<RectTransform>() : nullptr;
    return view ? view->canvasBounds().size.y : 0;
}

bool MobileController::scrolledToEnd() const {
    const ScrollRect* scroll = scrollRect.get();
    if (!scroll) return false;
    // A thread that fits the screen is read to its end as it stands.
    return contentHeight() <= viewHeight() || scroll->verticalNormalizedPosition() <= kEndPosition;
}

void MobileController::update(float) {
    // Waits for the jump, since before it the scroll position says nothing about what has been
    // read. Resetting the flag below makes this happen once, after which the button is left alone.
    if (!loaded || !scrolledToEnd()) return;
    if (Button* close = btnClose.get()) close->gameObject().setActive(true);
    loaded = false;
}

void MobileController::backScene() {
    if (isDoubleTapped(kCloseGuard)) return;
    // The opening may still be running; left alive, it would go on switching the list and scaling
    // the frame against the closing steps.
    if (screen_) screen_->kill();
    screen_ = Sequence::create(&world());
    screen_->linkTo(this);
    screen_->appendCallback([this] { setActive(listView.get(), true); }).appendInterval(kBlink).appendCallback([this] {
        setActive(listView.get(), false);
    });
    if (GameObject* f = frame.get()) {
        screen_->append(tween::scale(f->transform(), glm::vec3(1, 2, 1), kFrameStep));
        screen_->append(tween::scale(f->transform(), glm::vec3(2, 2, 2), kFrameStep));
    }
    if (Image* back = DisplayBackImage.get()) {
        screen_->append(tween::fade(*back, 0, kBacklight));
        screen_->join(tween::scale(back->transform(), 0.0f, kBacklight));
    }
    // Unloading comes last because the objects being animated belong to this scene. With frame and
    // backlight present it follows after 0.2 + 0.1 + 0.1 + 0.3 = 0.7 seconds.
    screen_->appendCallback([this] { world().unloadScene(std::string(SCENE_NAME)); });
}

}  // namespace corvane
