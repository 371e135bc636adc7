/*
 * Prepares the four dead things and the hidden shell when the world starts, then hands out the
 * things by id. The shell takes its sprite and colour from LastSavedItem once, at the start, so an
 * item saved later does not change it here.
 */
#include "game/events/GirlWorldDay06_Dead.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/items/ItemPicture.hpp"
#include "game/items/LastSavedItem.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay06_Dead);

void GirlWorldDay06_Dead::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("itemDead01", itemDead01);
    r.field("itemDead02", itemDead02);
    r.field("itemDead03", itemDead03);
    r.field("itemDead04", itemDead04);
    r.field("shell", shell);
}

void GirlWorldDay06_Dead::startWorld() {
    for (const Ref<GameObject>* dead : {&itemDead01, &itemDead02, &itemDead03, &itemDead04}) {
        setActive(*dead, true);
        // Every picture starts from the colour id "clear", whatever its template holds.
        if (GameObject* go = dead->get())
            if (auto* picture = go->getComponentInChildren<ItemPicture>(true)) picture->setColor("clear");
    }
    setActive(shell, false);
    if (GameObject* go = shell.get())
        if (auto* sprite = go->getComponentInChildren<SpriteRenderer>(true)) {
            // Dressed while still hidden, so the shell already has the right look when it is
            // activated.
            sprite->sprite = LastSavedItem::colorImage();
            sprite->setColor(LastSavedItem::color());
        }
}

// The result can also be null for a known id, when its reference is empty, so callers must check
// it.
GameObject* GirlWorldDay06_Dead::deadItemObject(const std::string& itemId) const {
    if (itemId == "dead01") return itemDead01.get();
    if (itemId == "dead02") return itemDead02.get();
    if (itemId == "dead03") return itemDead03.get();
    if (itemId == "dead04") return itemDead04.get();
    return nullptr;
}

}  // namespace corvane
