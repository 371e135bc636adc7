/*
 * Builds the test scene in code, as two worlds in one: a small picture world far from the room,
 * and the room that shows it on a quad. The frame camera films the first into a render texture,
 * and the quad draws that texture; the two ends find each other by the name "Picture". Layer masks
 * keep each camera to its own world. Everything in the room is placed through
 * inFrontOfMainCamera(), which must agree with the main camera's position and turn. All of it is
 * created within one batch, and the caller gets pointers to the objects that tests change or aim
 * at.
 */
#include "golden_scene.hpp"

#include <cmath>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/render/AmbientLight.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace corvane::test {
namespace {

// In degrees, and used both to turn the main camera and to place things before it; with two
// different values the room would slide out of view.
constexpr float kTurn = 45;
// Far beyond the reach of the room's lights, whose ranges are 3.2 and 6.
const glm::vec3 kPictureOrigin{1000, 0, -1000};

GameObject* place(World& world, const char* name, glm::vec3 position, glm::vec3 euler = {0, 0, 0},
                  glm::vec3 scale = {1, 1, 1}) {
    GameObject* o = world.createObject(name);
    o->transform().setLocalPosition(position);
    o->transform().setLocalEulerAngles(euler);
    o->transform().setLocalScale(scale);
    return o;
}

// A sprite one unit square scaled by the object, so colliders on it match what is drawn.
SpriteRenderer* sprite(GameObject* o, const char* image) {
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite = image;
    s->quad.size = {1, 1};
    return s;
}

RectTransform* uiRect(GameObject* o, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* rt = o->addComponent<RectTransform>();
    // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta
    // is its size and the position an offset from that point.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->setAnchoredPosition(position);
    return rt;
}

Text* uiText(World& world, GameObject* parent, const char* name, glm::vec2 position, const char* content) {
    GameObject* o = world.createObject(name, parent);
    // Sized for the lines of the panel; a caller with less room sets sizeDelta again on the
    // returned text's object.
    uiRect(o, {0.5f, 0.5f}, position, {560, 60});
    auto* t = o->addComponent<Text>();
    t->text = content;
    t->font = "Fonts/TestSans";
    t->fontSize = 40;
    t->alignment = Alignment::MiddleCenter;
    return t;
}

}  // namespace

glm::vec3 inFrontOfMainCamera(float right, float up, float depth) {
    float a = glm::radians(kTurn);
    // The camera's right and forward axes after its turn about y. At 45° they are (0.707, 0,
    // -0.707) and (0.707, 0, 0.707), so right 1.35, up 2.3, depth 8 lands at about (6.61, 2.3,
    // 4.70). The camera stands at the origin, so no offset is added.
    glm::vec3 r{std::cos(a), 0, -std::sin(a)}, f{std::sin(a), 0, std::cos(a)};
    return r * right + glm::vec3(0, up, 0) + f * depth;
}

