// Which UI element receives a tap at a screen point: the frontmost graphic that is a raycast
// target, on an active object of a screen-space canvas, whose rectangle (inside any masks) holds
// the point, and whose canvas groups block raycasts.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace corvane {

class GameObject;
class Graphic;
class World;

struct UiHit {
    GameObject* object;
    Graphic* graphic;
    glm::vec2 canvasPoint;
};

std::optional<UiHit> raycastUi(const World& world, glm::vec2 screen);

}  // namespace corvane
