/*
 * Fills a world with a fixed load in which every position, size and duration comes from a loop
 * index, so each run draws the same scene. Two cameras divide the objects by layer: one films a
 * set placed around x = 500 into a texture, the other draws the rest, including the quad that
 * shows this texture. The name "Picture" ties texture, camera and quad together and must agree in
 * all three. The sequences come last because they start from the positions the sprites were given,
 * and they keep the scene moving in every frame.
 */
#include "bench/scenes/busy_scene.hpp"

#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/render/AmbientLight.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace corvane::bench {
namespace {

// Used as a bit number: 1 << 9 is 512. The two cameras' masks are exact complements, so no layer
// is drawn by both.
constexpr int kPictureLayer = 9;

}  // namespace

void buildBusyScene(World& world) {
    GameObject* rtObject = world.createObject("PictureTexture");
    auto* rt = rtObject->addComponent<RenderTexture>();
    rt->name = "Picture";
    rt->width = rt->height = 256;
    GameObject* frameCam = world.createObject("FrameCamera");
    frameCam->transform().setLocalPosition({500, 0, -10});
    auto* fc = frameCam->addComponent<Camera>();
    fc->targetTexture = "Picture";
    fc->cullingMask = 1 << kPictureLayer;

    GameObject* main = world.createObject("Main Camera");
    main->transform().setLocalPosition({0, 0, -10});
    main->addComponent<Camera>()->cullingMask = ~(1 << kPictureLayer);
    world.createObject("Ambient")->addComponent<AmbientLight>();
    GameObject* lamp = world.createObject("Lamp");
    lamp->transform().setLocalPosition({0, 1, -2});
    lamp->addComponent<Light>()->range = 8;

    const char* images[] = {"Textures/checker", "Textures/disc", "Textures/stripes"};
    std::vector<GameObject*> sprites;
    for (int i = 0; i < 200; ++i) {
        bool inPicture = i % 10 == 0;
        GameObject* o = world.createObject("Sprite" + std::to_string(i));
        // Fourteen columns, with i / 14 as whole-number rows: x runs from -3.6 to 3.55, y from
        // -5.2 to 5.3. Filmed sprites are halved and shifted: number 20 would be at (-0.3, -4.45)
        // and lands at (499.85, -2.225).
        float x = static_cast<float>(i % 14) * 0.55f - 3.6f, y = static_cast<float>(i / 14) * 0.75f - 5.2f;
        o->transform().setLocalPosition({inPicture ? 500 + x * 0.5f : x, y * (inPicture ? 0.5f : 1), 0});
        auto* s = o->addComponent<SpriteRenderer>();
        s->sprite = images[i % 3];
        s->quad.size = {0.5f, 0.5f};
        s->sortingOrder = i % 7;
        s->lit = i % 4 == 0;
        if (inPicture) o->setLayer(kPictureLayer);
        sprites.push_back(o);
    }
    GameObject* picture = world.createObject("Picture");
    picture->transform().setLocalPosition({0, 2.5f, -1});
    auto* ps = picture->addComponent<SpriteRenderer>();
    ps->renderTexture = "Picture";
    ps->quad.size = {3, 3};
    // Above the sprites' highest order, 6.
    ps->sortingOrder = 10;

    GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<Canvas>();
    const char* lines[] = {"今日は<color=#FFCC00>晴れ</color>です", "Привет, <color=#FF6666>мир</color>", "안녕하세요",
                           "A line of plain Latin text"};
    for (int i = 0; i < 50; ++i) {
        GameObject* o = world.createObject("Text" + std::to_string(i), canvas);
        auto* r = o->addComponent<RectTransform>();
        r->sizeDelta = {300, 40};
        // Two columns at x = -160 and 160, with 25 rows from y = -540 to 516.
        r->setAnchoredPosition({static_cast<float>(i % 2) * 320 - 160, static_cast<float>(i / 2) * 44 - 540});
        auto* t = o->addComponent<Text>();
        t->text = lines[i % 4];
        t->font = "Fonts/TestSans";
        t->fontSize = 22 + i % 3 * 4;
    }
    for (int i = 0; i < 20; ++i) {
        // Every ninth sprite up to 171; numbers 0 and 90 are among the filmed ones, so the picture
        // changes too.
        Transform& t = sprites[static_cast<size_t>(i * 9)]->transform();
        // Both targets are worked out here, before anything moves, so the second leg ends at the
        // resting place and the loop restarts without a jump. Legs last from 0.7 to 1.65 seconds,
        // which keeps the sprites out of step.
        Sequence::create(&world)
            ->append(tween::move(t, t.localPosition() + glm::vec3(0.4f, 0.3f, 0), 0.7 + i * 0.05))
            .append(tween::move(t, t.localPosition(), 0.7 + i * 0.05))
            .setLoops(-1);
    }
}

}  // namespace corvane::bench
