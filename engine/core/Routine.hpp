// Routines: C++20 coroutines stepped once per frame by the world, owned by a component.
//
//   Routine FadeManager::transScene(std::string scene, float interval) {
//       for (double t = 0; t <= interval; t += co_await nextFrame()) { ... }
//       co_await seconds(0.5);
//       co_await until([this] { return ready; });
//   }
//
// A routine's parameters are copied into its frame; do not capture references to temporaries.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace corvane {

using RoutineId = std::uint64_t;

class Routine {
public:
    enum class Wait { None, Frame, Seconds, Until };

    struct promise_type {
        Wait wait = Wait::None;
        double remaining = 0;
        bool unscaled = false;
        std::function<bool()> condition;
        double lastDelta = 0;          // the scaled frame duration handed back by `co_await nextFrame()`
        double lastUnscaledDelta = 0;  // the same, unscaled

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs up to the next wait.
    void resume() {
        if (!done()) handle_.resume();
    }
    // Advances the current wait by one frame of `scaledDt`/`unscaledDt`, resuming when it is over.
    void step(double scaledDt, double unscaledDt);

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Resumes on the next frame; evaluates to that frame's duration (scaled, or unscaled).
struct NextFrame {
    bool unscaled = false;
    Routine::promise_type* promise = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        promise = &h.promise();
        promise->wait = Routine::Wait::Frame;
    }
    double await_resume() const noexcept {
        if (!promise) return 0;
        return unscaled ? promise->lastUnscaledDelta : promise->lastDelta;
    }
};
inline NextFrame nextFrame() { return {false}; }
inline NextFrame nextUnscaledFrame() { return {true}; }

// Resumes in the first frame by which `duration` seconds have passed since the wait began.
struct WaitSeconds {
    double duration;
    bool unscaled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Seconds;
        p.remaining = duration;
        p.unscaled = unscaled;
    }
    void await_resume() const noexcept {}
};
inline WaitSeconds seconds(double s) { return {s, false}; }
inline WaitSeconds unscaledSeconds(double s) { return {s, true}; }

// Resumes in the first later frame in which `condition` holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Until;
        p.condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};
inline WaitUntil until(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace corvane
