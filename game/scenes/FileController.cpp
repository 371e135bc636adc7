/*
 * Lists the documents the story has reached and opens the chosen one in the phone scene. One path
 * does all the building: the index table is loaded, cut down to the reached rows, and each row
 * left becomes an object with its own click handler and label colour. Opening a document marks it
 * as read and runs the same path again, so the colours on screen follow the saved marks.
 */
#include "game/scenes/FileController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/TableLoader.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/scenes/FileItem.hpp"
#include "game/scenes/MobileController.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(FileController);

namespace {

constexpr float kBackGuard = 0.5f;
constexpr float kBackFade = 0.5f;

}  // namespace

void FileController::reflect(Reflector& r) {
    r.field("contents", contents);
    r.field("alertDialog", alertDialog);
    r.field("confirmDialog", confirmDialog);
    r.field("fileItemTemplate", fileItemTemplate);
    r.field("titleText", titleText);
    r.field("btnBack", btnBack);
}

void FileController::start() {
    LangUtils::applyFont(titleText.get(), LangUtils::FONTTYPE::SERIOUS);
    LangUtils::applyLangForText(titleText.get(), LangUtils::KEY::FILE_TITLE);
    LangUtils::applyFont(btnBack.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnBack.get(), LangUtils::KEY::COLLECTION_BTN_BACK);
    if (Button* back = btnBack.get()) back->onClick.connect([this] { goSetting(); });
    if (AlertDialog* alert = alertDialog.get()) alert->hide();
    if (ConfirmDialog* confirm = confirmDialog.get()) confirm->hide();
    showFileList(std::string(INDEX_ROOT));
}

// A table that does not load counts as an empty one, so the caller gets no rows instead of an
// error.
std::vector<FileEntity> FileController::loadFileListItem(const std::string& id) {
    return loadTable<FileEntity>(GameDefine::PATH_SCENARIO + "File/" + id).value_or(std::vector<FileEntity>{});
}

// Filters its own copy of the list; the rows that stay keep their order from the index.
std::vector<FileEntity> FileController::reachedFiles(std::vector<FileEntity> list) {
    std::erase_if(list, [](const FileEntity& e) { return !GameManager::isReachedByMaxProgress(e.round, e.day); });
    return list;
}

void FileController::showFileList(const std::string& id) {
    GameObject* parent = contents.get();
    if (!parent) {
        LogUtils::error("FileController: no list content");
        return;
    }
    // Every call builds the full list anew, so the old rows must go first or the new ones would be
    // added to them.
    TobelUtils::deleteAllChildren(parent);
    fileEntityList = reachedFiles(loadFileListItem(id));
    for (std::size_t i = 0; i < fileEntityList.size(); ++i) {
        const FileEntity& e = fileEntityList[i];
        GameObject* row = instantiate(world(), fileItemTemplate, parent);
        FileItem* item = row ? row->getComponent<FileItem>() : nullptr;
        if (!item) {
            LogUtils::error("FileController: the row template " + fileItemTemplate + " has no FileItem");
            if (row) world().destroy(row);
            continue;
        }
        item->setFileEntity(e);
        row->transform().setLocalScale({1, 1, 1});
        // The handler holds its own copy of the entity. `e` refers into fileEntityList, which the
        // next showFileList replaces, so a captured reference would dangle.
        if (Button* b = item->btn.get()) b->onClick.connect([this, e] { onClickFileItem(e); });
        if (PrefUtils::loadVictimRead(e.id))
            if (Text* t = item->titleText.get()) t->setColor(GameManager::colorConverter(e.readColor));
    }
}

void FileController::onClickFileItem(const FileEntity& e) { openFile(e); }

void FileController::openFile(const FileEntity& e) {
    MobileController::setFile(e.content);
    world().loadScene(std::string(MobileController::SCENE_NAME), LoadSceneMode::Additive);
    // Saved before the rebuild, which reads the mark back to pick the label's colour. The rebuild
    // stays last also because it deletes the row whose handler holds `e`.
    PrefUtils::saveVictimRead(e.id, true);
    showFileList(std::string(INDEX_ROOT));
}

void FileController::goSetting() {
    if (isDoubleTapped(kBackGuard)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SettingScene", kBackFade);
}

}  // namespace corvane
