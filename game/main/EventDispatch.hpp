// The main scene's side of the event host: run a scripted event by name with the values of its
// cut. The host lives with the events, which stand on the main scene, so it installs its maker
// here once and the controller makes one over its stage when its scene starts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class EventStage;

class EventDispatch {
public:
    using Maker = std::function<std::unique_ptr<EventDispatch>(EventStage&)>;

    virtual ~EventDispatch() = default;

    // Runs the handler named `eventId` that takes exactly `param.size()` strings. False, after
    // logging why, when there is none or its arguments are not valid: nothing then ran.
    virtual bool fire(std::string_view eventId, const std::vector<std::string>& param) = 0;

    static void install(Maker maker) { slot() = std::move(maker); }
    // None when no host is installed.
    static std::unique_ptr<EventDispatch> make(EventStage& stage) { return slot() ? slot()(stage) : nullptr; }

private:
    static Maker& slot() {
        static Maker maker;
        return maker;
    }
};

}  // namespace corvane
