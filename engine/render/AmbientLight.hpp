// The light every lit drawable on the layers of its culling mask receives from no particular place.
// A scene usually has one; several on the same layer add up, and with none lit drawables get only
// what point and spot lights give them.
#pragma once

#include "engine/core/ColorTarget.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/physics/LayerMask.hpp"

namespace corvane {

class AmbientLight : public Component, public ColorTarget {
    CORVANE_COMPONENT(AmbientLight)
public:
    float intensity = 1;
    int cullingMask = kEveryLayer;

    Color color() const override { return color_; }
    void setColor(const Color& c) override { color_ = c; }

    void reflect(Reflector& r) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    Color color_{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace corvane
