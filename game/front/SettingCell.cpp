/*
 * Switches a menu cell between a full entry and an invisible spacer, and plays the yellow flash of
 * a tap. Both show methods set the active state of the same parts and the button's interactable
 * flag, so a cell can go from one form to the other. Each part is optional and is skipped when its
 * reference is empty.
 */
#include "game/front/SettingCell.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SettingCell);

namespace {
constexpr double kFlashSeconds = 0.5;
const Color kFlash{1, 1, 0, 1};
}  // namespace

void SettingCell::reflect(Reflector& r) {
    r.field("imgBack", imgBack);
    r.field("title", title);
    r.field("btn", btn);
    r.field("img", img);
}

void SettingCell::showEntry(std::string_view id, const std::string& text) {
    LangUtils::applyFont(title.get(), LangUtils::FONTTYPE::CUTE);
    if (Text* t = title.get()) {
        t->text = text;
        t->gameObject().setActive(true);
    }
    if (Image* picture = img.get()) {
        picture->sprite = "Textures/Setting/btn_" + std::string(id);
        picture->gameObject().setActive(true);
    }
    if (Image* back = imgBack.get()) back->gameObject().setActive(true);
    if (Button* b = btn.get()) b->interactable = true;
}

void SettingCell::showSpacer() {
    if (Text* t = title.get()) {
        t->text.clear();
        t->gameObject().setActive(false);
    }
    if (Image* picture = img.get()) picture->gameObject().setActive(false);
    if (Image* back = imgBack.get()) back->gameObject().setActive(false);
    if (Button* b = btn.get()) b->interactable = false;
}

void SettingCell::tint(const Color& colour) {
    if (Image* back = imgBack.get()) back->setColor(colour);
    if (Image* picture = img.get()) picture->setColor(colour);
    if (Text* t = title.get()) t->setColor(colour);
}

void SettingCell::onSelected() {
    // A second tap restarts the flash: tapped at 0 s and again at 0.3 s, the cell stays yellow
    // until 0.8 s, where the first timer would have whitened it at 0.5 s.
    if (flash_) stopRoutine(flash_);
    tint(kFlash);
    flash_ = invoke(kFlashSeconds, [this] {
        // Zero means no flash is pending, so the next tap does not try to stop a routine that has
        // already run.
        flash_ = 0;
        tint(Color::white());
    });
}

}  // namespace corvane
