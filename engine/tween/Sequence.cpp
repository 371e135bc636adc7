/*
 * Plays a timeline by merging two streams, steps waiting to start and tweens waiting to end, up to
 * the current time. advance() hands a frame's time to run(), which splits it into passes; runDue()
 * carries out starts and ends in order, and applyRunning() then moves the tweens still in
 * progress. Steps keep their place in steps_, because pending_ and running_ hold indices into it.
 * Callbacks may call back into the sequence, so during a run kill() and complete() only set flags,
 * which the loops check.
 */
#include "engine/tween/Sequence.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/tween/TweenRunner.hpp"

namespace corvane {
namespace {
// Fixed-clock sums of 1/60 land a hair off round figures; 30 frames must reach 0.5 s exactly.
constexpr double kTimeEpsilon = 1e-7;
// Stands for "no such step": it loses each comparison for the earliest time and is never due.
constexpr double kNever = std::numeric_limits<double>::infinity();
}  // namespace

SequenceRef Sequence::create(World* world) {
    auto sequence = std::make_shared<Sequence>(Token{});
    if (!world) world = World::current();
    if (!world) {
        Log::error("Sequence::create: there is no world to run the sequence; it will never advance");
        return sequence;
    }
    sequence->bornFrame_ = world->time().frameCount;
    world->subsystem<TweenRunner>().add(sequence);
    return sequence;
}

// --- steps ---

bool Sequence::runsBefore(std::uint32_t a, std::uint32_t b) const {
    const Step &x = steps_[a], &y = steps_[b];
    return x.start < y.start || (x.start == y.start && x.order < y.order);
}

bool Sequence::acceptsSteps(const char* operation) const {
    if (!ended()) return true;
    Log::warning("Sequence::{}: the sequence has ended; the step is ignored", operation);
    return false;
}

void Sequence::addStep(double start, double duration, TweenPtr tween, std::function<void()> callback) {
    auto index = static_cast<std::uint32_t>(steps_.size());
    steps_.push_back({start, duration, nextOrder_++, std::move(tween), std::move(callback)});
    // The maximum matters for join() and insert(): a 1 s tween joined to a 3 s one leaves the pass
    // at 3 s.
    duration_ = std::max(duration_, start + duration);
    lastStart_ = start;
    // Only the part from head_ on is searched, as earlier entries have already started. A step
    // inserted at a time already passed therefore lands at the front of what is left and runs at
    // the next chance.
    auto later = std::upper_bound(pending_.begin() + static_cast<std::ptrdiff_t>(head_), pending_.end(), index,
                                  [this](std::uint32_t a, std::uint32_t b) { return runsBefore(a, b); });
    pending_.insert(later, index);
}

Sequence& Sequence::append(TweenPtr tween) {
    if (tween && acceptsSteps("append")) {
        // Read before the call, since the move empties `tween` and the order in which arguments
        // are evaluated is not fixed.
        double d = tween->duration();
        addStep(duration_, d, std::move(tween), nullptr);
    }
    return *this;
}

Sequence& Sequence::join(TweenPtr tween) {
    if (tween && acceptsSteps("join")) {
        double d = tween->duration();
        addStep(lastStart_, d, std::move(tween), nullptr);
    }
    return *this;
}

Sequence& Sequence::insert(double at, TweenPtr tween) {
    if (tween && acceptsSteps("insert")) {
        double d = tween->duration();
        addStep(std::max(0.0, at), d, std::move(tween), nullptr);
    }
    return *this;
}

Sequence& Sequence::prepend(TweenPtr tween) {
    if (!tween || !acceptsSteps("prepend")) return *this;
    if (advanced_) {
        Log::warning("Sequence::prepend: the sequence has already started; the step is ignored");
        return *this;
    }
    double d = tween->duration();
    // Shifting every step by the same amount keeps their relative order, so pending_ needs no new
    // sort.
    for (Step& s : steps_) s.start += d;
    duration_ += d;
    lastStart_ = 0;
    auto index = static_cast<std::uint32_t>(steps_.size());
    // Prepended steps count down from -1 while added ones count up from 0. When a zero-length
    // prepend ties with another step at time 0, the one prepended last still runs first.
    steps_.push_back({0.0, d, --firstOrder_, std::move(tween), nullptr});
    pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(head_), index);
    return *this;
}

