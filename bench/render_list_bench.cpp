// CPU cost of deciding a frame and of hit tests: building a camera's render list over a scene of
// sprites, sprite meshes and lights, and raycasting through a room full of colliders.
#include <benchmark/benchmark.h>

#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace corvane {
namespace {

// The sprite count also sets the number of meshes: one per 20 sprites, twelve parts each. So 200
// sprites add 10 meshes with 120 parts, 1000 add 50 with 600, and fewer than 20 add none.
Camera* buildRoom(World& world, int sprites) {
    GameObject* cam = world.createObject("Camera");
    cam->transform().setPosition({0, 0, -10});
    Camera* camera = cam->addComponent<Camera>();
    for (int i = 0; i < 4; ++i) world.createObject("Light")->addComponent<Light>()->range = 20;
    for (int i = 0; i < sprites; ++i) {
        GameObject* go = world.createObject("Sprite");
        // The 20 by 20 grid repeats after 400 sprites: sprite 400 shares x and y of -10 with
        // sprite 0, but lies at depth 1 instead of 0.
        go->transform().setPosition({(i % 20) - 10.f, (i / 20 % 20) - 10.f, static_cast<float>(i % 7)});
        auto* s = go->addComponent<SpriteRenderer>();
        s->sprite = "room/prop";
        s->sortingOrder = i % 5;
        s->lit = i % 2 == 0;
        s->quad.size = {1, 1};
    }
    for (int i = 0; i < sprites / 20; ++i) {
        auto* mesh = world.createObject("Girl")->addComponent<SpriteMesh>();
        mesh->parts.assign(12, SpriteMeshPart{"girl/part", {0, 0, 0}, 0, {1, 1}, "", Color::white()});
    }
    return camera;
}

void BM_BuildRenderList(benchmark::State& state) {
    World world;
    Camera* camera = buildRoom(world, static_cast<int>(state.range(0)));
    std::size_t items = 0;
    for (auto _ : state) {
        // The list is a local, so its destruction is timed in each pass along with its building.
        RenderList list = buildRenderList(*camera);
        items = list.items.size();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["quads"] = static_cast<double>(items);
}
BENCHMARK(BM_BuildRenderList)->Arg(200)->Arg(1000);

void BM_Raycast(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = world.createObject("Hit");
        // The 30 by 30 grid repeats after 900 colliders: number 900 is back at x and y of -15, at
        // depth 14 where number 0 has 5.
        go->transform().setPosition({(i % 30) - 15.f, (i / 30 % 30) - 15.f, 5.f + i % 11});
        go->transform().setEulerAngles({0, static_cast<float>(i % 90), 0});
        if (i % 2)
            go->addComponent<BoxCollider>();
        else
            go->addComponent<QuadCollider>();
    }
    // It runs almost along z: from z = -10 to the nearest colliders' depth of 5 it drifts only to
    // about (0.45, 0.5).
    Ray ray({0.3f, 0.2f, -10}, {0.01f, 0.02f, 1});
    for (auto _ : state) benchmark::DoNotOptimize(Physics::raycast(world, ray));
}
BENCHMARK(BM_Raycast)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace corvane
