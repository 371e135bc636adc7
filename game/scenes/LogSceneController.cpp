/*
 * Turns the play log held by GameManager into rows of label and text. The work is split in two:
 * lineFor and lines are static and decide from their arguments alone what is shown, while
 * createLog instantiates the template for each result. The log is read once, when the screen
 * starts, so entries added later do not appear in it. Closing unloads only this scene and leaves
 * the one beneath in place.
 */
#include "game/scenes/LogSceneController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/scenes/StoryLogObject.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(LogSceneController);

namespace {

constexpr float kBackGuard = 0.5f;

struct Label {
    std::string_view type;
    std::string_view name;
};

// Maps entry types to labels. A type that is not listed here, apart from the debug type handled in
// lineFor, gets no row at all. The empty name of "deadend" is therefore different from a missing
// entry: its text is shown, under a blank label.
constexpr Label kLabels[] = {
    {CutInfoEntity::TYPE_PLAYER_TEXT, "<Player>"},
    {CutInfoEntity::TYPE_GIRL_TEXT, "<Girl>"},
    {CutInfoEntity::TYPE_OLD_TEXT, "<Old>"},
    {CutInfoEntity::TYPE_DREAM_TEXT, "<Dream>"},
    {CutInfoEntity::TYPE_FRIEND_TEXT, "<Buyer>"},
    {CutInfoEntity::TYPE_PICTURE_TEXT, "<Picture>"},
    {"deadend", ""},
};

}  // namespace

void LogSceneController::reflect(Reflector& r) {
    r.field("scrollRect", scrollRect);
    r.field("content", content);
    r.field("storyLogTemplate", storyLogTemplate);
    r.field("btnBack", btnBack);
    r.field("titleText", titleText);
}

void LogSceneController::start() {
    using LangUtils::FONTTYPE;
    LangUtils::applyFont(titleText.get(), FONTTYPE::SERIOUS);
    LangUtils::applyLangForText(titleText.get(), LangUtils::KEY::OTHER_BTN_LOG);
    LangUtils::applyFont(btnBack.get(), FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnBack.get(), LangUtils::KEY::OTHER_BTN_CLOSE);
    if (Button* back = btnBack.get()) back->onClick.connect([this] { goBack(); });
    createLog();
}

// The debug type is handled apart from the table because its text is wrapped in colour markup as
// well as its label.
std::optional<LogSceneController::Line> LogSceneController::lineFor(const CutInfoEntity& entry) {
    if (entry.type == "debug_cut_file")
        return Line{"<color=red>###Load File###</color>", "<color=red>" + entry.val01 + "</color>"};
    for (const Label& label : kLabels)
        if (entry.type == label.type) return Line{std::string(label.name), entry.val01};
    return std::nullopt;
}

std::vector<LogSceneController::Line> LogSceneController::lines(const std::vector<CutInfoEntity>& log,
                                                                std::size_t max) {
    std::vector<Line> rows;
    // The test avoids an unsigned underflow when the log is shorter than max. With 250 entries and
    // a max of 200, reading starts at 50. The limit counts log entries, not rows, so entries
    // without a row use up part of it.
    const std::size_t first = log.size() > max ? log.size() - max : 0;
    const std::string* previousType = nullptr;
    for (std::size_t i = first; i < log.size(); ++i) {
        std::optional<Line> line = lineFor(log[i]);
        if (!line) continue;
        // Runs are compared by entry type, not by label. The types player, player, unlisted,
        // player, girl give four rows whose labels are shown, hidden, hidden, shown. The first row
        // always shows its label, even if its run began before the window.
        line->nameShown = !previousType || *previousType != log[i].type;
        // Points into log, which stays unchanged during the loop, so no copy is needed. It is
        // reached only for entries with a row, which is why skipped ones do not break a run.
        previousType = &log[i].type;
        rows.push_back(std::move(*line));
    }
    return rows;
}

void LogSceneController::createLog() {
    GameObject* parent = content.get();
    if (!parent) {
        LogUtils::error("LogSceneController: no list content");
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    for (const Line& line : lines(GameManager::logList, GameDefine::LOG_MAX)) {
        GameObject* row = instantiate(world(), storyLogTemplate, parent);
        StoryLogObject* log = row ? row->getComponent<StoryLogObject>() : nullptr;
        if (!log) {
            LogUtils::error("LogSceneController: the row template {} has no StoryLogObject", storyLogTemplate);
            if (row) world().destroy(row);
            continue;
        }
        if (Text* name = log->textName.get()) {
            name->text = line.name;
            // Hides the whole label object for a continued run instead of just blanking its text.
            name->gameObject().setActive(line.nameShown);
        }
        if (Text* msg = log->textMsg.get()) msg->text = line.msg;
        row->transform().setLocalScale({1, 1, 1});
    }
    // Position 0 is the bottom of the list, where the newest line stands, so this comes after all
    // rows are in.
    if (ScrollRect* scroll = scrollRect.get()) scroll->setVerticalNormalizedPosition(0);
}

void LogSceneController::goBack() {
    if (isDoubleTapped(kBackGuard)) return;
    world().unloadScene(std::string(SCENE_NAME));
}

}  // namespace corvane
