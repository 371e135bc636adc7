/*
 * Turns UI draw items into textured quads, or into marks that describe those quads. draw() and
 * measure() send items down the same path: drawItem(), applyClip(), then drawImage() or
 * drawText(), which end in emit(). There measure_ decides whether a quad goes to the painter or
 * into a hash and bounds. Whatever changes the picture must therefore pass through emit() or
 * applyClip(), or the marks will not show the change.
 */
#include "backends/sdl/render/UiPass.hpp"

#include <algorithm>
#include <cmath>

#include <utf8.h>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace corvane::sdl {
namespace {

glm::vec3 onCanvas(const UiFrame& frame, glm::vec2 local) { return glm::vec3(frame.localToCanvas(local), 0); }

// Corner order is lower-left, lower-right, upper-right, upper-left; the uvs and the upright test
// in emit() rely on it. Each corner is moved by itself, so a rotated frame gives a rotated quad.
void rectCorners(const UiFrame& frame, const Rect& r, glm::vec3 (&out)[4]) {
    out[0] = onCanvas(frame, r.min);
    out[1] = onCanvas(frame, {r.max().x, r.min.y});
    out[2] = onCanvas(frame, r.max());
    out[3] = onCanvas(frame, {r.min.x, r.max().y});
}

glm::vec4 tinted(const Color& c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// How much the element's frame enlarges canvas units (its own scale and its parents').
float frameScale(const UiFrame& frame) {
    // The determinant is the factor by which the frame enlarges areas, so its root is the mean
    // scale: 2 by 2 gives 2, and so does 4 by 1. Rotation leaves it alone, and fabs covers
    // mirrored frames.
    float det = std::fabs(frame.toCanvas[0].x * frame.toCanvas[1].y - frame.toCanvas[1].x * frame.toCanvas[0].y);
    return std::sqrt(det);
}

// The screen pixels of a clip rectangle in canvas units.
PixelBox clipBox(const Rect& clip, const UiSpace& space) {
    // Rounded outwards so that pixels partly under the clip stay in: 10.2 to 20.5 becomes x = 10
    // with a width of 11.
    glm::vec2 lo = clip.min * space.clipScale + space.clipOffset;
    glm::vec2 hi = clip.max() * space.clipScale + space.clipOffset;
    int x = static_cast<int>(std::floor(lo.x)), y = static_cast<int>(std::floor(lo.y));
    return {x, y, static_cast<int>(std::ceil(hi.x)) - x, static_cast<int>(std::ceil(hi.y)) - y};
}

}  // namespace

void UiPass::clearClip() {
    if (!scissorOn_) return;
    // Quads still batched belong to the old clip and must be drawn before it goes.
    painter_.flush();
    painter_.scissor(std::nullopt);
    scissorOn_ = false;
}

bool UiPass::applyClip(const UiDrawItem& item, const UiSpace& space) {
    if (!item.clip || space.clipScale <= 0) {
        // Measuring must leave the painter alone, so the clip is only lifted when drawing.
        if (!measure_) clearClip();
        return true;
    }
    const Rect& clip = *item.clip;
    if (clip.size.x <= 0 || clip.size.y <= 0) return false;
    PixelBox box = clipBox(clip, space);
    if (measure_) {
        // The clip is part of the look: if it moves while the quads stay put, the mark still has
        // to change.
        measure_->hash.add(static_cast<std::uint64_t>(box.x)).add(static_cast<std::uint64_t>(box.y));
        measure_->hash.add(static_cast<std::uint64_t>(box.w)).add(static_cast<std::uint64_t>(box.h));
    } else if (!scissorOn_ || box != scissor_) {
        // Reached only when the box differs from the one in force, so neighbours under one clip
        // can share a batch. The flush draws what was queued under the previous box.
        painter_.flush();
        painter_.scissor(box);
        scissor_ = box;
        scissorOn_ = true;
    }
    return true;
}

void UiPass::drawItem(const UiDrawItem& item, const UiSpace& space) {
    // Returning here or below while measuring leaves the item's mark without a box; measure()
    // still adds it.
    if (item.groups.alpha <= 0) return;
    if (!applyClip(item, space)) return;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic))
        drawImage(*image, item);
    else if (const auto* text = dynamic_cast<const Text*>(item.graphic))
        drawText(*text, item, space.pixelsPerUnit);
}

void UiPass::draw(std::span<const UiDrawItem> items, const UiSpace& space, const DrawnWithin& within) {
    painter_.begin(space.canvasToClip);
    for (size_t i = 0; i < items.size(); ++i)
        if (within.needs(i)) drawItem(items[i], space);
    // The last batch has to go out while its clip is still set.
    painter_.flush();
    clearClip();
}

