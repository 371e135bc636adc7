/*
 * Builds a tween that reads and writes the light's intensity through a captured pointer, with the
 * light as its owner.
 */
#include "engine/render/LightTweens.hpp"

#include "engine/tween/Tweens.hpp"

namespace corvane::tween {

TweenPtr lightIntensity(Light& light, float to, double duration, Ease ease) {
    Light* l = &light;
    return value(
        Ref<Object>(l), [l] { return l->intensity; }, [l](float v) { l->intensity = v; }, to, duration, ease);
}

}  // namespace corvane::tween
