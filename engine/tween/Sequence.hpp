// A timeline of tweens, intervals and callbacks: the one type behind free sequences, event
// sequences and UI animations (only who holds it differs). Hold it by SequenceRef; the world's
// TweenRunner holds it too, so a sequence no one keeps still runs until it ends.
//
// Timing: a new sequence counts as playing from creation and first advances in the next frame's
// tween update, by that frame's dt. Steps due within one frame run in time order; at equal times
// tweens that end finish before steps that start, and steps that start run in the order added.
// When the time reaches the end of the last pass the sequence stops counting as playing, then runs
// the callbacks due at that time; one that kills it stops those after it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/tween/Tween.hpp"

namespace corvane {

class World;
class TweenRunner;
class Sequence;
using SequenceRef = std::shared_ptr<Sequence>;

// How a looping sequence starts its next pass. Restart puts every tween back to the start values it
// captured in the first pass; Incremental lets each pass capture afresh, so relative steps add up.
enum class LoopType { Restart, Incremental };

class Sequence {
    struct Token {};

public:
    explicit Sequence(Token) {}
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // A new, empty sequence run by the tween runner of `world`, or of World::current() when none is
    // given.
    static SequenceRef create(World* world = nullptr);

    // --- steps (ignored, with a warning, once the sequence has ended) ---
    // After the end of everything added so far.
    Sequence& append(TweenPtr tween);
    // With the step added last (a tween, interval or callback); the next append waits for the longer.
    Sequence& join(TweenPtr tween);
    // At `at` seconds from the start of a pass.
    Sequence& insert(double at, TweenPtr tween);
    // Before everything else, which moves later by its duration. Only before the first advance.
    Sequence& prepend(TweenPtr tween);
    Sequence& appendInterval(double seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(double at, std::function<void()> callback);

    // --- settings ---
    // `loops` passes in all; -1 (any negative) loops for ever.
    Sequence& setLoops(int loops, LoopType type = LoopType::Restart);
    // Every tween in the sequence becomes relative, jumps included.
    Sequence& setRelative(bool relative = true);
    // Runs on unscaled time, unaffected by the world's time scale.
    Sequence& setUnscaled(bool unscaled = true);
    // Only keeps the screen alive (a pulse, a cursor's beat): while nothing else animates, its
    // frames may come at a lower rate. It runs on the same clock either way.
    Sequence& setAmbient(bool ambient = true);
    // The sequence is killed once `owner` is destroyed.
    Sequence& linkTo(Object* owner);
    // Runs after the end-time callbacks of the last pass, unless one of them killed the sequence.
    Sequence& onComplete(std::function<void()> callback);

    // --- control ---
    // Stops at once without completing: no later step or callback runs, even in this frame. Harmless
    // on a sequence that has ended; during its end-time callbacks it stops the ones after the caller.
    void kill();
    // Runs what is left of the last pass (of the current one when looping for ever) now, callbacks
    // included, then ends as if its time had run out.
    void complete();
    // A paused sequence keeps its place and still counts as active, not as playing.
    void pause() { paused_ = true; }
    void play() { paused_ = false; }

    // Neither ended, killed nor paused.
    bool isPlaying() const { return isActive() && !paused_; }
    // Neither ended nor killed (its owner, if linked, still alive).
    bool isActive() const { return !ended() && !(linked_ && !link_); }
    bool isUnscaled() const { return unscaled_; }
    bool isAmbient() const { return ambient_; }
    // The length of one pass.
    double duration() const { return duration_; }
    // Time into the current pass.
    double elapsed() const { return time_; }
    int completedLoops() const { return passesDone_; }

private:
    friend class TweenRunner;

    struct Step {
        double start;
        double duration;
        std::int64_t order;  // ties at equal start times go by this
        TweenPtr tween;      // none for a callback
        std::function<void()> callback;
        bool captured = false;
    };

    bool ended() const { return finished_ || killed_; }
    bool acceptsSteps(const char* operation) const;
    // Run order within a pass: by start time, then by the order the steps were added.
    bool runsBefore(std::uint32_t a, std::uint32_t b) const;
    void addStep(double start, double duration, TweenPtr tween, std::function<void()> callback);
    // Called by the runner once per frame.
    void advance(double dt);
    void run(double dt);
    // Runs the step starts and tween ends due by `limit` (inclusive, or strictly before it).
    void runDue(double limit, bool inclusive);
    void startStep(std::uint32_t index);
    void applyRunning(double time);
    void restartPass();
    void queueAll();
    void release();

    std::vector<Step> steps_;
    std::vector<std::uint32_t> pending_;  // steps not started this pass, in run order, from head_
    std::size_t head_ = 0;
    std::vector<std::uint32_t> running_;  // tweens started and not yet ended this pass
    double duration_ = 0;
    double lastStart_ = 0;
    double time_ = 0;
    std::int64_t nextOrder_ = 0;
    std::int64_t firstOrder_ = 0;
    int loops_ = 1;
    int passesDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool unscaled_ = false;
    bool ambient_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool completing_ = false;
    bool inRun_ = false;
    bool advanced_ = false;
    bool linked_ = false;
    Ref<Object> link_;
    std::function<void()> onComplete_;
    std::uint64_t bornFrame_ = 0;
};

}  // namespace corvane
