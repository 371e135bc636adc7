/*
 * Registers a world with three reflected hit areas and finds the one for an item id; an unknown id
 * or an unbound area gives null, so callers have to check.
 */
#include "game/events/GirlWorldDay03_Cat.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay03_Cat);

void GirlWorldDay03_Cat::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("hitCat01", hitCat01);
    r.field("hitCat02", hitCat02);
    r.field("hitCat03", hitCat03);
}

GameObject* GirlWorldDay03_Cat::getCatPosition(const std::string& itemId) const {
    if (itemId == "cat01") return hitCat01.get();
    if (itemId == "cat02") return hitCat02.get();
    if (itemId == "cat03") return hitCat03.get();
    return nullptr;
}

}  // namespace corvane
