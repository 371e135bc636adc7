// CPU time of one frame of a busy scene on the real renderer (offscreen driver, reference size,
// Mesa's llvmpipe, so "GPU" work is CPU work on its own threads): 200 sprites, 50 UI texts, a
// camera filming into a render texture that a quad shows, 20 looping sequences. Reports the median
// and the 99th percentile of the frame times as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "backends/sdl/app/SdlApp.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/AmbientLight.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "test_art.hpp"

namespace corvane {
namespace {

constexpr int kPictureLayer = 9;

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
    ps->sortingOrder = 10;

    GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<Canvas>();
    const char* lines[] = {"今日は<color=#FFCC00>晴れ</color>です", "Привет, <color=#FF6666>мир</color>", "안녕하세요",
                           "A line of plain Latin text"};
    for (int i = 0; i < 50; ++i) {
        GameObject* o = world.createObject("Text" + std::to_string(i), canvas);
        auto* r = o->addComponent<RectTransform>();
        r->sizeDelta = {300, 40};
        r->setAnchoredPosition({static_cast<float>(i % 2) * 320 - 160, static_cast<float>(i / 2) * 44 - 540});
        auto* t = o->addComponent<Text>();
        t->text = lines[i % 4];
        t->font = "Fonts/TestSans";
        t->fontSize = 22 + i % 3 * 4;
    }
    for (int i = 0; i < 20; ++i) {
        Transform& t = sprites[static_cast<size_t>(i * 9)]->transform();
        Sequence::create(&world)
            ->append(tween::move(t, t.localPosition() + glm::vec3(0.4f, 0.3f, 0), 0.7 + i * 0.05))
            .append(tween::move(t, t.localPosition(), 0.7 + i * 0.05))
            .setLoops(-1);
    }
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double wallMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double percentile(std::vector<double> values, int p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<size_t>(p) / 100)];
}

// Main-thread CPU time of the frame (update, tweens, render lists, GL calls) as cpu_*, and the
// wall time until llvmpipe has finished drawing it as wall_*.
void BM_RenderBusyFrame(benchmark::State& state) {
    Log::setThreshold(LogLevel::Error);
    auto content = std::filesystem::temp_directory_path() / ("corvane_render_bench_" + std::to_string(getpid()));
    test::writeTestContent(content);
    Resources resources(content);
    sdl::SdlAppOptions options;
    options.window.offscreen = true;
    options.window.size = {640, 1136};
    auto app = sdl::SdlApp::open(options, resources);
    if (!app) {
        state.SkipWithError("no offscreen GL 3.3 context");
        return;
    }
    {
        World world;
        buildBusyScene(world);
        app->attach(world);
        for (int i = 0; i < 30; ++i) app->stepFrame(1.0 / 60);  // glyphs and textures loaded
        glFinish();
        std::vector<double> cpu, wall;
        for (auto _ : state) {
            double c0 = threadCpuMs(), w0 = wallMs();
            app->stepFrame(1.0 / 60);
            cpu.push_back(threadCpuMs() - c0);
            glFinish();  // llvmpipe rasterises on worker threads; the frame is done only now
            wall.push_back(wallMs() - w0);
        }
        state.counters["cpu_median_ms"] = percentile(cpu, 50);
        state.counters["cpu_p99_ms"] = percentile(cpu, 99);
        state.counters["wall_median_ms"] = percentile(wall, 50);
        state.counters["wall_p99_ms"] = percentile(wall, 99);
        state.counters["draw_calls"] = app->renderer().drawCalls();
        app->detach();
    }
    app.reset();
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_RenderBusyFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace corvane
