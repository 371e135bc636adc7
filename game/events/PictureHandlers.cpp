// Shared handlers: the picture on its easel and its cloth, the girl's animation, and the items drawn
// into the picture world.
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

using step::fadeTo;
using step::jumpInPlace;
using step::moveBy;
using step::moveTo;

// Turns a missing part into an event error; `what` ends the message, as in "the picture has no
// cloth".
GameObject& required(GameObject* go, const char* what) {
    if (!go) throw EventError(std::string("the picture has no ") + what);
    return *go;
}

ColorTarget& clothColor(GameObject& cloth) {
    ColorTarget* colour = cloth.getComponent<ColorTarget>();
    if (!colour) throw EventError("the cloth has no colour");
    return *colour;
}

Girl& girlOf(Eventer& e) {
    Girl* girl = e.girlWorld().girl.get();
    if (!girl) throw EventError("the picture world has no girl");
    return *girl;
}

void picture(EventTable& t) {
    t.add("appearPicture", [](Eventer& e) {
        Transform& set = required(e.stage.getPictureSet(), "picture set").transform();
        // The set is lifted by 1 at once, and the relative move brings it down by 1 over a second,
        // so it ends where it stood: a height of 3 becomes 4, then 3 again.
        set.setPosition(set.position() + glm::vec3{0, 1, 0});
        e.seq().cb([&e] { e.stage.appearPicture(); }).then(moveBy(set, {0, -1, 0}, 1)).resume();
    });
    t.add("removeCloth", [](Eventer& e) {
        GameObject& cloth = required(e.stage.getCloth(), "cloth");
        // The cloth is taken away only after the fade to alpha 0, so it is seen to dissolve before
        // it goes.
        e.seq().then(fadeTo(clothColor(cloth), 0, 1)).cb([&e] { e.stage.removeCloth(); }).resume();
    });
    t.add("addCloth", [](Eventer& e) {
        GameObject& cloth = required(e.stage.getCloth(), "cloth");
        ColorTarget& colour = clothColor(cloth);
        // Alpha must be 0 before the callback adds the cloth, or it would show at its old opacity
        // before the fade starts. The colour is reset to white as well.
        colour.setColor(Color::white().withAlpha(0));
        e.seq().cb([&e] { e.stage.addCloth(); }).then(fadeTo(colour, 1, 1)).resume();
    });
    // The short shake moves the camera, whereas the long one moves the picture object itself.
    t.add("shakePictureShort", [](Eventer& e) { e.seq().then(jumpInPlace(e.camera(), 1, 2, 0.2)); });
    t.add("shakePictureLong", [](Eventer& e) {
        Transform& picture = required(e.stage.picture(), "object").transform();
        // Two quick hops in 0.2 seconds, a pause of 1, then ten hops in 1 second; the cloth comes
        // off after about 2.2 seconds.
        e.seq().then(jumpInPlace(picture, 1, 2, 0.2)).wait(1).then(jumpInPlace(picture, 1, 10, 1)).cb([&e] {
            e.stage.removeCloth();
        });
    });
    t.add("appearBloodSea", [](Eventer& e) { TobelUtils::showSimpleSprite(&e.roomObjects(), "BloodSea"); });
    t.add("girlAnimeAction", [](Eventer& e, const std::string& s) { girlOf(e).playAnime(s); });
    t.add("girlAnimeActionSmooth", [](Eventer& e, const std::string& s) { girlOf(e).playAnimeSmooth(s); });
}

void drawnItems(EventTable& t) {
    // Switches the item's object off, while deleteCurrentItem leaves its active state alone and
    // asks the stage to clear its colour. Without a current item both do nothing.
    t.add("girlWorld_deleteCurrentItem", [](Eventer& e) {
        if (GameObject* item = e.getCurrentItem()) item->setActive(false);
    });
    t.add("deleteCurrentItem", [](Eventer& e) {
        if (GameObject* item = e.getCurrentItem()) e.stage.clearItemColor(*item);
    });
    t.add("moveCurrentItemToHitCenter", [](Eventer& e) {
        const CurrentDrawInfo& info = e.stage.getCurrentDrawInfo();
        // Both objects are dereferenced below, so a drawing that lacks either one is refused
        // first.
        if (!info.pictureItemObject || !info.hitObject)
            throw EventError("the drawing has no placed item or hit object");
        // The target position is read when the handler runs, so the item heads for where the hit
        // object stood then, even if that object moves later.
        e.seq().then(moveTo(info.pictureItemObject->transform(), info.hitObject->transform().position(), 0.5));
    });
    t.add("targetCurrentItem",
          [](Eventer& e, const std::string& s, const std::string& u) { e.targetCurrentItem(s, u); });
}

const EventRows pictures(picture);
const EventRows items(drawnItems);

}  // namespace

}  // namespace corvane
