// Picture world start order and hit meshes.
#include "game/main/GirlWorld.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/render/Drawable.hpp"

namespace corvane {

// Prepares a picture world when it starts: hit meshes are hidden first, then startWorld runs the
// subclass's own set-up.
CORVANE_REGISTER_COMPONENT(GirlWorld);

void GirlWorld::reflect(Reflector& r) {
    r.field("girl", girl);
    r.field("girlForceTurn", girlForceTurn);
}

void GirlWorld::applyHitMesh(GameObject* go) {
    if (!go) return;
    for (GameObject* child : go->children()) {
        // Only the drawables are disabled, so the object stays active. Children of a hit object
        // are judged by their own names, so one not named "Hit..." stays visible.
        if (child->name().starts_with("Hit"))
            for (Drawable* d : child->getComponents<Drawable>()) d->setEnabled(false);
        applyHitMesh(child);
    }
}

void setActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get()) g->setActive(active);
}

void GirlWorld::start() {
    applyHitMesh(&gameObject());
    startWorld();
}

}  // namespace corvane
