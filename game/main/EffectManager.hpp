// The main scene's full-screen effect layer: the soul-damage overlay that events flash inside their
// own sequences, and the birdcage images the day-3 events animate. The layer never takes taps.
#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Image.hpp"

namespace corvane {

class EffectManager : public Component {
    CORVANE_COMPONENT(EffectManager)
public:
    Ref<Image> soulDamage;
    std::vector<Ref<Image>> birdcages;

    void reflect(Reflector& r) override;

    // Steps appended to the caller's sequence: the overlay on, then its alpha to 1 over 0.1 s.
    void showSoulDamage(Sequence& seq);
    // Its alpha to 0 over 0.5 s, then the overlay off.
    void hideSoulDamage(Sequence& seq);
    // Appends nothing: the birdcage events animate `birdcages` themselves.
    void showBirdcage(Sequence& seq);

protected:
    void start() override;
};

}  // namespace corvane
