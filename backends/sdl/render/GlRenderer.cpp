#include "backends/sdl/render/GlRenderer.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "backends/sdl/render/FilmedSizes.hpp"
#include "backends/sdl/render/LookHash.hpp"
#include "backends/sdl/render/SceneMarks.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/overlay/ScreenOverlay.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/FontMetrics.hpp"
#include "engine/ui/Letterbox.hpp"

namespace corvane::sdl {
namespace {

// Pixels per world unit at `point` for a camera: how large world-space text shows.
float pixelsPerWorldUnit(const CameraView& view, const glm::vec3& point) {
    float z = view.worldToView(point).z;
    if (z <= 0) return 1;
    return view.pixelRect.w / (2 * z * std::tan(glm::radians(view.fieldOfView) * 0.5f));
}

// The most lights that shine on one lit quad of the lists drawn.
int mostLightsOnAQuad(const std::vector<RenderList>& lists, const std::vector<bool>& needed) {
    int most = 0;
    for (size_t c = 0; c < lists.size(); ++c)
        if (needed[c])
            for (const RenderItem& item : lists[c].items)
                if (item.lit) most = std::max(most, std::popcount(item.lights));
    return most;
}

// Which cameras' lists to draw: every camera of the screen, and a camera filming a render texture
// only while something drawn this frame shows that texture (a picture off screen costs nothing; it
// is filmed again in the frame it comes back into view).
std::vector<bool> texturePassesNeeded(const std::vector<RenderList>& lists) {
    std::vector<bool> needed(lists.size(), false);
    std::set<std::string_view> shown;
    auto noteShown = [&](const RenderList& list) {
        for (const RenderItem& item : list.items)
            if (!item.renderTexture.empty()) shown.insert(item.renderTexture);
    };
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i].targetTexture.empty()) {
            needed[i] = true;
            noteShown(lists[i]);
        }
    // A texture camera may film a texture in turn; those come earlier in render order.
    for (size_t i = lists.size(); i-- > 0;)
        if (!lists[i].targetTexture.empty() && shown.contains(lists[i].targetTexture)) {
            needed[i] = true;
            noteShown(lists[i]);
        }
    return needed;
}

// One past the last item of the canvas that item `i` belongs to (items come canvas by canvas).
size_t canvasEnd(std::span<const UiDrawItem> items, size_t i) {
    size_t end = i;
    while (end < items.size() && items[end].canvas == items[i].canvas) ++end;
    return end;
}

}  // namespace

GlRenderer::GlRenderer(const Resources& resources, std::function<glm::ivec2()> drawable)
    : drawable_(std::move(drawable)),
      textures_(resources),
      materials_(resources),
      fonts_(resources),
      scene_(painter_, textures_, materials_, targets_),
      ui_(painter_, textures_, materials_, fonts_) {}

void GlRenderer::provideFontMetrics(World& world) {
    world.subsystem<FontMetricsSource>().setProvider(
        [this](std::string_view font, int size) { return fonts_.metrics(font, size); });
}

