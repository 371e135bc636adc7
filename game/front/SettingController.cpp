/*
 * Builds the settings menu as a list of entries and one cell per entry, then turns a tap's index
 * back into the entry's id to pick the action. The list must be filled before the cells are made,
 * and the two stay aligned index by index, with an empty reference where a cell could not be made.
 * Most actions go through the fader to another scene, while the sound dialog, the share sheet and
 * the alert open over this screen.
 */
#include "game/front/SettingController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/ScreenLabels.hpp"
#include "game/util/ShareNotice.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SettingController);

namespace {
// The fade length is shared by every scene change made through goScene(). The two guards are the
// values given to isDoubleTapped(), wider for menu entries than for the back button.
constexpr float kFade = 0.5f;
constexpr float kCellGuard = 1.0f;
constexpr float kBackGuard = 0.5f;
}  // namespace

void SettingController::reflect(Reflector& r) {
    r.field("contents", contents);
    r.field("scrollRect", scrollRect);
    r.field("confirmDialog", confirmDialog);
    r.field("audioDialog", audioDialog);
    r.field("alertDialog", alertDialog);
    r.field("btnPrivacy", btnPrivacy);
    r.field("btnBack", btnBack);
    r.field("titleText", titleText);
    r.field("cellTemplate", cellTemplate);
}

// Spacers are entries like the others, so they take an index and a cell and keep the later entries
// in their places in the grid.
std::vector<SettingController::Entry> SettingController::menuList() {
    using KEY = LangUtils::KEY;
    std::vector<Entry> entries{{MENU_BEGINING, KEY::SETTING_MENU_BIGINING},
                               {MENU_GALLARY, KEY::SETTING_MENU_GALLARY},
                               {MENU_SKETCH, KEY::SETTING_MENU_SKETCH},
                               {MENU_TOPIC, KEY::SETTING_MENU_TOPIC},
                               {MENU_LANG, KEY::SETTING_MENU_LANG},
                               {MENU_SOUND, KEY::SETTING_MENU_SOUND},
                               {MENU_CONTACT, KEY::SETTING_MENU_CONTACT},
                               {MENU_SHARE, KEY::SETTING_MENU_SHARE},
                               {MENU_CREDIT, KEY::SETTING_MENU_CREDIT},
                               {MENU_DUMMY, std::nullopt},
                               {MENU_DUMMY, std::nullopt},
                               {MENU_COMPLETE, KEY::SETTING_MENU_COMPLETE}};
    // Either branch adds exactly one entry to the twelve above, so the list has thirteen in both
    // cases and index 12 is the music room or a spacer.
    if (GameManager::isCompleteDead())
        entries.push_back({MENU_MAOU, KEY::SETTING_MENU_MAOU});
    else
        entries.push_back({MENU_DUMMY, std::nullopt});
    return entries;
}

void SettingController::start() {
    ScreenLabels::label(titleText.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::SETTING_TITLE);
    ScreenLabels::label(btnPrivacy.get(), LangUtils::FONTTYPE::SERIOUS, LangUtils::KEY::SETTING_MENU_POLICY,
                        [this] { goPricacy(); });
    ScreenLabels::label(btnBack.get(), LangUtils::FONTTYPE::CUTE, LangUtils::KEY::COLLECTION_BTN_BACK,
                        [this] { goBack(); });
    // createCells() walks this list, and selected() looks the tapped index up in it, so it is
    // filled first and not changed afterwards.
    list = menuList();
    createCells();
    // The dialogs are put in their closed or prepared state here, whatever state the scene was
    // saved in.
    if (ConfirmDialog* confirm = confirmDialog.get()) confirm->hide();
    if (AlertDialog* alert = alertDialog.get()) alert->hide();
    if (AudioDialog* dialog = audioDialog.get()) dialog->setup();
    // Done last, because a normalized position is relative to the contents, which have only now
    // been filled.
    if (ScrollRect* scroll = scrollRect.get()) scroll->setVerticalNormalizedPosition(1);
}

