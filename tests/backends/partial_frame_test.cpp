// While only some quads or UI elements change, the renderer draws again only where they were and
// are, in the frame and in the render textures it shows; the frame must come out exactly as a whole
// redraw of the same state, and a change of camera, clear or overlay draws it whole.
#include <gtest/gtest.h>

#include <functional>

#include <SDL.h>

#include "backend_test_support.hpp"
#include "engine/overlay/ScreenOverlay.hpp"
#include "engine/render/AmbientLight.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace corvane::test {
namespace {

// A lit checker wall behind a translucent page; on the page a button (picture and label under a
// canvas group), a caption that overlaps the button and is drawn after it, and a badge in a far
// corner drawn last of all.
struct TitleLike {
    GameObject* wall = nullptr;
    GameObject* button = nullptr;
    CanvasGroup* group = nullptr;
    Text* label = nullptr;
    Camera* camera = nullptr;

    explicit TitleLike(World& world) {
        world.beginBatch();
        GameObject* cameraObject = world.createObject("Camera");
        camera = cameraObject->addComponent<Camera>();
        camera->backgroundColor = Color{0.16f, 0.17f, 0.23f, 1};
        wall = world.createObject("Wall");
        wall->transform().setLocalPosition({0.4f, 0.3f, 8});
        wall->transform().setLocalScale({3, 4, 1});
        auto* sprite = wall->addComponent<SpriteRenderer>();
        sprite->sprite = "Textures/checker";
        sprite->quad.size = {1, 1};
        sprite->lit = true;
        world.createObject("Ambient")->addComponent<AmbientLight>()->intensity = 0.8f;

        GameObject* canvas = world.createObject("Canvas");
        canvas->addComponent<Canvas>();
        GameObject* page = rect(world, canvas, "Page", {0, 0}, {600, 1000});
        page->addComponent<Image>()->setColor(Color{0.92f, 0.9f, 0.85f, 0.6f});
        button = rect(world, page, "Button", {0, -200}, {320, 90});
        button->addComponent<Image>()->sprite = "Textures/stripes";
        group = button->addComponent<CanvasGroup>();
        label = text(world, button, "Label", {0, 0}, {320, 90}, "Continue");
        text(world, page, "Caption", {0, -170}, {560, 80}, "A caption over the button")
            ->setColor(Color{0.6f, 0.1f, 0.1f, 1});
        rect(world, page, "Badge", {-240, 440}, {80, 80})->addComponent<Image>()->sprite = "Textures/disc";
        world.endBatch();
    }

