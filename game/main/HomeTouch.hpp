// Taps on the rooms: a press that no interface element took becomes a ray from the main camera into
// the scene; a hit on a room object hands it to the main scene controller. Switched on and off by
// activating its object.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleEmitter.hpp"

namespace corvane {

class MainController;

class HomeTouch : public Component {
    CORVANE_COMPONENT(HomeTouch)
public:
    static constexpr float TAP_EFFECT_DEPTH = 10;

    Ref<Camera> frameCamera;
    Ref<MainController> mc;
    Ref<ParticleEmitter> tapEffect;
    Ref<Camera> _camera;

    void reflect(Reflector& r) override;

    void setMainController(MainController* controller) { mc = controller; }
    void setTouchEnable() { gameObject().setActive(true); }
    void setTouchDisable() { gameObject().setActive(false); }

protected:
    void update(float dt) override;
};

}  // namespace corvane