void GlRenderer::render(World& world) {
    if (!valid() || !drawing_) return;
    glm::ivec2 size = drawable_();
    if (size.x <= 0 || size.y <= 0) return;
    if (size != frameSize_ || windowKeepsPixels_ != !frame_) {
        damage_.forget();
        frameSize_ = {0, 0};
        frame_.reset();
        if (!windowKeepsPixels_) {
            frame_ = std::make_unique<Framebuffer>(size.x, size.y);
            if (!frame_->complete()) {
                frame_.reset();
                return;
            }
        }
        frameSize_ = size;
    }
    painter_.batch().resetStats();
    // Pictures are decoded at the size the screen shows the reference canvas at.
    glm::vec2 reference(RenderSystem::kReferenceScreenSize);
    float pictureScale = std::min(size.x / reference.x, size.y / reference.y);
    textures_.setPictureScale(pictureScale);

    RenderRegistry& registry = world.subsystem<RenderRegistry>();
    targets_.prune(registry);
    RenderListOptions options;
    options.imageSize = [this](std::string_view sprite) { return textures_.pixelSize(sprite); };

    std::vector<UiDrawItem> uiItems = collectUiDrawList(world);
    std::vector<UiDrawItem> screenItems, worldItems;
    for (const UiDrawItem& item : uiItems) (item.canvas->isScreenSpace() ? screenItems : worldItems).push_back(item);

    std::vector<Camera*> cameras = registry.camerasInRenderOrder();
    std::vector<RenderList> lists;
    lists.reserve(cameras.size());
    for (Camera* camera : cameras) lists.push_back(buildRenderList(*camera, options));
    const std::vector<bool> needed = texturePassesNeeded(lists);
    // Before any marks are taken: they count the pixels of the size filmed.
    const std::map<std::string_view, glm::ivec2> sizes = filmedSizes(lists, needed, registry);
    auto filmedSize = [&](std::string_view name) {
        const RenderTexture* texture = registry.findRenderTexture(name);
        if (!texture) return glm::ivec2(0);
        auto it = sizes.find(name);
        return it != sizes.end() ? it->second : texture->size();
    };
    for (size_t c = 0; c < lists.size(); ++c)
        if (needed[c] && !lists[c].targetTexture.empty())
            if (const RenderTexture* texture = registry.findRenderTexture(lists[c].targetTexture))
                filmAt(lists[c], texture->size(), filmedSize(lists[c].targetTexture));
    painter_.expectLights(mostLightsOnAQuad(lists, needed));

    // What is drawn anew into each target: the whole of it, or only where its marks changed. World-
    // space UI is not told apart: a frame that has any is drawn whole.
    const std::uint64_t wholeFrame = worldItems.empty() ? 0 : ++wholeFrames_;
    LookHash screenRest;
    screenRest.add(static_cast<std::uint64_t>(size.x)).add(static_cast<std::uint64_t>(size.y)).add(pictureScale);
    // A picture decoded again larger changes the pixels of whatever showed it before.
    screenRest.add(wholeFrame).add(textures_.decodedLarger());
    std::vector<DrawMark> screenMarks;
    std::vector<size_t> firstMarkOf(lists.size(), 0);  // of each screen list
    FilmedTextures filmed;
    std::vector<std::optional<PixelArea>> textureAreas(lists.size());
    std::vector<std::uint64_t> textureRests(lists.size(), 0);
    for (size_t c = 0; c < lists.size(); ++c) {
        if (!needed[c]) continue;
        const RenderList& list = lists[c];
        std::vector<DrawMark> marks = sceneMarks(list, filmed);
        if (list.targetTexture.empty()) {
            addListRest(screenRest, list);
            firstMarkOf[c] = screenMarks.size();
            screenMarks.insert(screenMarks.end(), marks.begin(), marks.end());
            continue;
        }
        glm::ivec2 textureSize = filmedSize(list.targetTexture);
        LookHash rest;
        rest.add(static_cast<std::uint64_t>(textureSize.x)).add(static_cast<std::uint64_t>(textureSize.y));
        rest.add(pictureScale).add(wholeFrame).add(textures_.decodedLarger());
        addListRest(rest, list);
        LookHash content = rest;
        for (const DrawMark& m : marks) content.add(m.look);
        filmed[list.targetTexture] = content.value();
        textureRests[c] = rest.value();
        textureAreas[c] = targets_.damage(list.targetTexture).next(rest.value(), std::move(marks));
    }
    const size_t sceneMarks = screenMarks.size();
    if (const ScreenOverlay* overlay = world.findSubsystem<ScreenOverlay>(); overlay && overlay->visible())
        screenRest.add(overlay->drawColor().vec());
    for (size_t i = 0; i < screenItems.size();) {
        size_t end = canvasEnd(screenItems, i);
        std::vector<DrawMark> marks =
            ui_.measure(std::span(screenItems).subspan(i, end - i), screenSpace(*screenItems[i].canvas, size), size);
        screenMarks.insert(screenMarks.end(), marks.begin(), marks.end());
        i = end;
    }
    const PixelBox whole{0, 0, size.x, size.y};
    std::optional<PixelArea> area = damage_.next(screenRest.value(), std::move(screenMarks));
    if (area) *area = area->within(whole);
    redrawn_ = area ? area->bounds() : whole;
    redrawnPixels_ = area ? area->pixels() : std::int64_t{whole.w} * whole.h;
    texturePasses_ = 0;
    underLayerStarts_ = 0;
    coveredStarts_ = 0;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Each box of an area is drawn as a whole frame scissored to it.
    auto eachBox = [](const std::optional<PixelArea>& drawn, auto&& draw) {
        if (!drawn) {
            draw(std::optional<PixelBox>());
            return;
        }
        for (const PixelBox& box : drawn->boxes()) draw(std::optional(box));
    };

    auto isScreenList = [&](size_t c) { return needed[c] && lists[c].targetTexture.empty(); };
    // The render textures first: the lists that show them come later in render order.
    for (size_t c = 0; c < lists.size(); ++c) {
        const RenderList& list = lists[c];
        if (!needed[c] || list.targetTexture.empty()) continue;
        const std::optional<PixelArea>& textureArea = textureAreas[c];
        if (textureArea && textureArea->empty()) continue;  // the kept texture still holds the picture
        Framebuffer* target = nullptr;
        if (registry.findRenderTexture(list.targetTexture))
            target = targets_.target(list.targetTexture, filmedSize(list.targetTexture), !list.masks.empty());
        if (!target) continue;
        ++texturePasses_;
        // A picture that clears itself can start from its own under-layer.
        UnderLayer& under = targets_.underLayer(list.targetTexture);
        const ListRun run[] = {{&list, 0}};
        const glm::ivec2 targetSize(target->width(), target->height());
        size_t from = textureArea && list.clearFlags == CameraClear::SolidColor
                          ? startOver(under, targets_.damage(list.targetTexture), textureRests[c], run,
                                      list.items.size(), targetSize, textureArea->bounds())
                          : 0;
        underLayerStarts_ += from > 0;
        eachBox(textureArea, [&](std::optional<PixelBox> box) {
            target->bind();
            painter_.limitTo(box);
            if (from > 0) drawLayer(under);
            drawList(*cameras[c], list, worldItems, from, {targets_.damage(list.targetTexture).marks(), box});
        });
    }

    std::vector<ListRun> screenRuns;
    for (size_t c = 0; c < lists.size(); ++c)
        if (isScreenList(c)) screenRuns.push_back({&lists[c], firstMarkOf[c]});
    // World-space UI is drawn with the lists, not told apart by marks: no under-layer then.
    const size_t fromMark =
        area && !area->empty() && worldItems.empty()
            ? startOver(under_, damage_, screenRest.value(), screenRuns, sceneMarks, size, area->bounds())
            : 0;
    underLayerStarts_ += fromMark > 0;

    // The frame's marks: the screen lists' quads list by list, then the screen canvases' items.
    const std::span<const DrawMark> frameMarks = damage_.marks();
    eachBox(area, [&](std::optional<PixelBox> box) {
        bindFrame();
        painter_.limitTo(box);
        // The first mark drawn anew: after those the under-layer holds, or from the last that
        // covers the whole box, when that lies above them (what is under it cannot show).
        size_t start = fromMark;
        std::optional<size_t> covering = box ? lastCovering(frameMarks, *box) : std::nullopt;
        if (covering && *covering >= fromMark) {
            start = *covering;
            ++coveredStarts_;
        } else if (fromMark > 0) {
            drawLayer(under_);
        }
        if (start == 0) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (size_t c = 0; c < lists.size(); ++c) {
            if (!isScreenList(c)) continue;
            size_t from = firstMarkOf[c] < start ? start - firstMarkOf[c] : 0;
            if (from > 0 && from >= lists[c].items.size()) continue;
            drawList(*cameras[c], lists[c], worldItems, from,
                     {frameMarks.subspan(firstMarkOf[c], lists[c].items.size()), box});
        }
        bindFrame();
        painter_.limitTo(box);
        // Each root canvas letterboxes its own reference rectangle.
        for (size_t i = 0; i < screenItems.size();) {
            size_t end = canvasEnd(screenItems, i);
            const size_t firstMark = sceneMarks + i;
            if (firstMark + (end - i) > start)
                ui_.draw(std::span(screenItems).subspan(i, end - i), screenSpace(*screenItems[i].canvas, size),
                         {frameMarks.subspan(firstMark, end - i), box, start > firstMark ? start - firstMark : 0});
            i = end;
        }
        drawOverlay(world, size);
    });
    painter_.limitTo(std::nullopt);
    drawCalls_ = painter_.batch().drawCalls();
    textures_.endFrame();
    blitToWindow();
}

