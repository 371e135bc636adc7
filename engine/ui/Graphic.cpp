/*
 * Shares the reflection of the tint and hit-test flag among graphics.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

void Graphic::reflectGraphic(Reflector& r) {
    r.field("color", color_);
    r.field("raycastTarget", raycastTarget);
}

}  // namespace corvane
