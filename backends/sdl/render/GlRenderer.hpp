// The OpenGL 3.3 renderer of a world's frame. Every camera in the registry's order draws its render
// list into its render texture (filmed no larger than the frame shows it) or the frame; world-space canvases draw with
// the cameras that see their layer; then the screen-space canvases, letterboxed; last the screen overlay over the whole
// window. The frame is drawn into an offscreen framebuffer of the drawable's size and copied to the
// window, so a capture reads the frame just drawn whatever the window did with its buffers; into
// the window itself where the window keeps its pixels. The
// frame and each render texture keep what was drawn into them: where only some quads or UI
// elements changed, only the pixels those can touch, before and now, are drawn again.
//
// Needs a current GL 3.3 core context for its whole life.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "backends/sdl/gl/Framebuffer.hpp"
#include "backends/sdl/image/Image.hpp"
#include "backends/sdl/image/TextureLibrary.hpp"
#include "backends/sdl/render/FrameDamage.hpp"
#include "backends/sdl/render/MaterialLibrary.hpp"
#include "backends/sdl/render/Painter.hpp"
#include "backends/sdl/render/RenderTargets.hpp"
#include "backends/sdl/render/ScenePass.hpp"
#include "backends/sdl/render/UiPass.hpp"
#include "backends/sdl/render/UnderLayer.hpp"
#include "backends/sdl/text/FontLibrary.hpp"
#include "engine/render/Renderer.hpp"

namespace corvane {
class Camera;
class Canvas;
class Resources;
}  // namespace corvane

namespace corvane::sdl {

class GlRenderer final : public Renderer {
public:
    // `drawable` reports the size in pixels of what the frame is shown on.
    GlRenderer(const Resources& resources, std::function<glm::ivec2()> drawable);

    // False when the shaders did not build (logged); nothing is drawn then.
    bool valid() const { return painter_.valid(); }

    void render(World& world) override;
    bool capture(const std::filesystem::path& pngFile) override;
    glm::ivec2 drawableSize() const override { return drawable_(); }

    // The last drawn frame as pixels (opaque), none before the first frame.
    std::optional<Image> readFrame() const;
    // Copies the last drawn frame to the window's framebuffer.
    void blitToWindow();
    // Whether the window's framebuffer keeps its pixels from one frame to the next: the frame is then
    // kept in the window itself and nothing needs copying.
    void setWindowKeepsPixels(bool keeps) { windowKeepsPixels_ = keeps; }

    // While off, render() draws nothing and the last frame stays (the app skips unchanged frames).
    void setDrawing(bool on) { drawing_ = on; }

    // Makes `world`'s texts measure with this renderer's fonts.
    void provideFontMetrics(World& world);

    TextureLibrary& textures() { return textures_; }
    FontLibrary& fonts() { return fonts_; }
    // Draw calls of the last frame.
    int drawCalls() const { return drawCalls_; }
    // Render-texture cameras drawn in the last frame.
    int texturePasses() const { return texturePasses_; }
    // The box around the pixels the last frame drew anew; the whole frame unless only a part could
    // change.
    PixelBox redrawn() const { return redrawn_; }
    // Pixels the last frame drew anew.
    std::int64_t redrawnPixels() const { return redrawnPixels_; }
    // Targets (the frame, render textures) whose boxes the last frame drew from their under-layer.
    int underLayerStarts() const { return underLayerStarts_; }
    // The pixels render texture `name` was last filmed at; none before it was.
    glm::ivec2 filmedSize(std::string_view name) const {
        const GlTexture* filmed = targets_.texture(name);
        return filmed ? glm::ivec2(filmed->width(), filmed->height()) : glm::ivec2(0);
    }
    // Boxes of the frame the last frame drew from a picture that covers them, above the rest.
    int coveredStarts() const { return coveredStarts_; }
    // The next frame is drawn whole (the world drawn is another one).
    void forgetFrame() {
        damage_.forget();
        targets_.forget();
        under_.forget();
    }

private:
    void bindFrame() const;
    void drawOverlay(World& world, glm::ivec2 size);
    // A camera's list into the bound target from quad `from` on, with the world-space canvases it
    // sees.
    void drawList(const Camera& camera, const RenderList& list, std::span<const UiDrawItem> worldItems, size_t from = 0,
                  const DrawnWithin& within = {});
    // A camera's list drawn into a target, and the index of its first quad among the target's marks.
    struct ListRun {
        const RenderList* list;
        size_t firstMark;
    };
    // Where the boxes of a target drawn again can start among its marks: from the first one its
    // under-layer does not hold, once the layer is made anew if that is worth it. The marks are
    // those `damage` was last given, the first `sceneMarks` of them the quads of `runs`.
    // The layer keeps the region of the frame (of `size`) that `needed` and the boxes before lie in.
    size_t startOver(UnderLayer& under, const FrameDamage& damage, std::uint64_t rest, std::span<const ListRun> runs,
                     size_t sceneMarks, glm::ivec2 size, const PixelBox& needed);
    // What an under-layer keeps, over the pixels of its region (within the limit).
    void drawLayer(const UnderLayer& under);
    // A texture of the target's `size` over the whole of it (within the limit), tinted by `look`.
    void drawWhole(const GlTexture& texture, glm::ivec2 size, const Painter::Look& look = {});
    // A texture over the whole viewport, tinted by `look`.
    void drawQuad(const GlTexture& texture, const Painter::Look& look = {});
    // A root screen-space canvas's units letterboxed into a frame of `size` pixels.
    UiSpace screenSpace(const Canvas& canvas, glm::ivec2 size) const;

    std::function<glm::ivec2()> drawable_;
    Painter painter_;
    TextureLibrary textures_;
    MaterialLibrary materials_;
    FontLibrary fonts_;
    RenderTargets targets_;
    ScenePass scene_;
    UiPass ui_;
    // The kept frame, unless the window keeps it.
    std::unique_ptr<Framebuffer> frame_;
    glm::ivec2 frameSize_{0};
    int drawCalls_ = 0;
    int texturePasses_ = 0;
    FrameDamage damage_;
    PixelBox redrawn_;
    std::int64_t redrawnPixels_ = 0;
    int underLayerStarts_ = 0;
    int coveredStarts_ = 0;
    UnderLayer under_;
    bool windowKeepsPixels_ = false;
    std::uint64_t wholeFrames_ = 0;
    bool drawing_ = true;
};

}  // namespace corvane::sdl
