// A sprite: an image (or a render texture, or nothing: a plain quad) on a quad in the object's
// local XY plane, tinted by its colour. A negative scale on the object mirrors it; backends draw
// both faces.
#pragma once

#include <string>

#include "engine/core/ColorTarget.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/SpriteQuad.hpp"

namespace corvane {

class SpriteRenderer : public Drawable, public ColorTarget {
    CORVANE_COMPONENT(SpriteRenderer)
public:
    std::string sprite;         // image resource path
    std::string renderTexture;  // a RenderTexture's name, shown instead of `sprite` when set
    SpriteQuad quad;

    Color color() const override { return color_; }
    void setColor(const Color& c) override { color_ = c; }

    void appendQuads(const QuadContext& context, std::vector<RenderItem>& out) const override;
    void reflect(Reflector& r) override;

private:
    Color color_ = Color::white();
};

}  // namespace corvane
