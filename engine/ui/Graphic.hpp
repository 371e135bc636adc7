// What UI elements that draw have in common: a tint colour and whether the element receives
// taps (is a target of pointer hit tests). Images and texts are graphics.
#pragma once

#include "engine/core/ColorTarget.hpp"
#include "engine/core/Component.hpp"

namespace corvane {

class Graphic : public Component, public ColorTarget {
public:
    Color color() const override { return color_; }
    void setColor(const Color& c) override { color_ = c; }

    bool raycastTarget = true;

protected:
    // The fields every graphic authors; subclasses call it from their reflect.
    void reflectGraphic(Reflector& r);

    Color color_ = Color::white();
};

}  // namespace corvane
