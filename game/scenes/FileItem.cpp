/*
 * Fills one row of the file list: the label's font is set when the row wakes, its text when the
 * list hands over a document.
 */
#include "game/scenes/FileItem.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(FileItem);

void FileItem::reflect(Reflector& r) {
    r.field("titleText", titleText);
    r.field("btn", btn);
}

void FileItem::awake() { LangUtils::applyFont(titleText.get(), LangUtils::FONTTYPE::SERIOUS); }

void FileItem::setFileEntity(const FileEntity& e) {
    if (Text* t = titleText.get()) t->text = e.title;
}

}  // namespace corvane