GoldenScene buildGoldenScene(World& world) {
    GoldenScene s;
    // As loaders do: fields are filled before the components wake.
    world.beginBatch();
    // Layer 9 gives the bit 512: the frame camera takes this mask and the main camera its
    // complement, so neither sees the other's objects.
    constexpr int pictureMask = 1 << GoldenScene::kPictureLayer;

    // The picture world, filmed into "Picture".
    GameObject* texture = place(world, "PictureTexture", kPictureOrigin);
    auto* rt = texture->addComponent<RenderTexture>();
    rt->name = "Picture";
    // Square like the quad that shows it, so the picture is not stretched.
    rt->width = rt->height = 256;

    s.frameCamera = place(world, "FrameCamera", kPictureOrigin);
    auto* fc = s.frameCamera->addComponent<Camera>();
    fc->cullingMask = pictureMask;
    fc->targetTexture = "Picture";
    fc->backgroundColor = Color{0.98f, 0.9f, 0.6f, 1};
    fc->fieldOfView = 40;

    // At depth 5 a 40° view is 2 × 5 × tan 20° = 3.64 across, so the disc's centre falls at 0.5 -
    // 0.8 / 3.64 = 0.28 and 0.5 + 0.3 / 3.64 = 0.58 of the picture. The golden image tests look
    // for red at that point; moving the disc or changing the field of view means changing it there
    // too.
    s.disc = place(world, "Disc", kPictureOrigin + glm::vec3(-0.8f, 0.3f, 5), {0, 0, 0}, {1.5f, 1.5f, 1});
    sprite(s.disc, "Textures/disc");
    s.disc->addComponent<QuadCollider>();
    s.block = place(world, "Block", kPictureOrigin + glm::vec3(0.9f, -0.4f, 5), {0, 0, 20}, {1.1f, 1.1f, 1});
    sprite(s.block, "")->setColor(Color{0.2f, 0.35f, 0.9f, 1});
    // In the object's own units, before its scale: the block is drawn as a unit square, so 1 by 1
    // covers it, with a little depth.
    s.block->addComponent<BoxCollider>()->size = {1, 1, 0.2f};
    for (GameObject* o : {s.disc, s.block}) o->setLayer(GoldenScene::kPictureLayer);

    // The room.
    s.mainCamera = place(world, "Main Camera", {0, 0, 0}, {0, kTurn, 0});
    s.mainCamera->setTag("MainCamera");
    auto* mc = s.mainCamera->addComponent<Camera>();
    mc->cullingMask = ~pictureMask;
    mc->backgroundColor = Color{0.16f, 0.17f, 0.23f, 1};

    // Turned like the camera, so it faces it squarely. The golden image tests repeat this position
    // and the side of 2.2 to find the disc on screen.
    s.pictureQuad = place(world, "Picture", inFrontOfMainCamera(-1.25f, 2.3f, 8), {0, kTurn, 0}, {2.2f, 2.2f, 1});
    sprite(s.pictureQuad, "")->renderTexture = "Picture";
    s.pictureQuad->addComponent<QuadCollider>();

    // A wall facing the world's -z, so the turned camera sees it at an angle, lit from the front.
    GameObject* wall = place(world, "Wall", inFrontOfMainCamera(1.35f, 2.3f, 8), {0, 0, 0}, {2.2f, 2.6f, 1});
    sprite(wall, "Textures/checker")->lit = true;
    GameObject* ambient = place(world, "Ambient", {0, 0, 0});
    auto* al = ambient->addComponent<AmbientLight>();
    al->setColor(Color{1, 1, 1, 1});
    al->intensity = 0.15f;
    // About 1.69 from the wall's centre (0.35 across, 0.7 up, 1.5 in depth), well within its range
    // of 3.2.
    GameObject* lamp = place(world, "Lamp", inFrontOfMainCamera(1.0f, 3.0f, 6.5f));
    auto* point = lamp->addComponent<Light>();
    point->setColor(Color{1, 0.75f, 0.4f, 1});
    point->intensity = 1.6f;
    point->range = 3.2f;
    // Straight at the wall's lower half from in front of it (the wall faces -z).
    GameObject* spot = place(world, "Spot", wall->transform().position() + glm::vec3(0, -0.6f, -2.5f));
    auto* sl = spot->addComponent<Light>();
    sl->type = LightType::Spot;
    sl->setColor(Color{0.4f, 0.6f, 1, 1});
    sl->intensity = 2;
    sl->range = 6;
    sl->spotAngle = 30;
    sl->innerSpotAngle = 18;

    // Stripes shown only inside a mask that fades out to the right: half revealed at cutoff 0.5.
    GameObject* stripes = place(world, "Stripes", inFrontOfMainCamera(0, -0.3f, 8), {0, kTurn, 0}, {3.6f, 1.6f, 1});
    sprite(stripes, "Textures/stripes")->maskInteraction = MaskInteraction::VisibleInsideMask;
    // Place, turn, scale and quad size equal those of the stripes, so the ramp spans them exactly
    // and its halfway point falls in their middle.
    GameObject* maskObject = place(world, "Mask", inFrontOfMainCamera(0, -0.3f, 8), {0, kTurn, 0}, {3.6f, 1.6f, 1});
    auto* mask = maskObject->addComponent<SpriteMask>();
    mask->sprite = "Textures/ramp";
    mask->quad.size = {1, 1};
    mask->alphaCutoff = 0.5f;

    // A figure of two sprite parts: one tinted, one greyed by its material.
    GameObject* figure = place(world, "Figure", inFrontOfMainCamera(2.05f, -0.3f, 8), {0, kTurn, 0});
    auto* mesh = figure->addComponent<SpriteMesh>();
    // Offsets are from the figure's own origin: this part sits 0.35 above it and the next 0.35
    // below.
    mesh->parts.push_back({"Textures/checker", {0, 0.35f, 0}, 0, {0.6f, 0.6f}, "", Color{1, 0.85f, 0.2f, 1}});
    mesh->parts.push_back({"Textures/stripes", {0, -0.35f, 0}, 15, {0.8f, 0.4f}, "Materials/Gray", Color::white()});

    // A burst of particles drifting up and fading.
    GameObject* sparks = place(world, "Sparks", inFrontOfMainCamera(-2.2f, -1.9f, 8));
    auto* emitter = sparks->addComponent<ParticleEmitter>();
    // No steady stream: the particles come from the burst alone, so their number does not depend
    // on how long the scene runs.
    emitter->rate = 0;
    emitter->burst = 24;
    emitter->lifetime = 2;
    emitter->speed = 1.2f;
    emitter->spread = 35;
    emitter->startSize = 0.16f;
    emitter->endSize = 0.08f;
    emitter->setColor(Color{0.5f, 1, 0.6f, 1});
    // A fixed seed makes the burst spread the same way in every run; otherwise the frame could not
    // be compared with a stored image.
    emitter->seed = 7;
    emitter->looping = false;  // one burst, then the scene is still
    emitter->duration = 0.1f;

    // A balloon on a world-space canvas beside the picture.
    GameObject* balloon =
        place(world, "Balloon", inFrontOfMainCamera(-1.25f, 0.75f, 8), {0, kTurn, 0}, {0.01f, 0.01f, 0.01f});
    balloon->addComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
    // At the object's scale of 0.01 this is 2.2 by 0.64 units, as wide as the picture above it.
    balloon->addComponent<RectTransform>()->sizeDelta = {220, 64};
    GameObject* balloonBack = world.createObject("Back", balloon);
    auto* backRect = balloonBack->addComponent<RectTransform>();
    // Anchored to opposite corners with nothing added, the background takes the balloon's full
    // size.
    backRect->anchorMin = {0, 0};
    backRect->anchorMax = {1, 1};
    backRect->sizeDelta = {0, 0};
    balloonBack->addComponent<Image>()->setColor(Color{1, 1, 1, 0.9f});
    Text* said = uiText(world, balloonBack, "Said", {0, 0}, "ふきだし");
    said->setColor(Color{0.15f, 0.15f, 0.2f, 1});
    // Replaces the 560 by 60 that uiText() gives, which is wider than the balloon.
    said->gameObject().getComponent<RectTransform>()->sizeDelta = {220, 64};

    // The UI: a translucent panel and three lines.
    GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* panel = world.createObject("Panel", canvas);
    uiRect(panel, {0.5f, 0}, {0, 210}, {600, 300});
    panel->addComponent<Image>()->setColor(Color{0, 0, 0, 0.6f});
    panel->addComponent<CanvasGroup>()->alpha = 0.9f;
    // The three lines are 60 high and 90 apart, which leaves 30 between them; the outer ones reach
    // 120 from the panel's centre, inside its half height of 150.
    uiText(world, panel, "Japanese", {0, 90}, "こんにちは、<color=#FFCC33>世界</color>！");
    uiText(world, panel, "Korean", {0, 0}, "안녕하세요, <color=#66CCFF>세계</color>!");
    uiText(world, panel, "Russian", {0, -90}, "Привет, <color=#FF6666>мир</color>!");
    // Closes the batch once every field and parent is set; a component added after this would wake
    // without that protection.
    world.endBatch();
    // Holds plain pointers to objects that belong to the world, so it is of use only as long as
    // the world lives.
    return s;
}

}  // namespace corvane::test
