// Tween engine throughput: one frame of 10,000 live tweens spread over 1,000 sequences.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/ColorTarget.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TweenRunner.hpp"
#include "engine/tween/Tweens.hpp"

namespace corvane {
namespace {

// Holds one plain colour, so the colour and fade tweens have something to write to without an
// image or renderer adding its own cost.
class BenchTint : public Component, public ColorTarget {
public:
    Color color() const override { return value; }
    void setColor(const Color& c) override { value = c; }
    Color value = Color::white();
};

void BM_TweenFrame(benchmark::State& state) {
    constexpr int kSequences = 1000;
    constexpr double kLong = 1e6;  // every tween stays live for the whole run
    World world;
    std::vector<SequenceRef> sequences;
    // The value tweens of all the sequences write this one float by reference, and the timed loop
    // reads it so their work cannot be dropped.
    float intensity = 0;
    for (int i = 0; i < kSequences; ++i) {
        GameObject* go = world.createObject("o" + std::to_string(i));
        auto* tint = go->addComponent<BenchTint>();
        Transform& t = go->transform();
        auto seq = Sequence::create(&world);
        // The append opens a step and the nine joins run beside it, so all ten tweens are live
        // together; appended instead, they would take turns and only one would run.
        seq->append(tween::move(t, {1, 2, 3}, kLong))
            .join(tween::localMoveAxis(t, tween::Axis::Y, 5, kLong))
            .join(tween::rotate(t, {0, 90, 0}, kLong))
            .join(tween::rotateBy(t, {0, 0, 720}, kLong, Ease::Linear))
            .join(tween::scale(t, 2.f, kLong))
            .join(tween::jump(t, {0, 0, 4}, 1, 10, kLong))
            .join(tween::path(t, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, kLong))
            .join(tween::color(*tint, Color::black(), kLong))
            .join(tween::fade(*tint, 0, kLong, Ease::InOutSine))
            .join(tween::value(
                tint, [&intensity](float v) { intensity = v; }, 0, 3, kLong));
        sequences.push_back(std::move(seq));
    }
    world.step(1.0 / 60);  // every step has started and captured its start
    for (auto _ : state) {
        world.step(1.0 / 60);
        benchmark::DoNotOptimize(intensity);
    }
    // Read after the loop, so sequences that ended early would show up as a count below 1000.
    state.counters["sequences"] = static_cast<double>(world.subsystem<TweenRunner>().sequenceCount());
    // An item is one tween in one frame: 1000 sequences of 10 make 10,000 per iteration. The 10
    // must follow the number of tweens chained above.
    state.SetItemsProcessed(state.iterations() * kSequences * 10);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
