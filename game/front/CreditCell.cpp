/*
 * Fills one row of the credits list from a credit entry, hiding the heading, logo or link when the
 * row has none to show.
 */
#include "game/front/CreditCell.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(CreditCell);

void CreditCell::reflect(Reflector& r) {
    r.field("textTitle", textTitle);
    r.field("textName", textName);
    r.field("textUrl", textUrl);
    r.field("imageLogo", imageLogo);
}

void CreditCell::show(const CreditEntity& row, const std::string& heading, bool first) {
    for (Text* text : {textTitle.get(), textName.get(), textUrl.get()})
        LangUtils::applyFont(text, LangUtils::FONTTYPE::SERIOUS);
    if (Text* title = textTitle.get()) {
        // Later rows of a group have their heading both emptied and hidden.
        title->text = first ? heading : std::string();
        title->gameObject().setActive(first);
    }
    if (Text* name = textName.get()) name->text = row.name;
    if (Image* logo = imageLogo.get()) {
        logo->gameObject().setActive(!row.img.empty());
        if (!row.img.empty()) {
            // The entry holds only the image's name: "abc" becomes "Textures/Credit/abc".
            logo->sprite = "Textures/Credit/" + row.img;
            logo->preserveAspect = true;
        }
    }
    if (Text* link = textUrl.get()) {
        link->gameObject().setActive(!row.url.empty());
        link->text = row.url;
        if (!row.url.empty())
            if (Button* button = link->gameObject().getComponent<Button>())
                button->onClick.connect([url = row.url] { TobelUtils::openUrl(url); });
    }
}

}  // namespace corvane