    static GameObject* rect(World& world, GameObject* parent, const char* name, glm::vec2 at, glm::vec2 size) {
        GameObject* o = world.createObject(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->setAnchoredPosition(at);
        return o;
    }
    static Text* text(World& world, GameObject* parent, const char* name, glm::vec2 at, glm::vec2 size,
                      const char* content) {
        auto* t = rect(world, parent, name, at, size)->addComponent<Text>();
        t->text = content;
        t->font = "Fonts/TestSans";
        t->fontSize = 40;
        t->alignment = Alignment::MiddleCenter;
        t->setColor(Color{0.1f, 0.1f, 0.1f, 1});
        return t;
    }
};

int differingPixels(const sdl::Image& a, const sdl::Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
    return n;
}

// Pixels of the frame last drawn that differ from a whole redraw of the same state, which it then
// draws; -1 when either cannot be read.
int pixelsUnlikeAWholeRedraw(sdl::SdlApp& app) {
    auto partial = app.renderer().readFrame();
    app.renderer().forgetFrame();
    app.stepFrame(1.0 / 60);
    auto whole = app.renderer().readFrame();
    return partial && whole ? differingPixels(*partial, *whole) : -1;
}

struct Change {
    const char* name;
    std::function<void(TitleLike&, World&)> apply;
};

TEST(PartialFrame, AChangedUiElementRedrawsOnlyItsPixelsAndMatchesAWholeRedraw) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    const Change changes[] = {
        {"the button's group fades", [](TitleLike& t, World&) { t.group->alpha = 0.35f; }},
        {"the button moves",
         [](TitleLike& t, World&) {
             t.button->getComponent<RectTransform>()->setAnchoredPosition({40, -260});
         }},
        {"the label changes", [](TitleLike& t, World&) { t.label->text = "Go on"; }},
        // The things after it are drawn one place earlier, and are still the same.
        {"the button hides", [](TitleLike& t, World&) { t.button->setActive(false); }},
        {"a mark is added before the rest",
         [](TitleLike& t, World& world) {
             GameObject* star = TitleLike::rect(world, t.button->parent(), "Star", {-60, -200}, {60, 60});
             star->setAsFirstSibling();
             star->addComponent<Image>()->sprite = "Textures/disc";
         }},
        // Things that change order are compared place by place.
        {"the caption goes under the button",
         [](TitleLike& t, World& world) { world.find("Canvas/Page/Caption")->setSiblingIndex(0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        World world;
        TitleLike title(world);
        app->attach(world);
        app->stepFrame(1.0 / 60);
        const sdl::PixelBox whole{0, 0, 640, 1136};
        ASSERT_EQ(app->renderer().redrawn(), whole);

        change.apply(title, world);
        app->stepFrame(1.0 / 60);
        sdl::PixelBox part = app->renderer().redrawn();
        EXPECT_FALSE(part.empty());
        EXPECT_LT(part.w * part.h, whole.w * whole.h / 8);
        const int partialCalls = app->renderer().drawCalls();
        auto partial = app->renderer().readFrame();

        app->renderer().forgetFrame();
        app->stepFrame(1.0 / 60);
        EXPECT_EQ(app->renderer().redrawn(), whole);
        // The badge far from the change is not drawn again.
        EXPECT_LT(partialCalls, app->renderer().drawCalls());
        auto redrawn = app->renderer().readFrame();
        app->detach();
        ASSERT_TRUE(partial && redrawn);
        EXPECT_EQ(differingPixels(*partial, *redrawn), 0);
    }
}

struct Backdrop {
    const char* name;
    const char* sprite;
    Color color;
    float groupAlpha;
    float turnDegrees;
    bool covers;  // nothing under it can show through
};

// A picture behind the whole page: where it is opaque and upright a box drawn again starts from
// it, skipping the clear and the wall; where anything could show through, it does.
TEST(PartialFrame, ABoxUnderAnOpaquePictureStartsFromThatPicture) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    const Color white{1, 1, 1, 1};
    const Backdrop backdrops[] = {
        {"opaque", "Textures/stripes", white, 1, 0, true},
        {"clear at its corners", "Textures/disc", white, 1, 0, false},
        {"fading to clear", "Textures/ramp", white, 1, 0, false},
        {"tinted translucent", "Textures/stripes", Color{1, 1, 1, 0.8f}, 1, 0, false},
        {"faded by its group", "Textures/stripes", white, 0.8f, 0, false},
        {"turned", "Textures/stripes", white, 1, 10, false},
    };
    for (const Backdrop& backdrop : backdrops) {
        SCOPED_TRACE(backdrop.name);
        World world;
        TitleLike title(world);
        GameObject* canvas = world.find("Canvas");
        ASSERT_NE(canvas, nullptr);
        GameObject* back = TitleLike::rect(world, canvas, "Backdrop", {0, 0}, {1200, 1600});
        back->setAsFirstSibling();
        back->transform().setLocalEulerAngles({0, 0, backdrop.turnDegrees});
        auto* image = back->addComponent<Image>();
        image->sprite = backdrop.sprite;
        image->setColor(backdrop.color);
        back->addComponent<CanvasGroup>()->alpha = backdrop.groupAlpha;
        app->attach(world);
        app->stepFrame(1.0 / 60);

        title.group->alpha = 0.35f;
        app->stepFrame(1.0 / 60);
        EXPECT_FALSE(app->renderer().redrawn().empty());
        EXPECT_EQ(app->renderer().coveredStarts(), backdrop.covers ? 1 : 0);
        EXPECT_EQ(pixelsUnlikeAWholeRedraw(*app), 0);
        app->detach();
    }
}

// A room with a lit wall, a lamp and a picture on it that a second camera films from a little world
// of its own: a disc and a block on layer 9.
struct PictureRoom {
    static constexpr int kPictureLayer = 9;
    SpriteRenderer* wall = nullptr;
    GameObject* stool = nullptr;
    GameObject* disc = nullptr;
    SpriteRenderer* block = nullptr;
    GameObject* lamp = nullptr;

    explicit PictureRoom(World& world) {
        world.beginBatch();
        const glm::vec3 away{500, 0, 0};
        GameObject* texture = world.createObject("PictureTexture");
        auto* rt = texture->addComponent<RenderTexture>();
        rt->name = "Picture";
        rt->width = rt->height = 256;
        GameObject* frameCamera = world.createObject("FrameCamera");
        frameCamera->transform().setLocalPosition(away);
        auto* fc = frameCamera->addComponent<Camera>();
        fc->cullingMask = 1 << kPictureLayer;
        fc->targetTexture = "Picture";
        fc->backgroundColor = Color{0.98f, 0.9f, 0.6f, 1};
        disc = sprite(world, "Disc", away + glm::vec3(-0.8f, 0.3f, 5), {1.2f, 1.2f}, "Textures/disc");
        block = sprite(world, "Block", away + glm::vec3(0.9f, -0.4f, 5), {1, 1}, "")->getComponent<SpriteRenderer>();
        block->setColor(Color{0.2f, 0.35f, 0.9f, 1});
        for (GameObject* o : {disc, &block->gameObject()}) o->setLayer(kPictureLayer);

        auto* mc = world.createObject("Main Camera")->addComponent<Camera>();
        mc->cullingMask = ~(1 << kPictureLayer);
        mc->backgroundColor = Color{0.16f, 0.17f, 0.23f, 1};
        wall = sprite(world, "Wall", {0, 0, 9}, {7, 9}, "Textures/checker")->getComponent<SpriteRenderer>();
        wall->lit = true;
        sprite(world, "Picture", {0.6f, 1, 8}, {2.5f, 2.5f}, "")->getComponent<SpriteRenderer>()->renderTexture =
            "Picture";
        stool = sprite(world, "Stool", {-1.2f, -2.2f, 8}, {1, 1}, "Textures/stripes");
        stool->getComponent<SpriteRenderer>()->lit = true;
        lamp = world.createObject("Lamp");
        lamp->transform().setLocalPosition({-1, 1, 6});
        auto* light = lamp->addComponent<Light>();
        light->intensity = 1.4f;
        light->range = 6;
        world.endBatch();
    }

    static GameObject* sprite(World& world, const char* name, glm::vec3 at, glm::vec2 size, const char* image) {
        GameObject* o = world.createObject(name);
        o->transform().setLocalPosition(at);
        o->transform().setLocalScale({size.x, size.y, 1});
        auto* s = o->addComponent<SpriteRenderer>();
        s->sprite = image;
        s->quad.size = {1, 1};
        return o;
    }
};

struct RoomChange {
    const char* name;
    std::function<void(PictureRoom&)> apply;
    int texturePasses;  // render textures filmed again
};

TEST(PartialFrame, AChangedQuadRedrawsOnlyItsPixelsInTheFrameAndInThePictureItShows) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    const RoomChange changes[] = {
        {"the stool in the room moves",
         [](PictureRoom& r) {
             r.stool->transform().setLocalPosition({-1.1f, -2.3f, 8});
         },
         0},
        {"the lit stool is tinted",
         [](PictureRoom& r) {
             r.stool->getComponent<SpriteRenderer>()->setColor(Color{1, 0.6f, 0.6f, 1});
         },
         0},
        {"the disc in the picture moves",
         [](PictureRoom& r) {
             r.disc->transform().setLocalPosition({499.5f, 0.3f, 5});
         },
         1},
        {"the block in the picture changes colour",
         [](PictureRoom& r) {
             r.block->setColor(Color{0.9f, 0.35f, 0.2f, 1});
         },
         1},
        {"the disc in the picture hides", [](PictureRoom& r) { r.disc->setActive(false); }, 1},
        {"the stool and the disc move, far apart",
         [](PictureRoom& r) {
             r.stool->transform().setLocalPosition({-1.1f, -2.3f, 8});
             r.disc->transform().setLocalPosition({499.5f, 0.3f, 5});
         },
         1},
    };
    const sdl::PixelBox whole{0, 0, 640, 1136};
    for (const RoomChange& change : changes) {
        SCOPED_TRACE(change.name);
        World world;
        PictureRoom room(world);
        app->attach(world);
        app->stepFrame(1.0 / 60);
        ASSERT_EQ(app->renderer().redrawn(), whole);
        ASSERT_EQ(app->renderer().texturePasses(), 1);
        app->stepFrame(1.0 / 60);
        EXPECT_TRUE(app->renderer().redrawn().empty()) << "nothing changed";
        EXPECT_EQ(app->renderer().texturePasses(), 0) << "nothing changed";

        change.apply(room);
        app->stepFrame(1.0 / 60);
        EXPECT_FALSE(app->renderer().redrawn().empty());
        EXPECT_LT(app->renderer().redrawnPixels(), whole.w * whole.h / 4);
        EXPECT_EQ(app->renderer().texturePasses(), change.texturePasses);
        auto partial = app->renderer().readFrame();

        app->renderer().forgetFrame();
        app->stepFrame(1.0 / 60);
        EXPECT_EQ(app->renderer().redrawn(), whole);
        EXPECT_EQ(app->renderer().texturePasses(), 1);
        auto redrawn = app->renderer().readFrame();
        app->detach();
        ASSERT_TRUE(partial && redrawn);
        EXPECT_EQ(differingPixels(*partial, *redrawn), 0);
    }
}

// Run in the window as it opened, which keeps the frame itself, and in a window resized, where the
// frame is kept offscreen and copied to it.
void changesAboveTheSameQuads(sdl::SdlApp* app) {
    World world;
    PictureRoom room(world);
    app->attach(world);
    app->stepFrame(1.0 / 60);
    struct Phase {
        const char* what;
        std::function<void(int)> change;  // frame by frame
        std::vector<int> starts;          // targets drawn from their under-layer, frame by frame
    };
    const Phase phases[] = {
        // The picture over the wall changes: after two frames the wall is kept under it. In the
        // picture the disc, its first quad, moves: nothing under it to keep.
        {"the disc moves",
         [&](int i) {
             room.disc->transform().setLocalPosition({499.6f - 0.1f * static_cast<float>(i), 0.3f, 5});
         },
         {0, 1, 1, 1}},
        {"the disc moves and the stool, above the wall too",
         [&](int i) {
             room.disc->transform().setLocalPosition({499.f + 0.1f * static_cast<float>(i), 0.3f, 5});
             room.stool->transform().setLocalPosition({-1.1f + 0.1f * static_cast<float>(i), -2.3f, 8});
         },
         {0, 1, 1}},
        {"the block, over the disc in the picture, changes colour",
         [&](int i) {
             room.block->setColor(Color{0.3f + 0.1f * static_cast<float>(i), 0.35f, 0.9f, 1});
         },
         {0, 2, 2}},
        {"the wall itself changes",
         [&](int i) {
             room.wall->setColor(Color{1, 1 - 0.1f * static_cast<float>(i), 1, 1});
             room.disc->transform().setLocalPosition({499.5f, 0.3f + 0.1f * static_cast<float>(i), 5});
         },
         {0, 0, 0}},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.what);
        std::vector<int> starts;
        for (size_t i = 0; i < phase.starts.size(); ++i) {
            phase.change(static_cast<int>(i));
            app->stepFrame(1.0 / 60);
            starts.push_back(app->renderer().underLayerStarts());
        }
        EXPECT_EQ(starts, phase.starts);
        EXPECT_EQ(pixelsUnlikeAWholeRedraw(*app), 0);
    }
    app->detach();
}

TEST(PartialFrame, ChangesAboveTheSameQuadsStartFromThoseQuadsDrawnOnce) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    {
        SCOPED_TRACE("drawn in the window");
        ASSERT_TRUE(app->window().keepsPixels());
        changesAboveTheSameQuads(app);
    }
    {
        SCOPED_TRACE("drawn offscreen and copied");
        SDL_SetWindowSize(app->window().handle(), 600, 1000);
        EXPECT_FALSE(app->window().keepsPixels());
        changesAboveTheSameQuads(app);
        SDL_SetWindowSize(app->window().handle(), 640, 1136);
    }
}

