#include "game/events/GirlWorldDay06_Dead.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/ItemPicture.hpp"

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

std::string GirlWorldDay06_Dead::coloredPicture(const ItemEntity& item) {
    return "Textures/Item/" + item.img + "_color";
}

void GirlWorldDay06_Dead::startWorld() {
    for (const Ref<GameObject>* dead : {&itemDead01, &itemDead02, &itemDead03, &itemDead04}) {
        setActive(*dead, true);
        if (GameObject* go = dead->get())
            if (auto* picture = go->getComponentInChildren<ItemPicture>(true)) picture->setColor("clear");
    }
    setActive(shell, false);
    const std::string last = PrefUtils::loadLastItemSave();
    const ItemEntity* item = GameManager::getItemEntity(last);
    if (!item) item = GameManager::getItemEntity(FALLBACK_SHELL);
    if (GameObject* go = shell.get())
        if (auto* sprite = go->getComponentInChildren<SpriteRenderer>(true)) {
            if (item) sprite->sprite = coloredPicture(*item);
            sprite->setColor(GameManager::colorConverter(PrefUtils::loadItemSaveColor(last)));
        }
}

GameObject* GirlWorldDay06_Dead::deadItemObject(const std::string& itemId) const {
    if (itemId == "dead01") return itemDead01.get();
    if (itemId == "dead02") return itemDead02.get();
    if (itemId == "dead03") return itemDead03.get();
    if (itemId == "dead04") return itemDead04.get();
    return nullptr;
}

}  // namespace corvane