void SettingController::createCells() {
    // Emptied before the parent check, so cells() never returns references from an earlier pass
    // when there is nothing to fill.
    cells_.clear();
    GameObject* parent = contents.get();
    if (!parent) {
        LogUtils::error("SettingController: no menu contents");
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject* row = instantiate(world(), cellTemplate, parent);
        SettingCell* cell = row ? row->getComponent<SettingCell>() : nullptr;
        if (!cell) {
            LogUtils::error("SettingController: the cell template {} has no SettingCell", cellTemplate);
            if (row) world().destroy(row);
            cells_.emplace_back();  // keeps cells aligned with the entries
            continue;
        }
        row->transform().setLocalScale({1, 1, 1});
        const Entry& entry = list[i];
        // Named by entry so that a script or a test can find "Menu/Content/credit".
        row->setName(std::string(entry.id));
        // Either sign makes a spacer, so the title is dereferenced below only when it holds a key.
        // Spacers get no click handler.
        if (entry.id == MENU_DUMMY || !entry.title) {
            cell->showSpacer();
        } else {
            cell->showEntry(entry.id, LangUtils::Get(*entry.title));
            // The handler holds a reference to the cell, not a bare pointer, and passes whatever
            // it resolves to at the tap; selected() accepts null and then only skips the flash.
            if (Button* b = cell->btn.get())
                b->onClick.connect([this, c = Ref<SettingCell>(cell), i] { selected(c.get(), i); });
        }
        cells_.push_back(cell);
    }
}

void SettingController::selected(SettingCell* cell, std::size_t index) {
    // The index is tested first, so a bad one returns before the double-tap guard is consulted.
    if (index >= list.size() || isDoubleTapped(kCellGuard)) return;
    if (cell) cell->onSelected();
    // The ids are compared by text, and one without a branch below, such as a spacer's, leads to
    // no action.
    const std::string_view id = list[index].id;
    if (id == MENU_BEGINING)
        goScene("FileScene");
    else if (id == MENU_GALLARY)
        goGallary();
    else if (id == MENU_SKETCH)
        goScene("LibraryScene");
    else if (id == MENU_TOPIC)
        goScene("TopicScene");
    else if (id == MENU_LANG)
        goScene("LangScene");
    else if (id == MENU_SOUND) {
        if (AudioDialog* dialog = audioDialog.get()) dialog->Show();
    } else if (id == MENU_CONTACT)
        goScene("ContactScene");
    else if (id == MENU_SHARE)
        share();
    else if (id == MENU_CREDIT)
        goScene("AboutScene");
    else if (id == MENU_COMPLETE) {
        // The private scene opens only once the stored flag is set; until then the tap explains
        // itself with an alert and the player stays here.
        if (PrefUtils::loadPrivateOpen())
            goScene("PrivateScene");
        else
            showAlert(LangUtils::Get(LangUtils::KEY::SETTING_MSG_COMPLETE));
    } else if (id == MENU_MAOU)
        goScene("SoundScene");
}

void SettingController::share() {
    ShareRequest request;
    // The message and the address are separated by a blank line, and another one follows the
    // address.
    request.text = LangUtils::Get(LangUtils::KEY::APP_SHARE_MSG) + "\n\n" + std::string(GameDefine::URL_HP) + "\n\n";
    request.link = LangUtils::Get(LangUtils::KEY::APP_HASHTAG);
    // The share result is turned into a text for the player; an empty text means there is nothing
    // to tell, and no alert appears.
    const std::string notice = ShareNotice::text(Platform::current().share().share(request));
    if (!notice.empty()) showAlert(notice);
}

void SettingController::showAlert(const std::string& message) {
    AlertDialog* alert = alertDialog.get();
    if (!alert) return;
    alert->setMessage(message, nullptr);
    alert->show(true);
}

void SettingController::goPricacy() { TobelUtils::openUrl(LangUtils::Get(LangUtils::KEY::URL_POLICY)); }

// Loaded additively, so the settings scene stays loaded beneath the gallery, and without the fade
// that goScene() uses.
void SettingController::goGallary() { world().loadScene("GallaryScene", LoadSceneMode::Additive); }

void SettingController::goScene(const std::string& scene) {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(scene, kFade);
}

void SettingController::goBack() {
    // The guard sits here and not in goScene(), because selected() has already applied its own
    // before it gets there.
    if (isDoubleTapped(kBackGuard)) return;
    goScene("TitleScene");
}

}  // namespace corvane
