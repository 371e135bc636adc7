// Small shared helpers on scene objects, the CSV line reader, image fades and material swaps.
#pragma once

#include <string>
#include <vector>

namespace corvane {

class GameObject;

namespace TobelUtils {

// Activates and returns the first direct child named `name`; none when there is no such child.
GameObject* showChildObject(GameObject* go, const std::string& name);
// Treats the direct children as alternatives: those named `name` on, all others off. Returns the
// last match, or none.
GameObject* showSimpleSprite(GameObject* go, const std::string& name);
// Deactivates every direct child (the name is compared, but every child goes off either way).
void hideSimpleSprite(GameObject* go, const std::string& name);
void hideAllChildren(GameObject* go);
void deleteAllChildren(GameObject* go);
void addPositionX(GameObject* go, float x);

// The argument list handed to scripted events.
template <class... Args>
std::vector<std::string> createParam(Args&&... args) {
    return {std::string(std::forward<Args>(args))...};
}

}  // namespace TobelUtils
}  // namespace corvane
