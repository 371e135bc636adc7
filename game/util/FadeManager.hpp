// The scene fader: every scene change fades to a colour, replaces the scene and fades back. One
// instance lives on the persistent manager object; a scene's own copy removes itself.
#pragma once

#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "game/util/SingletonComponent.hpp"

namespace corvane {

class FadeManager : public SingletonComponent<FadeManager> {
    CORVANE_COMPONENT(FadeManager)
public:
    // Starts the transition and returns at once. A second call runs a second transition alongside.
    void LoadScene(std::string scene, float interval);
    // The transition itself, as a routine of the fader.
    Routine TransScene(std::string scene, float interval);

    void reflect(Reflector& r) override;

    bool DebugMode = false;
    float fadeAlpha = 0;
    bool isFading = false;
    Color fadeColor = Color::black();

protected:
    void awake() override;
    void lateUpdate(float dt) override;
    void onDisable() override;
};

}  // namespace corvane