Sequence& Sequence::appendInterval(double seconds) {
    if (acceptsSteps("appendInterval")) {
        // The interval counts as the last step, so a join() after it starts with it: after 2 s of
        // steps, a 1 s interval sets lastStart_ to 2 and duration_ to 3.
        lastStart_ = duration_;
        duration_ += std::max(0.0, seconds);
    }
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (callback && acceptsSteps("appendCallback")) addStep(duration_, 0, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::insertCallback(double at, std::function<void()> callback) {
    if (callback && acceptsSteps("insertCallback")) addStep(std::max(0.0, at), 0, nullptr, std::move(callback));
    return *this;
}

// --- settings ---

Sequence& Sequence::setLoops(int loops, LoopType type) {
    // Zero becomes one pass, and any negative count becomes -1.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Sequence& Sequence::setRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Sequence& Sequence::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Sequence& Sequence::setAmbient(bool ambient) {
    ambient_ = ambient;
    return *this;
}

Sequence& Sequence::linkTo(Object* owner) {
    // Kept apart from link_ so that an owner that has died can be told from no owner at all.
    // Passing null removes the link.
    linked_ = owner != nullptr;
    link_ = owner;
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

// --- control ---

void Sequence::kill() {
    if (killed_) return;
    killed_ = true;
    // Mid-run the steps are still being walked; run() lets go of them when it returns.
    if (!inRun_) release();
}

void Sequence::complete() {
    if (ended()) return;
    // During a run the flag is enough, as the loop in run() picks it up; otherwise a run with no
    // time is started to act on it.
    completing_ = true;
    if (!inRun_) run(0);
}

// Must not be called while run() is walking the steps, since it destroys the tweens and the index
// lists in use.
void Sequence::release() {
    steps_.clear();
    pending_.clear();
    running_.clear();
    head_ = 0;
    onComplete_ = nullptr;
}

// --- running ---

void Sequence::advance(double dt) {
    if (ended()) return;
    // Checked before the pause, so a paused sequence still ends with its owner.
    if (linked_ && !link_) {
        kill();
        return;
    }
    if (paused_) return;
    advanced_ = true;
    run(dt);
}

// One call can cover several passes. With an endless 0.4 s pass at 0.2 s, a dt of 0.5 finishes the
// pass with 0.3 s left over, and the next turn of the loop takes the new pass to 0.3 s.
void Sequence::run(double dt) {
    inRun_ = true;
    double remaining = std::max(0.0, dt);
    while (!ended()) {
        double passLeft = duration_ - time_;
        if (!completing_ && remaining < passLeft - kTimeEpsilon) {
            time_ += remaining;
            runDue(time_, true);
            if (completing_) continue;  // a callback asked to complete: finish the pass now
            if (!killed_) applyRunning(time_);
            break;
        }
        // This pass ends in this frame.
        double leftover = completing_ ? 0.0 : std::max(0.0, remaining - passLeft);
        time_ = duration_;
        // Work before the end time runs first, so a callback there can still call complete() or
        // setLoops() and have it count when `last` is worked out.
        runDue(duration_, false);
        if (killed_) break;
        bool last = completing_ || (loops_ >= 0 && passesDone_ + 1 >= loops_);
        // The end-time callbacks already see the sequence as finished.
        if (last) finished_ = true;
        runDue(duration_, true);
        if (killed_) break;
        ++passesDone_;
        // completing_ is tested again because an end-time callback of an earlier pass may have
        // called complete().
        if (last || completing_) {
            finished_ = true;
            // The copy stays valid even if the callback sets a new onComplete().
            if (auto done = onComplete_) done();
            break;
        }
        restartPass();
        remaining = leftover;
        if (duration_ <= kTimeEpsilon) break;  // an empty endless loop makes one pass per frame
    }
    inRun_ = false;
    // Does the release that kill() put off during the run.
    if (ended()) release();
}

void Sequence::runDue(double limit, bool inclusive) {
    auto due = [&](double t) { return inclusive ? t <= limit + kTimeEpsilon : t < limit - kTimeEpsilon; };
    while (!killed_) {
        std::size_t endSlot = running_.size();
        double endTime = kNever;
        // The strict comparison means that, of tweens ending at the same time, the one started
        // first finishes first.
        for (std::size_t k = 0; k < running_.size(); ++k) {
            const Step& s = steps_[running_[k]];
            if (s.start + s.duration < endTime) {
                endTime = s.start + s.duration;
                endSlot = k;
            }
        }
        double startTime = head_ < pending_.size() ? steps_[pending_[head_]].start : kNever;
        // Tweens that end at a time finish before the steps that start then.
        if (endSlot < running_.size() && endTime <= startTime + kTimeEpsilon) {
            if (!due(endTime)) return;
            std::uint32_t index = running_[endSlot];
            // Removed before the final seek, so applyRunning() does not move a finished tween
            // again.
            running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(endSlot));
            steps_[index].tween->seek(1.0);
            continue;
        }
        if (head_ >= pending_.size() || !due(startTime)) return;
        // head_ moves on before the step starts, so steps added by its callback are queued after
        // it.
        startStep(pending_[head_++]);
    }
}

void Sequence::startStep(std::uint32_t index) {
    Step& step = steps_[index];
    if (!step.tween) {
        // A copy: the callback may add steps (moving the vector) or kill the sequence.
        auto callback = step.callback;
        callback();
        return;
    }
    Tween& tween = *step.tween;
    // Restart keeps the first pass's start values; Incremental captures on each pass, so a
    // relative move of 2 from 0 ends at 2, then at 4.
    if (!step.captured || loopType_ == LoopType::Incremental) {
        step.captured = true;
        tween.begin(relative_ || tween.isRelative());
    }
    // A tween with no length lands at once and never enters running_, where applyRunning() would
    // divide by its duration.
    if (tween.duration() <= kTimeEpsilon)
        tween.seek(1.0);
    else
        running_.push_back(index);
}

void Sequence::applyRunning(double time) {
    for (std::size_t k = 0; k < running_.size() && !killed_; ++k) {
        const Step& s = steps_[running_[k]];
        s.tween->seek((time - s.start) / s.duration);
    }
}

void Sequence::queueAll() {
    pending_.resize(steps_.size());
    std::iota(pending_.begin(), pending_.end(), 0u);
    // No two steps share an order number, so the result is the same on every pass.
    std::sort(pending_.begin(), pending_.end(), [this](std::uint32_t a, std::uint32_t b) { return runsBefore(a, b); });
    head_ = 0;
}

void Sequence::restartPass() {
    time_ = 0;
    running_.clear();
    // The queue must be rebuilt first, as the rewind below walks it backwards. For moves from 0 to
    // 5 and then 5 to 8, the rewind sets 5, then 0.
    queueAll();
    if (loopType_ != LoopType::Restart) return;
    // Back to the captured start values, latest step first, so the earliest step's start wins.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (steps_[*it].tween && steps_[*it].captured) steps_[*it].tween->seek(0.0);
}

}  // namespace corvane
