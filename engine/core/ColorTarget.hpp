// Anything with a tint colour that tweens and scripts can fade: images, texts, sprites, meshes.
#pragma once

#include "engine/core/Color.hpp"

namespace corvane {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color color() const = 0;
    virtual void setColor(const Color& c) = 0;
};

}  // namespace corvane
