// Light fields.
#include "game/main/LightManager.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(LightManager);

void LightManager::reflect(Reflector& r) {
    r.field("pictureMainSpotLight", pictureMainSpotLight);
    r.field("pictureSubSpotLight", pictureSubSpotLight);
}

void LightManager::start() { mainLight = gameObject().getComponent<Light>(); }

}  // namespace corvane