// What is kept under moving quads is only the region of the frame they were drawn again in: a quad
// far from it that starts to move too, above the same quads, has the layer made again over both,
// and no box is ever drawn from a layer that does not reach it.
TEST(PartialFrame, ABoxOutsideTheKeptRegionHasTheLayerMadeAgainOverBoth) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    World world;
    world.createObject("Camera")->addComponent<Camera>();
    world.createObject("Ambient")->addComponent<AmbientLight>()->intensity = 0.9f;
    GameObject* wall = PictureRoom::sprite(world, "Wall", {0, 0, 9}, {7, 9}, "Textures/checker");
    wall->getComponent<SpriteRenderer>()->lit = true;
    GameObject* near = PictureRoom::sprite(world, "Near", {-1.5f, 2.5f, 8}, {0.8f, 0.8f}, "Textures/disc");
    GameObject* far = PictureRoom::sprite(world, "Far", {1.5f, -2.5f, 8}, {0.8f, 0.8f}, "Textures/stripes");
    near->getComponent<SpriteRenderer>()->sortingOrder = 1;
    far->getComponent<SpriteRenderer>()->sortingOrder = 2;  // above the first to change
    app->attach(world);
    app->stepFrame(1.0 / 60);
    app->stepFrame(1.0 / 60);  // the pictures are in
    struct Phase {
        const char* what;
        bool farMoves;
        std::vector<int> starts;  // frames drawn from the layer
    };
    const Phase phases[] = {
        {"the near quad moves: the layer is kept for its region", false, {0, 0, 1, 1}},
        {"the far one moves too: made again over both at once", true, {1, 1, 1}},
    };
    int frame = 0;
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.what);
        std::vector<int> starts;
        for (size_t i = 0; i < phase.starts.size(); ++i, ++frame) {
            near->transform().setLocalPosition({-1.5f + 0.05f * static_cast<float>(frame), 2.5f, 8});
            if (phase.farMoves) far->transform().setLocalPosition({1.5f - 0.05f * static_cast<float>(frame), -2.5f, 8});
            app->stepFrame(1.0 / 60);
            starts.push_back(app->renderer().underLayerStarts());
            EXPECT_LT(app->renderer().redrawnPixels(), 640 * 1136 / 4);
        }
        EXPECT_EQ(starts, phase.starts);
    }
    // A box drawn from a layer that does not reach it would have left the far quad's old pixels.
    EXPECT_EQ(pixelsUnlikeAWholeRedraw(*app), 0);
    app->detach();
}

