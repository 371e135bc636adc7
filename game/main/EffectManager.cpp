// The soul-damage flash.
#include "game/main/EffectManager.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

// Builds the soul-damage flash out of steps appended to a sequence the caller owns, so nothing
// shows until that sequence plays. The overlay starts inactive; showing switches it on and fades
// it in, hiding reverses both.
CORVANE_REGISTER_COMPONENT(EffectManager);

void EffectManager::reflect(Reflector& r) {
    r.field("soulDamage", soulDamage);
    r.field("birdcages", birdcages);
}

void EffectManager::start() {
    TobelUtils::raycastTargetSet(&gameObject(), false);
    if (soulDamage) soulDamage->gameObject().setActive(false);
}

void EffectManager::showSoulDamage(Sequence& seq) {
    Image* overlay = soulDamage.get();
    if (!overlay) return;
    // The step runs later than this call, so it holds a Ref and tests it again in case the overlay
    // has gone by then.
    seq.appendCallback([image = Ref<Image>(overlay)] {
        if (image) image->gameObject().setActive(true);
    });
    seq.append(tween::fade(*overlay, 1, 0.1));
}

void EffectManager::hideSoulDamage(Sequence& seq) {
    Image* overlay = soulDamage.get();
    if (!overlay) return;
    seq.append(tween::fade(*overlay, 0, 0.5));
    // Switching off comes after the fade, since an inactive overlay would hide the fade-out.
    seq.appendCallback([image = Ref<Image>(overlay)] {
        if (image) image->gameObject().setActive(false);
    });
}

void EffectManager::showBirdcage(Sequence&) {}

}  // namespace corvane
