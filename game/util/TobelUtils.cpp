#include "game/util/TobelUtils.hpp"

#include "engine/core/World.hpp"

namespace corvane::TobelUtils {

GameObject* showChildObject(GameObject* go, const std::string& name) {
    if (!go) return nullptr;
    for (GameObject* child : go->children()) {
        if (child->name() == name) {
            child->setActive(true);
            return child;
        }
    }
    return nullptr;
}

GameObject* showSimpleSprite(GameObject* go, const std::string& name) {
    if (!go) return nullptr;
    GameObject* last = nullptr;
    for (GameObject* child : go->children()) {
        bool match = child->name() == name;
        child->setActive(match);
        if (match) last = child;
    }
    return last;
}

void hideSimpleSprite(GameObject* go, const std::string&) { hideAllChildren(go); }

void hideAllChildren(GameObject* go) {
    if (!go) return;
    for (GameObject* child : go->children()) child->setActive(false);
}

void deleteAllChildren(GameObject* go) {
    if (!go) return;
    for (GameObject* child : go->children()) go->world().destroy(child);
}

void addPositionX(GameObject* go, float x) {
    if (!go) return;
    glm::vec3 p = go->transform().localPosition();
    p.x += x;
    go->transform().setLocalPosition(p);
}

}  // namespace corvane::TobelUtils
