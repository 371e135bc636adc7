// A sprite drawn into its element's rectangle, tinted by its colour. With preserve aspect it keeps
// the sprite's proportions, centred in the rectangle; a filled image shows only a fraction of the
// sprite, cut along one axis.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Rect.hpp"

namespace corvane {

enum class ImageFill { None, Horizontal, Vertical };

class Image : public Graphic {
    CORVANE_COMPONENT(Image)
public:
    std::string sprite;    // resource path; empty draws a plain rectangle of the colour
    std::string material;  // resource name; empty for the default UI material
    bool preserveAspect = false;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    bool fillFromEnd = false;  // fill from the right (or top) edge instead of the left (or bottom)

    void reflect(Reflector& r) override;

    // The part of `rect` the sprite covers, and which part of the sprite (texture coordinates
    // 0..1, y up) is drawn there, for a sprite of `spriteSize` pixels.
    struct Placement {
        Rect area;
        Rect uv;
    };
    Placement place(const Rect& rect, glm::vec2 spriteSize) const;
};

}  // namespace corvane
