// Shared handlers: the phone that slides in from the bottom, its looks, and the vibration.
#include "game/audio/Vibrate.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

// Every handler here that changes the phone's look does so through this call, naming the look.
void showOnly(Eventer& e, const std::string& look) { TobelUtils::showSimpleSprite(e.stage.phoneImage(), look); }

void phone(EventTable& t) {
    const std::pair<const char*, const char*> shows[] = {
        {"showPhone", "Normal"}, {"showPhoneBug", "Bug"}, {"showPhoneRed", "Red"}, {"showPhoneBlack", "Black"}};
    // The lambda copies the look pointer. The array ends with this function, but the string
    // literals it points to live as long as the program, so the handler can use them later.
    for (auto [eventId, look] : shows)
        t.add(eventId, [look](Eventer& e) {
            showOnly(e, look);
            e.stage.showPhone();
        });
    // These change the look without calling showPhone(): "showPhoneRed" sets "Red" and brings the
    // phone in, "showPhoneChangeRed" only sets "Red".
    const std::pair<const char*, const char*> changes[] = {
        {"showPhoneChangeBug", "Bug"}, {"showPhoneChangeRed", "Red"}, {"showPhoneChange", "Blue"}};
    for (auto [eventId, look] : changes) t.add(eventId, [look](Eventer& e) { showOnly(e, look); });
    t.add("showPhoneMobile", [](Eventer& e) {
        // Checked before anything is queued, so a scene without the panel fails in the handler
        // itself and not in a later step.
        GameObject* panel = e.stage.phonePanel();
        if (!panel) throw EventError("the main scene has no phone panel");
        panel->setActive(true);
        // The look changes in the callback, ahead of the growth to double width and height; depth
        // stays at 1.
        e.seq().cb([&e] { showOnly(e, "Blue"); }).then(step::scaleTo(panel->transform(), glm::vec3{2, 2, 1}, 0.3));
    });
    t.add("hidePhone", [](Eventer& e) { e.stage.hidePhone(true); });
    t.add("deletePhone", [](Eventer& e) { e.stage.hidePhone(false); });
    t.add("vibrate", [](Eventer&) { vibrate(); });
    t.add("setPhoneCheck", [](Eventer& e) {
        if (e.stage.menuCmdPanel()) e.stage.menuCmdPanel()->setWikiHilighted(true);
    });
    // Does nothing when the menu panel or its wiki button is absent.
    t.add("enableMenuPhone", [](Eventer& e) {
        if (e.stage.menuCmdPanel() && e.stage.menuCmdPanel()->btnWiki)
            e.stage.menuCmdPanel()->btnWiki->gameObject().setActive(true);
    });
}

const EventRows rows(phone);

}  // namespace

}  // namespace corvane
