// The lights over the picture and the room's main light, held for the events that dim and raise them.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/render/Light.hpp"

namespace corvane {

class LightManager : public Component {
    CORVANE_COMPONENT(LightManager)
public:
    Ref<Light> pictureMainSpotLight;
    Ref<Light> pictureSubSpotLight;
    // The light on this component's own object, taken at start.
    Ref<Light> mainLight;

    void reflect(Reflector& r) override;

protected:
    void start() override;
};

}  // namespace corvane
