/*
 * Gives the skull its saved colour as the world starts and puts its eye light out, leaving the
 * eyes to be lit later.
 */
#include "game/events/GirlWorldDay04_Death.hpp"

#include "engine/core/Reflector.hpp"
#include "game/core/PrefUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(GirlWorldDay04_Death);

void GirlWorldDay04_Death::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("skull", skull);
    r.field("eyeLight", eyeLight);
}

void GirlWorldDay04_Death::startWorld() {
    const std::string saved = PrefUtils::loadItemSaveColor("skull");
    // An empty result means there is no colour to apply, so the picture keeps the one it has.
    if (ItemPicture* picture = skull.get(); picture && !saved.empty()) picture->setColor(saved);
    if (Light* eyes = eyeLight.get()) eyes->setEnabled(false);
}

}  // namespace corvane