size_t GlRenderer::startOver(UnderLayer& under, const FrameDamage& damage, std::uint64_t rest,
                             std::span<const ListRun> runs, size_t sceneMarks, glm::ivec2 size,
                             const PixelBox& needed) {
    const std::vector<DrawMark>& marks = damage.marks();
    size_t held = under.holds(rest, marks, needed);
    size_t firstChange = std::min(damage.firstChange(), sceneMarks);
    if (!under.worthMaking(firstChange) || held >= firstChange) return held;
    const bool masked = std::any_of(runs.begin(), runs.end(), [](const ListRun& r) { return !r.list->masks.empty(); });
    const PixelBox region = under.regionFor(needed, size);
    Framebuffer* target = under.target(region, masked);
    if (!target) return 0;  // the layer it had is gone with it
    target->bind();
    painter_.limitTo(std::nullopt);
    painter_.setOrigin({region.x, region.y});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const ListRun& run : runs)
        if (run.firstMark < firstChange) scene_.draw(*run.list, 0, firstChange - run.firstMark);
    painter_.setOrigin({0, 0});
    under.made(rest, std::span(marks).first(firstChange), region, size);
    return firstChange;
}

void GlRenderer::drawList(const Camera& camera, const RenderList& list, std::span<const UiDrawItem> worldItems,
                          size_t from, const DrawnWithin& within) {
    scene_.draw(list, from, SIZE_MAX, within);
    // World-space canvases this camera sees, over its sprites.
    for (size_t i = 0; i < worldItems.size();) {
        Canvas* canvas = worldItems[i].canvas;
        size_t end = canvasEnd(worldItems, i);
        if (camera.seesLayer(canvas->gameObject().layer())) {
            UiSpace space;
            glm::mat4 toWorld = canvas->transform().localToWorldMatrix();
            space.canvasToClip = list.view.viewProjection() * toWorld;
            float worldScale = std::max(canvas->transform().lossyScale().x, 1e-6f);
            space.pixelsPerUnit = worldScale * pixelsPerWorldUnit(list.view, canvas->transform().position());
            const glm::vec4& r = list.view.pixelRect;
            glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.z),
                       static_cast<GLsizei>(r.w));
            ui_.draw(worldItems.subspan(i, end - i), space);
        }
        i = end;
    }
}

