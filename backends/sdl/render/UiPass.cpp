#include "backends/sdl/render/UiPass.hpp"

#include <algorithm>
#include <cmath>

#include <utf8.h>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace corvane::sdl {
namespace {

glm::vec3 onCanvas(const UiFrame& frame, glm::vec2 local) { return glm::vec3(frame.localToCanvas(local), 0); }

void rectCorners(const UiFrame& frame, const Rect& r, glm::vec3 (&out)[4]) {
    out[0] = onCanvas(frame, r.min);
    out[1] = onCanvas(frame, {r.max().x, r.min.y});
    out[2] = onCanvas(frame, r.max());
    out[3] = onCanvas(frame, {r.min.x, r.max().y});
}

glm::vec4 tinted(const Color& c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// How much the element's frame enlarges canvas units (its own scale and its parents').
float frameScale(const UiFrame& frame) {
    float det = std::fabs(frame.toCanvas[0].x * frame.toCanvas[1].y - frame.toCanvas[1].x * frame.toCanvas[0].y);
    return std::sqrt(det);
}

}  // namespace

void UiPass::clearClip() {
    if (!scissorOn_) return;
    painter_.flush();
    glDisable(GL_SCISSOR_TEST);
    scissorOn_ = false;
}

bool UiPass::applyClip(const UiDrawItem& item, const UiSpace& space) {
    if (!item.clip || space.clipScale <= 0) {
        clearClip();
        return true;
    }
    const Rect& clip = *item.clip;
    if (clip.size.x <= 0 || clip.size.y <= 0) return false;
    glm::vec2 lo = clip.min * space.clipScale + space.clipOffset;
    glm::vec2 hi = clip.max() * space.clipScale + space.clipOffset;
    GLint box[4] = {static_cast<GLint>(std::floor(lo.x)), static_cast<GLint>(std::floor(lo.y)), 0, 0};
    box[2] = static_cast<GLint>(std::ceil(hi.x)) - box[0];
    box[3] = static_cast<GLint>(std::ceil(hi.y)) - box[1];
    if (!scissorOn_ || !std::equal(box, box + 4, scissor_)) {
        painter_.flush();
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], box[2], box[3]);
        std::copy(box, box + 4, scissor_);
        scissorOn_ = true;
    }
    return true;
}

void UiPass::draw(std::span<const UiDrawItem> items, const UiSpace& space) {
    painter_.begin(space.canvasToClip);
    for (const UiDrawItem& item : items) {
        if (item.groups.alpha <= 0) continue;
        if (!applyClip(item, space)) continue;
        if (const auto* image = dynamic_cast<const Image*>(item.graphic))
            drawImage(*image, item);
        else if (const auto* text = dynamic_cast<const Text*>(item.graphic))
            drawText(*text, item, space.pixelsPerUnit);
    }
    painter_.flush();
    clearClip();
}

void UiPass::drawImage(const Image& image, const UiDrawItem& item) {
    const MaterialLook& look = materials_.look(image.material);
    Color c = image.color();
    Color m = look.color;
    // Fully transparent images are not drawn: blending nothing in still costs their whole area.
    if (c.a * m.a <= 0) return;
    const GlTexture* texture = image.sprite.empty() ? &textures_.white() : textures_.get(image.sprite);
    if (!texture) return;
    // Laid out by the picture's own size; its texture may be drawn smaller.
    glm::vec2 size = image.sprite.empty() ? glm::vec2(1) : textures_.pixelSize(image.sprite).value_or(glm::vec2(1));
    Image::Placement placed = image.place(item.frame.rect, size);
    if (placed.area.size.x == 0 || placed.area.size.y == 0) return;
    glm::vec3 corners[4];
    rectCorners(item.frame, placed.area, corners);
    const Rect& uv = placed.uv;
    glm::vec2 uvs[4] = {uv.min, {uv.max().x, uv.min.y}, uv.max(), {uv.min.x, uv.max().y}};
    Painter::Look quadLook;
    quadLook.color = tinted({c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a}, item.groups.alpha);
    quadLook.saturation = look.saturation;
    painter_.quad(texture->id(), corners, uvs, quadLook);
}

void UiPass::drawText(const Text& text, const UiDrawItem& item, float pixelsPerUnit) {
    if (text.text.empty() || text.fontSize <= 0) return;
    auto layoutFace = fonts_.face(text.font, text.fontSize);
    if (!layoutFace) return;
    int visible = text.visibleCharacters();
    if (visible <= 0) return;
    float scale = pixelsPerUnit * frameScale(item.frame);
    int rasterSize = std::clamp(static_cast<int>(std::lround(text.fontSize * scale)), 1, 512);
    auto rasterFace = fonts_.face(text.font, rasterSize);
    if (!rasterFace) return;
    float unitsPerPixel = static_cast<float>(text.fontSize) / static_cast<float>(rasterSize);
    // Laid out with the world's metrics, which are this library's (GlRenderer::provideFontMetrics).
    const TextLayout& layout = text.layout();

    FontFace& face = *rasterFace;
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            if (run.color.a <= 0) continue;
            Painter::Look glyphLook;
            glyphLook.color = tinted(run.color, item.groups.alpha);
            float penX = run.origin.x;
            float baseline = run.origin.y - layoutFace->ascent();
            int index = run.firstCharacter;
            auto it = run.text.begin();
            while (it != run.text.end() && index < visible) {
                char32_t c = static_cast<char32_t>(utf8::unchecked::next(it));
                const Glyph& g = face.glyph(c);
                if (g.slot.page >= 0) {
                    glm::vec2 lo{penX + g.offset.x * unitsPerPixel, baseline + g.offset.y * unitsPerPixel};
                    glm::vec2 size = glm::vec2(g.slot.width, g.slot.height) * unitsPerPixel;
                    glm::vec3 corners[4];
                    rectCorners(item.frame, {lo, size}, corners);
                    glm::vec2 uvs[4] = {
                        g.slot.uvMin, {g.slot.uvMax.x, g.slot.uvMin.y}, g.slot.uvMax, {g.slot.uvMin.x, g.slot.uvMax.y}};
                    painter_.quad(fonts_.atlas().page(g.slot.page).id(), corners, uvs, glyphLook);
                }
                penX += layoutFace->advance(c);
                ++index;
            }
        }
    }
}

}  // namespace corvane::sdl
