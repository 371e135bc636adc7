// Draws UI graphics (images and texts) from the engine's UI draw list, either for screen-space
// canvases (canvas units letterboxed into the window) or for a world-space canvas seen by a camera.
// Texts are laid out by the engine with this backend's font metrics and drawn glyph by glyph from
// the atlas, rasterised at the size they cover on screen; a reveal holds back the characters from
// its visible count on.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "backends/sdl/image/TextureLibrary.hpp"
#include "backends/sdl/render/DrawMark.hpp"
#include "backends/sdl/render/LookHash.hpp"
#include "backends/sdl/render/MaterialLibrary.hpp"
#include "backends/sdl/render/Painter.hpp"
#include "backends/sdl/render/PixelBox.hpp"
#include "backends/sdl/text/FontLibrary.hpp"
#include "engine/ui/UiDrawList.hpp"

namespace corvane {
class Image;
class Text;
}  // namespace corvane

namespace corvane::sdl {

struct UiSpace {
    glm::mat4 canvasToClip{1};  // canvas units to clip space
    float pixelsPerUnit = 1;    // screen pixels per canvas unit, for glyph sizes
    // Screen pixels per canvas unit and the canvas origin's screen pixel, for clip rectangles; a
    // zero scale disables clipping (world-space canvases).
    float clipScale = 0;
    glm::vec2 clipOffset{0, 0};
};

class UiPass {
public:
    UiPass(Painter& painter, TextureLibrary& textures, MaterialLibrary& materials, FontLibrary& fonts)
        : painter_(painter), textures_(textures), materials_(materials), fonts_(fonts) {}

    // Of `items`, those `within` needs.
    void draw(std::span<const UiDrawItem> items, const UiSpace& space, const DrawnWithin& within = {});
    // The marks of `items` as draw() would draw them into a target of `targetSize` pixels; no GL
    // drawing is done (textures and glyphs are loaded as drawing would).
    std::vector<DrawMark> measure(std::span<const UiDrawItem> items, const UiSpace& space, glm::ivec2 targetSize);

private:
    struct Measure {
        LookHash hash;
        glm::vec2 lo{0}, hi{0};  // clip space
        bool any = false;
        bool opaque = false;  // one quad, upright, of an opaque texture untinted by transparency
    };
    void drawItem(const UiDrawItem& item, const UiSpace& space);
    void emit(const GlTexture& texture, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4],
              const Painter::Look& look);
    void drawImage(const Image& image, const UiDrawItem& item);
    void drawText(const Text& text, const UiDrawItem& item, float pixelsPerUnit);
    // False when the item is clipped away entirely.
    bool applyClip(const UiDrawItem& item, const UiSpace& space);
    void clearClip();

    Painter& painter_;
    TextureLibrary& textures_;
    MaterialLibrary& materials_;
    FontLibrary& fonts_;
    Measure* measure_ = nullptr;  // set while measuring
    glm::mat4 canvasToClip_{1};
    bool scissorOn_ = false;
    PixelBox scissor_;
};

}  // namespace corvane::sdl
