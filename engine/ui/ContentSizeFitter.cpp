/*
 * Resizes its element to its preferred size along the chosen axes during the arrange step, when
 * that axis has already been measured.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::reflect(Reflector& r) {
    r.field("fitWidth", fitWidth);
    r.field("fitHeight", fitHeight);
}

void ContentSizeFitter::arrangeLayout(Axis axis) {
    if (!(axis == Axis::X ? fitWidth : fitHeight)) return;
    // Without an enabled layout source the preferred size is the current one, so the size stays as
    // it is.
    if (auto* rt = gameObject().getComponent<RectTransform>())
        rt->setSizeWithCurrentAnchors(axis, preferredSizeOf(gameObject(), axis));
}

}  // namespace corvane
