/*
 * Fills the credits screen when it starts and leads from there to the settings or the index.
 * start() labels the texts, wires the buttons and calls createList(), which replaces the list's
 * rows with one per credit and lets each CreditCell fill itself. The stored test mode decides
 * whether the index button shows; repeated taps on the test button flip that mode and update the
 * index button at once. Both scene changes pass a double-tap check and then go through the fader.
 */
#include "game/front/AboutController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/EntitiyFactory.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/ScreenLabels.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(AboutController);

void AboutController::reflect(Reflector& r) {
    r.field("content", content);
    r.field("cellTemplate", cellTemplate);
    r.field("btnDebug", btnDebug);
    r.field("btnTest", btnTest);
    r.field("btnBack", btnBack);
    r.field("titleText", titleText);
    r.field("alertDialog", alertDialog);
    r.field("appVersionText", appVersionText);
}

void AboutController::start() {
    ScreenLabels::label(titleText.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::SETTING_MENU_CREDIT);
    ScreenLabels::label(btnBack.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::COLLECTION_BTN_BACK,
                        [this] { goSetting(); });
    LangUtils::applyFont(btnDebug.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnDebug.get(), LangUtils::KEY::INDEX_TITLE);
    LangUtils::applyFont(appVersionText.get(), LangUtils::FONTTYPE::SERIOUS);
    if (Button* b = btnDebug.get()) {
        b->onClick.connect([this] { goChapter(); });
        // Visibility follows the stored test mode, so a switch made on an earlier visit still
        // counts. The test button below depends on the developer switch instead.
        b->gameObject().setActive(PrefUtils::loadTestMode());
    }
    if (Button* b = btnTest.get()) {
        b->onClick.connect([this] { OnClickTestButton(); });
        b->gameObject().setActive(DebugDefine::DEBUG_START_TAP);
    }
    if (AlertDialog* alert = alertDialog.get()) alert->hide();
    createList();
    if (Text* version = appVersionText.get()) version->text = "App Version " + TobelUtils::getAppVersion();
}

void AboutController::createList() {
    // The references go before the rows they point to are deleted, so cells() never lists rows of
    // the previous build.
    cells_.clear();
    GameObject* parent = content.get();
    if (!parent) {
        LogUtils::error("AboutController: no list content");
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    const CreditSummayHash groups = EntitiyFactory::createCreditSummayHash();
    // GROUP_ORDER sets the order, not the hash. A group missing from the table is skipped without
    // an error.
    for (std::string_view key : GROUP_ORDER) {
        const auto group = groups.find(key);
        if (group == groups.end()) continue;
        const CreditEntity::CreditSummay& summary = group->second;
        for (std::size_t i = 0; i < summary.nameList.size(); ++i) {
            GameObject* row = instantiate(world(), cellTemplate, parent);
            CreditCell* cell = row ? row->getComponent<CreditCell>() : nullptr;
            // The row may be null, or may lack the component. In the second case it is destroyed
            // so that no blank row stays in the list; either way the loop goes on to the next
            // credit.
            if (!cell) {
                LogUtils::error("AboutController: the row template {} has no CreditCell", cellTemplate);
                if (row) world().destroy(row);
                continue;
            }
            row->transform().setLocalScale({1, 1, 1});
            // Only index 0 carries the group heading: with three names in a group, the first row
            // shows the category and the other two do not.
            cell->show(summary.nameList[i], summary.category, i == 0);
            cells_.push_back(cell);
        }
    }
}

void AboutController::goSetting() {
    // Drops a repeated tap within the half-second window, so one press does not start the scene
    // change twice.
    if (isDoubleTapped(0.5f)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SettingScene", 0.5f);
}

void AboutController::goChapter() {
    if (isDoubleTapped(0.5f)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("IndexScene", 0.1f);
}

void AboutController::OnClickTestButton() {
    // Repeats the switch that hides the button, so a call from elsewhere cannot flip the mode
    // either.
    if (!DebugDefine::DEBUG_START_TAP) return;
    // The count rises before the comparison: taps 1 to 10 return here, the eleventh passes. The
    // reset below means the next flip takes another eleven.
    if (++clickTestButtonCnt <= DEBUG_MODE_CLICK_CNT) return;
    clickTestButtonCnt = 0;
    // The new value is the opposite of the stored one. It is saved first, then applied to the
    // index button and reported in the dialog.
    const bool on = !PrefUtils::loadTestMode();
    PrefUtils::saveTestMode(on);
    PrefUtils::save();
    if (Button* b = btnDebug.get()) b->gameObject().setActive(on);
    if (AlertDialog* alert = alertDialog.get()) {
        alert->setMessage(on ? "Test On" : "Test Off", nullptr);
        alert->show(true);
    }
}

}  // namespace corvane
