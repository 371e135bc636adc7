// What the UI costs per frame: hit-testing a busy screen, laying out a long scrolling list, and
// breaking a long rich text into lines.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutSystem.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextLayout.hpp"
#include "engine/ui/UiRaycast.hpp"

namespace corvane {
namespace {

// A canvas holding a column of `rows` rows, each an image with a text label.
GameObject* buildList(World& world, int rows) {
    GameObject* root = world.createObject("Canvas");
    root->addComponent<Canvas>();
    GameObject* content = world.createObject("Content", root);
    auto* rt = content->addComponent<RectTransform>();
    // The anchors span the parent's whole width and sit on its y = 1 edge. With the pivot on that
    // same edge, the edge stays put when the fitter changes the height.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    auto* column = content->addComponent<VerticalLayoutGroup>();
    // The rows get no size of their own; the column sets their width and height, and the fitter
    // then takes the height of the content from them.
    column->childControlWidth = column->childControlHeight = column->childForceExpandWidth = true;
    content->addComponent<ContentSizeFitter>()->fitHeight = true;
    for (int i = 0; i < rows; ++i) {
        GameObject* row = world.createObject("Row", content);
        row->addComponent<RectTransform>();
        row->addComponent<Image>();
        auto* text = row->addComponent<Text>();
        text->fontSize = 24;
        text->text = "Entry " + std::to_string(i) + " <color=#888888FF>with a grey note that wraps</color>";
    }
    return root;
}

void BM_RaycastBusyScreen(benchmark::State& state) {
    World world;
    buildList(world, static_cast<int>(state.range(0)));
    // Layout runs once, outside the timed loop, so the rows have their places before the first hit
    // test and only the raycast is measured.
    world.subsystem<LayoutSystem>().rebuildNow();
    for (auto _ : state) benchmark::DoNotOptimize(raycastUi(world, {320, 600}));
}
// The arguments are row counts; the eightfold step from 50 to 400 shows how the cost grows with
// the list.
BENCHMARK(BM_RaycastBusyScreen)->Arg(50)->Arg(400);

void BM_LayoutLongList(benchmark::State& state) {
    World world;
    buildList(world, static_cast<int>(state.range(0)));
    auto& layout = world.subsystem<LayoutSystem>();
    // Nothing in the list changes between iterations, so this times repeated rebuilds of the same
    // tree.
    for (auto _ : state) layout.rebuildNow();
}
BENCHMARK(BM_LayoutLongList)->Arg(50)->Arg(400);

void BM_LayoutLongText(benchmark::State& state) {
    std::string text;
    // Each of the 40 rounds mixes plain words, a pair of colour tags and multi-byte characters, so
    // tag parsing and text decoding are part of the cost.
    for (int i = 0; i < 40; ++i) text += "word <color=#FF0000>red</color> \xe6\x97\xa5\xe6\x9c\xac ";
    // Metrics given as fixed numbers keep font loading and glyph measuring out of the result.
    FixedAdvanceFontMetrics metrics(12, 28);
    TextLayoutSettings settings;
    settings.box = {{0, 0}, {560, 400}};
    for (auto _ : state) benchmark::DoNotOptimize(layoutText(text, metrics, settings));
}
BENCHMARK(BM_LayoutLongText);

}  // namespace
}  // namespace corvane
