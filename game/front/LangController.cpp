// The language screen; see LangController.hpp.
#include "game/front/LangController.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/ScreenLabels.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(LangController);

void LangController::reflect(Reflector& r) {
    r.field("contents", contents);
    r.field("cellTemplate", cellTemplate);
    r.field("titleText", titleText);
    r.field("btnBack", btnBack);
}

void LangController::start() {
    ScreenLabels::label(titleText.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::SETTING_MENU_LANG);
    ScreenLabels::label(btnBack.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::COLLECTION_BTN_BACK,
                        [this] { goBack(); });
    repaint();
}

void LangController::repaint() {
    // Both are cleared before the parent is checked, so without a contents object the screen ends
    // with no rows and no marked row, not with those of an earlier pass.
    cells_.clear();
    selected_.reset();
    GameObject* parent = contents.get();
    if (!parent) {
        LogUtils::error("LangController: no list contents");
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    for (std::size_t i = 0; i < GameDefine::LANG_LIST.size(); ++i) {
        const LangUtils::LANGUAGE lang = GameDefine::LANG_LIST[i];
        GameObject* row = instantiate(world(), cellTemplate, parent);
        LangCell* cell = row ? row->getComponent<LangCell>() : nullptr;
        if (!cell) {
            LogUtils::error("LangController: the row template {} has no LangCell", cellTemplate);
            if (row) world().destroy(row);
            cells_.emplace_back();  // keeps rows aligned with the language list
            continue;
        }
        row->transform().setLocalScale({1, 1, 1});
        row->setName(std::string(LangUtils::languageName(lang)));
        if (Text* title = cell->textTitle.get()) title->text = std::string(LangUtils::languageName(lang));
        // The index is captured by value and serves both lists: a tap on row 2 marks cells_[2] and
        // saves LANG_LIST[2]. This is why a failed row still takes a place in cells_.
        if (Button* button = cell->btnSelect.get()) button->onClick.connect([this, i] { onSelect(i); });
        cell->selected(false);
        if (lang == LangUtils::getCurrentLang()) {
            cell->selected(true);
            selected_ = cell;
        }
        cells_.push_back(cell);
    }
}

void LangController::onSelect(std::size_t index) {
    // Both sizes are checked because cells_ is empty when there was no contents object to fill.
    if (index >= cells_.size() || index >= GameDefine::LANG_LIST.size()) return;
    // The old mark goes before the new one is set, so choosing the row already marked leaves it
    // marked.
    if (LangCell* previous = selected_.get()) previous->selected(false);
    if (LangCell* cell = cells_[index].get()) {
        cell->selected(true);
        selected_ = cell;
    }
    // Saved even when the row at this index has no cell, since the choice depends on the language
    // list alone.
    PrefUtils::saveLang(GameDefine::LANG_LIST[index]);
    PrefUtils::save();
}

void LangController::goBack() {
    // The language is put in force before the tables are reloaded, so the reload already runs
    // under the new one. Reading it back from the preferences picks up what onSelect() stored, or
    // the unchanged language when no row was tapped.
    LangUtils::Init(PrefUtils::loadLang());
    GameManager::loadForce();
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SettingScene", 0.5f);
}

}  // namespace corvane