// Stripes half revealed by a mask that fades out, behind what moves, in the room and in the picture:
// the layers kept under the moving quads, and the picture itself, keep the mask's shape.
TEST(PartialFrame, MasksKeepTheirShapeInWhatIsKeptUnderMovingQuads) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    World world;
    PictureRoom room(world);
    auto maskedStripes = [&](glm::vec3 at, int layer) {
        GameObject* stripes = PictureRoom::sprite(world, "Stripes", at, {3, 1.4f}, "Textures/stripes");
        stripes->getComponent<SpriteRenderer>()->maskInteraction = MaskInteraction::VisibleInsideMask;
        GameObject* maskObject = world.createObject("Mask");
        maskObject->transform().setLocalPosition(at);
        maskObject->transform().setLocalScale({3, 1.4f, 1});
        auto* mask = maskObject->addComponent<SpriteMask>();
        mask->sprite = "Textures/ramp";
        mask->quad.size = {1, 1};
        mask->alphaCutoff = 0.5f;
        for (GameObject* o : {stripes, maskObject}) o->setLayer(layer);
    };
    maskedStripes({-1.2f, -2.2f, 8.5f}, 0);                         // behind the stool
    maskedStripes({500, -0.4f, 5.5f}, PictureRoom::kPictureLayer);  // behind the block
    app->attach(world);
    app->stepFrame(1.0 / 60);
    int starts = 0;
    for (int i = 0; i < 4; ++i) {
        room.stool->transform().setLocalPosition({-1.2f + 0.1f * static_cast<float>(i), -2.2f, 8});
        room.block->gameObject().transform().setLocalPosition({500.9f - 0.1f * static_cast<float>(i), -0.4f, 5});
        app->stepFrame(1.0 / 60);
        starts = app->renderer().underLayerStarts();
    }
    EXPECT_EQ(starts, 2);  // the frame's layer and the picture's
    EXPECT_EQ(pixelsUnlikeAWholeRedraw(*app), 0);
    app->detach();
}

