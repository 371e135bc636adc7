#include "game/events/HandlerSupport.hpp"

#include "engine/ui/Image.hpp"
#include "game/core/GameManager.hpp"
#include "game/main/EffectManager.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/GirlWorld.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane::handler {

GameObject& required(GameObject* go, const std::string& what) {
    if (!go) throw EventError("no " + what);
    return *go;
}

Girl& girlOf(Eventer& e) {
    Girl* girl = e.girlWorld().girl.get();
    if (!girl) throw EventError("the picture world has no girl");
    return *girl;
}

void girlJumpsTo(Eventer& e, const std::string& state) {
    if (GirlWorld* world = e.stage.getGirlWorld())
        if (Girl* girl = world->girl.get()) girl->playAnime(state);
}

GameObject& worldChild(Eventer& e, const std::string& name) {
    return required(e.girlWorld().gameObject().findChild(name), "object " + name + " in the picture world");
}

GameObject& latestItem(Eventer& e, const std::string& id) {
    return required(e.getLatestItem(id), "drawing of " + id + " in this picture battle");
}

GameObject& showOnlyEffect(Eventer& e, const std::string& name) {
    GameObject* effect = TobelUtils::showSimpleSprite(e.stage.effectObject(), name);
    if (!effect) throw EventError("the effect group has no " + name);
    TobelUtils::hideAllChildren(effect);
    return *effect;
}

Image& imageOf(GameObject& go) {
    Image* image = go.getComponent<Image>();
    if (!image) throw EventError(go.name() + " has no image");
    return *image;
}

EffectManager* effectManager(Eventer& e) {
    GameObject* group = e.stage.effectObject();
    return group ? group->getComponentInChildren<EffectManager>(true) : nullptr;
}

Color drawingColour(Eventer& e) { return GameManager::colorConverter(e.stage.getCurrentDrawInfo().itemColorId); }

void colourGirl(Eventer& e, Colouring colouring) {
    Girl& girl = girlOf(e);
    if (colouring == Colouring::Gray)
        girl.applyGirlColorNotClear();
    else
        girl.applyGirlColorClear();
}

}  // namespace corvane::handler
