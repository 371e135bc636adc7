// Room taps through the main camera.
#include "game/main/HomeTouch.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/LogUtils.hpp"
#include "game/main/MainController.hpp"
#include "game/main/RoomEvent.hpp"

namespace corvane {

// Turns a press into a room tap: each frame it checks for a new press outside the interface, shows
// a tap effect, casts a ray and passes a hit RoomEvent to the controller. Any missing piece ends
// the frame's work early.
CORVANE_REGISTER_COMPONENT(HomeTouch);

void HomeTouch::reflect(Reflector& r) {
    r.field("frameCamera", frameCamera);
    r.field("tapEffect", tapEffect);
    r.field("_camera", _camera);
}

void HomeTouch::update(float) {
    const EventSystem* events = world().findSubsystem<EventSystem>();
    if (!events || !events->pressedThisFrame() || events->pressOverUi()) return;
    const glm::vec2 screen = events->pointerPosition();

    // Comes before the ray, so the effect appears even when the press hits nothing. It is placed
    // by _camera, not by the camera that casts the ray.
    if (ParticleEmitter* effect = tapEffect.get(); effect && _camera) {
        effect->transform().setPosition(_camera->screenToWorldPoint({screen.x, screen.y, TAP_EFFECT_DEPTH}));
        effect->emit(1);
    }

    // Prefers the controller's camera and falls back to the world's main one.
    Camera* camera = mc && mc->camera ? mc->camera.get() : Camera::main(world());
    if (!camera) return;
    const std::optional<RaycastHit> hit = Physics::raycast(world(), camera->screenPointToRay(screen));
    if (!hit) return;
    GameObject* object = hit->gameObject();
    if (!object) return;
    LogUtils::debug("name={}", object->name());
    // Only the hit object itself is asked; a RoomEvent on its parent is not found.
    if (RoomEvent* roomEvent = object->getComponent<RoomEvent>()) {
        LogUtils::debug("event_name={} eventID={}", object->name(), roomEvent->eventId);
        if (MainController* controller = mc.get()) controller->onTappedEvent(*roomEvent);
    }
}

}  // namespace corvane
