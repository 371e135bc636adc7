// A numeric life gauge: the life as a number, a body scaled by the life fraction that flashes red
// for each point taken and blue for each point given by its own animations, and a front image that
// pulses for ever.
#pragma once

#include <random>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/util/CountTimer.hpp"

namespace corvane {

class LifeCounter : public Component {
    CORVANE_COMPONENT(LifeCounter)
public:
    Ref<Image> backImage;
    Ref<Image> foreImage;
    Ref<Text> lifeText;
    CountTimer ctSubAnime{0.01f};
    int subPoint = 0;
    CountTimer ctAddAnime{0.01f};
    int addPoint = 0;
    Color colorBack = Color::white();

    void reflect(Reflector& r) override;

    void updateLife();
    // Takes `sub` points one at a time, spread over `time` seconds.
    void subLifeAnime(int sub, float time);
    // Gives `add` points one at a time, spread over one second.
    void addLife(int add);

protected:
    void start() override;
    void update(float dt) override;

private:
    float between(float low, float high);

    std::minstd_rand random_;
};

}  // namespace corvane