TEST(PartialFrame, AMovedLightDrawsTheWholeFrame) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    World world;
    PictureRoom room(world);
    app->attach(world);
    app->stepFrame(1.0 / 60);
    room.lamp->transform().setLocalPosition({1, 1, 6});
    app->stepFrame(1.0 / 60);
    EXPECT_EQ(app->renderer().redrawn(), (sdl::PixelBox{0, 0, 640, 1136}));
    app->detach();
}

TEST(PartialFrame, ChangesOutsideScreenUiDrawTheWholeFrame) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    const Change changes[] = {
        {"the camera moves",
         [](TitleLike& t, World&) {
             t.camera->transform().setLocalPosition({0, 0.2f, 0});
         }},
        {"the camera's background changes", [](TitleLike& t, World&) { t.camera->backgroundColor = Color::black(); }},
        {"the overlay shows", [](TitleLike&, World& w) { w.subsystem<ScreenOverlay>().show(Color::black(), 0.3f); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        World world;
        TitleLike title(world);
        app->attach(world);
        app->stepFrame(1.0 / 60);
        change.apply(title, world);
        app->stepFrame(1.0 / 60);
        EXPECT_EQ(app->renderer().redrawn(), (sdl::PixelBox{0, 0, 640, 1136}));
        app->detach();
    }
}

TEST(PartialFrame, AnUnchangedFrameRedrawsNothing) {
    sdl::SdlApp* app = offscreenApp();
    ASSERT_NE(app, nullptr) << "no offscreen GL 3.3 context";
    World world;
    TitleLike title(world);
    app->attach(world);
    app->stepFrame(1.0 / 60);
    auto before = app->renderer().readFrame();
    app->stepFrame(1.0 / 60);
    EXPECT_TRUE(app->renderer().redrawn().empty());
    auto after = app->renderer().readFrame();
    app->detach();
    ASSERT_TRUE(before && after);
    EXPECT_EQ(differingPixels(*before, *after), 0);
}

}  // namespace
}  // namespace corvane::test
