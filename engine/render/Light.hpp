// A point or spot light for lit drawables on the layers of its culling mask. A spot light shines
// along its object's forward axis; `spotAngle` is the full cone angle, and the edge fades between
// `innerSpotAngle` and `spotAngle`. Its colour is a ColorTarget, so tweens can fade it.
#pragma once

#include "engine/core/ColorTarget.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/physics/LayerMask.hpp"

namespace corvane {

enum class LightType { Point, Spot };

class Light : public Component, public ColorTarget {
    CORVANE_COMPONENT(Light)
public:
    LightType type = LightType::Point;  // authored as "lightType"
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;          // full cone, degrees
    float innerSpotAngle = 21.8f;  // full cone at full strength, degrees; clamped to spotAngle
    int cullingMask = kEveryLayer;

    Color color() const override { return color_; }
    void setColor(const Color& c) override { color_ = c; }

    void reflect(Reflector& r) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    Color color_ = Color::white();
};

}  // namespace corvane
