// The picture on the easel; see Picture.hpp.
#include "game/main/Picture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Picture);

void Picture::reflect(Reflector& r) {
    r.field("easel", easel);
    r.field("pictureSet", pictureSet);
    r.field("cloth", cloth);
    r.field("frame", frame);
    r.field("rawImage", rawImage);
    r.field("watch", watch);
}

void Picture::start() {
    // Found here and not in reflect, so watchEnable and watchDisable do nothing until start has
    // run.
    boxColider = gameObject().getComponent<BoxCollider>();
    // Puts the surface in the state it has outside a drawing, where it must not catch the taps
    // meant for the collider. The collider's own enabled state is left as the scene set it.
    if (Image* surface = rawImage.get()) surface->raycastTarget = false;
}

void Picture::appearPicture() {
    if (GameObject* set = pictureSet.get()) set->setActive(true);
}

void Picture::removePicture() {
    if (GameObject* set = pictureSet.get()) set->setActive(false);
}

void Picture::addCloth() {
    if (GameObject* c = cloth.get()) c->setActive(true);
}

void Picture::removeCloth() {
    if (GameObject* c = cloth.get()) c->setActive(false);
}

void Picture::setWatching(bool watching) {
    BoxCollider* collider = boxColider.get();
    if (!collider) return;
    // Collider and surface are switched as opposites, so exactly one of them takes input. With no
    // collider the early return leaves the surface unchanged too.
    collider->setEnabled(watching);
    if (Image* surface = rawImage.get()) surface->raycastTarget = !watching;
}

void Picture::watchDisable() { setWatching(false); }
void Picture::watchEnable() { setWatching(true); }

}  // namespace corvane
