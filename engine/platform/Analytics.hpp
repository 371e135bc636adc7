// The analytics service. The game reports one event: the standard log-in at the title screen.
#pragma once

namespace corvane {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logLogin() = 0;
};

}  // namespace corvane
