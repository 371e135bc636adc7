/*
 * Computes where a sprite is drawn and which part of it shows: the aspect fit comes first, and the
 * fill then cuts the fitted area, not the full rectangle.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Image);

void Image::reflect(Reflector& r) {
    reflectGraphic(r);
    r.field("sprite", sprite);
    r.field("material", material);
    r.field("preserveAspect", preserveAspect);
    r.field("fill", fill, {"None", "Horizontal", "Vertical"});
    r.field("fillAmount", fillAmount);
    r.field("fillFromEnd", fillFromEnd);
}

Image::Placement Image::place(const Rect& rect, glm::vec2 spriteSize) const {
    Placement p{rect, {{0, 0}, {1, 1}}};
    if (preserveAspect && spriteSize.x > 0 && spriteSize.y > 0 && rect.size.x > 0 && rect.size.y > 0) {
        // The smaller ratio keeps both sides inside: a 50 × 50 sprite in 200 × 100 scales by 2 to
        // 100 × 100.
        float scale = std::min(rect.size.x / spriteSize.x, rect.size.y / spriteSize.y);
        glm::vec2 size = spriteSize * scale;
        p.area = {rect.center() - size * 0.5f, size};
    }
    if (fill != ImageFill::None) {
        int axis = fill == ImageFill::Horizontal ? 0 : 1;
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        // Area and texture coordinates are cut by the same share, so the sprite is cropped, not
        // squeezed. At amount 0.25 a width of 100 loses 75; filling from the end also moves the
        // minimum by 75 and the texture start to 0.75.
        float cut = p.area.size[axis] * (1 - amount);
        if (fillFromEnd) {
            p.area.min[axis] += cut;
            p.uv.min[axis] += 1 - amount;
        }
        p.area.size[axis] -= cut;
        p.uv.size[axis] = amount;
    }
    return p;
}

}  // namespace corvane
