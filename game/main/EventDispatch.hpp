// The main scene's side of the event host: run a scripted event by name with the values of its
// cut. The host lives with the events, which stand on the main scene, so it installs its maker
// here (InstalledMaker<EventDispatch>) and the controller makes one when its scene starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/main/InstalledMaker.hpp"

namespace corvane {

class MainController;

class EventDispatch {
public:
    virtual ~EventDispatch() = default;

    // Runs the handler named `eventId` that takes exactly `param.size()` strings. False, after
    // logging why, when there is none or its arguments are not valid: nothing then ran.
    virtual bool fire(std::string_view eventId, const std::vector<std::string>& param) = 0;
};

}  // namespace corvane
