// The drop area's hover test, DropObject::isObjectHit: one ray from the main camera onto the
// picture's surface and, through the texture point struck there, one from the frame camera into
// the picture world. The room and the world hold as many colliders as a busy day does.
#include <benchmark/benchmark.h>

#include <string>

#include "backends/headless/NullRenderer.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/items/DropObject.hpp"

namespace corvane {
namespace {

GameObject* place(World& world, const std::string& name, glm::vec3 position) {
    GameObject* g = world.createObject(name);
    g->transform().setPosition(position);
    return g;
}

struct HoverScene {
    explicit HoverScene(int collidersEach) {
        world.subsystem<RenderSystem>().attach(&renderer);
        GameObject* main = place(world, "Main Camera", {0, 0, -7});
        main->setTag("MainCamera");
        main->addComponent<Camera>();
        GameObject* texture = place(world, "PictureTexture", {0, -30, 0});
        auto* rt = texture->addComponent<RenderTexture>();
        rt->name = "PictureRender";
        place(world, "FrameCamera", {0, -30, -10})->addComponent<Camera>()->targetTexture = "PictureRender";
        GameObject* surface = place(world, "Surface", {0, 0, -1});
        surface->transform().setLocalScale({5, 5, 1});
        surface->addComponent<SpriteRenderer>()->renderTexture = "PictureRender";
        surface->addComponent<QuadCollider>();
        // Room objects behind the picture and hit areas spread over the picture world.
        for (int i = 0; i < collidersEach; ++i) {
            const float x = static_cast<float>(i % 10) - 4.5f, y = static_cast<float>(i * 3 % 10) - 4.5f;
            place(world, "Room" + std::to_string(i), {x * 3, y * 3, 2})->addComponent<BoxCollider>();
            place(world, "Hit" + std::to_string(i), {x, -30 + y, 0})->addComponent<BoxCollider>()->size = {0.8f, 0.8f,
                                                                                                           0.2f};
        }
        drop = world.createObject("PictureDrop")->addComponent<DropObject>();
        world.step(1.0 / 60.0);
    }

    NullRenderer renderer{{640, 1136}};
    World world;
    DropObject* drop = nullptr;
};

void BM_HoverHitTest(benchmark::State& state) {
    HoverScene scene(static_cast<int>(state.range(0)));
    RaycastHit hit;
    int struck = 0;
    float x = 200;
    for (auto _ : state) {
        x = x > 440 ? 200 : x + 1.5f;
        struck += scene.drop->isObjectHit({x, 600}, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_fraction"] = benchmark::Counter(struck, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HoverHitTest)->Arg(10)->Arg(100);

}  // namespace
}  // namespace corvane