// Gives one mark per item, also for those that draw nothing, so that a mark's index is the item's
// index that draw() asks `within` about.
std::vector<DrawMark> UiPass::measure(std::span<const UiDrawItem> items, const UiSpace& space, glm::ivec2 targetSize) {
    std::vector<DrawMark> marks;
    marks.reserve(items.size());
    // painter_.begin() is not called here, so emit() needs its own copy of the matrix.
    canvasToClip_ = space.canvasToClip;
    for (const UiDrawItem& item : items) {
        Measure m;
        measure_ = &m;
        drawItem(item, space);
        // Points at a local of this round; it must be null again before the next draw(), or quads
        // would be measured instead of drawn.
        measure_ = nullptr;
        DrawMark mark{
            static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item.graphic)), m.hash.value(), {}, {}};
        // Maps -1..1 to pixels. In a target 800 wide, x from -0.5 to 0.5 is 200 to 600: the box
        // runs from 199 to 601, and an opaque quad covers 200 to 600.
        if (m.any) {
            // A pixel is drawn when its centre is inside a quad; a pixel more on each side is slack.
            glm::vec2 lo = (m.lo * 0.5f + 0.5f) * glm::vec2(targetSize);
            glm::vec2 hi = (m.hi * 0.5f + 0.5f) * glm::vec2(targetSize);
            int x0 = static_cast<int>(std::floor(lo.x)) - 1, y0 = static_cast<int>(std::floor(lo.y)) - 1;
            int x1 = static_cast<int>(std::ceil(hi.x)) + 1, y1 = static_cast<int>(std::ceil(hi.y)) + 1;
            mark.box = {x0, y0, x1 - x0, y1 - y0};
            // Covered: the pixels wholly inside the quad, whose centres are half a pixel from its edges.
            if (m.opaque) {
                // Rounded inwards, the opposite of the box. A quad from 10.3 to 10.9 gives 11 and
                // 10, so it covers nothing.
                int cx0 = static_cast<int>(std::ceil(lo.x)), cy0 = static_cast<int>(std::ceil(lo.y));
                int cx1 = static_cast<int>(std::floor(hi.x)), cy1 = static_cast<int>(std::floor(hi.y));
                if (cx1 > cx0 && cy1 > cy0) mark.cover = {cx0, cy0, cx1 - cx0, cy1 - cy0};
            }
            if (item.clip && space.clipScale > 0) {
                const PixelBox clip = clipBox(*item.clip, space);
                mark.box = mark.box.intersect(clip);
                mark.cover = mark.cover.intersect(clip);
            }
        }
        marks.push_back(mark);
    }
    return marks;
}

void UiPass::emit(const GlTexture& texture, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4],
                  const Painter::Look& look) {
    if (!measure_) {
        painter_.quad(texture.id(), corners, uvs, look);
        return;
    }
    LookHash& h = measure_->hash;
    h.add(static_cast<std::uint64_t>(texture.id())).add(look.color).add(look.saturation);
    for (int i = 0; i < 4; ++i) h.add(corners[i]).add(uvs[i]);
    // Has to be read before the loop below sets `any`.
    const bool first = !measure_->any;
    glm::vec2 p[4];
    for (int i = 0; i < 4; ++i) {
        glm::vec4 clip = canvasToClip_ * glm::vec4(corners[i], 1);
        // Perspective divide, for world-space canvases; a w of 0 is replaced by 1 to avoid
        // dividing by zero.
        p[i] = glm::vec2(clip) / (clip.w != 0 ? clip.w : 1.f);
        // The first point replaces the initial zeros, which would otherwise pull the target's
        // centre into the bounds.
        measure_->lo = measure_->any ? glm::min(measure_->lo, p[i]) : p[i];
        measure_->hi = measure_->any ? glm::max(measure_->hi, p[i]) : p[i];
        measure_->any = true;
    }
    // Lower-left, lower-right, upper-right, upper-left: upright when the edges run along the axes.
    const bool upright = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
    // A second quad turns this off again, because the cover is taken from the joint bounds and two
    // quads need not fill those.
    measure_->opaque = first && upright && texture.opaque() && look.color.w >= 1;
}

void UiPass::drawImage(const Image& image, const UiDrawItem& item) {
    const MaterialLook& look = materials_.look(image.material);
    Color c = image.color();
    Color m = look.color;
    // Fully transparent images are not drawn: blending nothing in still costs their whole area.
    if (c.a * m.a <= 0) return;
    // An image without a sprite is a plain rectangle: the white texture times the tint.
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
    emit(*texture, corners, uvs, quadLook);
}

// Works with two faces of one font: layoutFace, at the text's own size, gives ascent and advances
// in canvas units, and rasterFace gives glyph pictures at the size shown. Size 20 at scale 1.5 is
// rasterised at 30, and unitsPerPixel = 20/30 brings a glyph 15 pixels wide back to 10 units.
void UiPass::drawText(const Text& text, const UiDrawItem& item, float pixelsPerUnit) {
    if (text.text.empty() || text.fontSize <= 0) return;
    auto layoutFace = fonts_.face(text.font, text.fontSize);
    if (!layoutFace) return;
    int visible = text.visibleCharacters();
    if (visible <= 0) return;
    float scale = pixelsPerUnit * frameScale(item.frame);
    // Above 512 the glyphs are stretched instead of rasterised larger; the lower bound of 1 also
    // keeps the division below from dividing by zero.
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
            // Counts characters over the whole text, not the run: with 5 visible, a run starting
            // at character 3 draws two.
            int index = run.firstCharacter;
            auto it = run.text.begin();
            while (it != run.text.end() && index < visible) {
                // Decodes without checks, so the run must hold valid UTF-8.
                char32_t c = static_cast<char32_t>(utf8::unchecked::next(it));
                const Glyph& g = face.glyph(c);
                if (g.slot.page >= 0) {
                    glm::vec2 lo{penX + g.offset.x * unitsPerPixel, baseline + g.offset.y * unitsPerPixel};
                    glm::vec2 size = glm::vec2(g.slot.width, g.slot.height) * unitsPerPixel;
                    glm::vec3 corners[4];
                    rectCorners(item.frame, {lo, size}, corners);
                    glm::vec2 uvs[4] = {
                        g.slot.uvMin, {g.slot.uvMax.x, g.slot.uvMin.y}, g.slot.uvMax, {g.slot.uvMin.x, g.slot.uvMax.y}};
                    emit(fonts_.atlas().page(g.slot.page), corners, uvs, glyphLook);
                }
                // Advances with the layout's face even if nothing was drawn, so glyphs stay where
                // the layout put them whatever size they were rasterised at.
                penX += layoutFace->advance(c);
                ++index;
            }
        }
    }
}

}  // namespace corvane::sdl
