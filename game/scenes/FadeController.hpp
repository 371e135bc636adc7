// The only component of the pass-through scene "FadeScene": it shows nothing, waits a second and
// goes on to the scene it was given, for a longer, darker reload of the main scene.
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"

namespace corvane {

class FadeController : public Component {
    CORVANE_COMPONENT(FadeController)
public:
    static constexpr float WAIT_SECONDS = 1;
    static constexpr float FADE_SECONDS = 1;

    // The next destination; each pass through the scene consumes it.
    static void setGoSceneName(const std::string& name);
    static const std::string& goSceneName();

protected:
    void start() override;

private:
    Routine passOn();
};

}  // namespace corvane