UiSpace GlRenderer::screenSpace(const Canvas& canvas, glm::ivec2 size) const {
    Letterbox fit(canvas.referenceResolution, glm::vec2(size));
    glm::mat4 screenToClip = glm::ortho(0.f, static_cast<float>(size.x), 0.f, static_cast<float>(size.y));
    UiSpace space;
    space.canvasToClip = screenToClip * glm::translate(glm::mat4(1), glm::vec3(fit.offset(), 0)) *
                         glm::scale(glm::mat4(1), glm::vec3(fit.scale(), fit.scale(), 1));
    space.pixelsPerUnit = fit.scale();
    space.clipScale = fit.scale();
    space.clipOffset = fit.offset();
    return space;
}

void GlRenderer::drawOverlay(World& world, glm::ivec2 size) {
    const ScreenOverlay* overlay = world.findSubsystem<ScreenOverlay>();
    if (!overlay || !overlay->visible()) return;
    Color c = overlay->drawColor();
    if (c.a <= 0) return;
    Painter::Look look;
    look.color = c.vec();
    drawWhole(textures_.white(), size, look);
}

void GlRenderer::bindFrame() const {
    if (frame_) {
        frame_->bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

// Drawn as a quad with the sprite program rather than with glBlitFramebuffer: on llvmpipe a blit
// builds an internal shader that its disk cache does not keep, which costs every start-up ~70 ms.
void GlRenderer::blitToWindow() {
    if (!frame_) return;  // drawn into the window itself
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawWhole(frame_->color(), drawable_());  // the frame is opaque
}

void GlRenderer::drawLayer(const UnderLayer& under) {
    const PixelBox& r = under.region();
    painter_.viewport(r.x, r.y, r.w, r.h);
    drawQuad(*under.texture());
}

void GlRenderer::drawWhole(const GlTexture& texture, glm::ivec2 size, const Painter::Look& look) {
    glViewport(0, 0, size.x, size.y);
    drawQuad(texture, look);
}

void GlRenderer::drawQuad(const GlTexture& texture, const Painter::Look& look) {
    painter_.begin(glm::ortho(0.f, 1.f, 0.f, 1.f));
    const glm::vec3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    painter_.quad(texture.id(), corners, uvs, look);
    painter_.flush();
}

std::optional<Image> GlRenderer::readFrame() const {
    if (frameSize_.x <= 0 || frameSize_.y <= 0) return std::nullopt;
    Image image;
    image.width = frameSize_.x;
    image.height = frameSize_.y;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_ ? frame_->id() : 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool GlRenderer::capture(const std::filesystem::path& pngFile) {
    auto image = readFrame();
    if (!image) {
        Log::error("screenshot {}: nothing has been drawn yet", pngFile.string());
        return false;
    }
    return savePng(*image, pngFile);
}

}  // namespace corvane::sdl
