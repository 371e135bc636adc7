// Room event rows, visibility set-up and the soul's colour.
#include "game/main/RoomObjectManager.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/render/LightTweens.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/core/TableLoader.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(RoomObjectManager);

void RoomObjectManager::reflect(Reflector& r) {
    r.field("AtrieGirl", AtrieGirl);
    r.field("AtrieGirlLight", AtrieGirlLight);
    r.field("AtriePlayerLight", AtriePlayerLight);
    r.field("playerSoul", playerSoul);
    r.field("GeustRoomWindow", GeustRoomWindow);
    r.field("DoorAtrieToGuest", DoorAtrieToGuest);
    r.field("DoorGuestToAtrie", DoorGuestToAtrie);
    r.field("DoorAtireToRich", DoorAtireToRich);
    r.field("DoorRichToAtrie", DoorRichToAtrie);
    r.field("DoorAtireToDining", DoorAtireToDining);
    r.field("DoorDiningToAtrie", DoorDiningToAtrie);
    r.field("DoorAtireToSiter", DoorAtireToSiter);
    r.field("DoorSisterToAtrie", DoorSisterToAtrie);
    r.field("RichRoom", RichRoom);
    r.field("MaterialDeffuse", MaterialDeffuse);
}

// The order matters: setupEvent hands each object its rows out of listEvent, so the table has to
// be loaded first.
void RoomObjectManager::start() {
    applyMaterialDefuse(&gameObject());
    listEvent = loadEventEntity();
    setupEvent(&gameObject());
}

std::vector<EventEntity> RoomObjectManager::loadEventEntity() {
    const std::string path =
        GameDefine::PATH_SCENARIO + ScenarioLayout::eventTable(PrefUtils::loadDay(), PrefUtils::loadRound());
    // A table that cannot be loaded gives no day rows; the objects can then still get common rows.
    return loadTable<EventEntity>(path).value_or(std::vector<EventEntity>{});
}

// Walks everything below t but leaves t itself alone. The tag exempts only the object that carries
// it; its children are still visited and changed.
void RoomObjectManager::applyMaterialDefuse(GameObject* t) {
    if (!t) return;
    for (GameObject* child : t->children()) {
        if (SpriteRenderer* sprite = child->getComponent<SpriteRenderer>();
            sprite && !child->compareTag(TAG_DEFFUSE_OFF)) {
            sprite->material = MaterialDeffuse;
            child->setLayer(LAYER_ROOM);
        }
        applyMaterialDefuse(child);
    }
}

void RoomObjectManager::setupEvent(GameObject* t) {
    if (!t) return;
    for (GameObject* child : t->children()) {
        RoomEvent* roomEvent = child->getComponent<RoomEvent>();
        // Only objects without a RoomEvent are searched further, so a room event nested under
        // another gets no rows and no visibility here.
        if (!roomEvent) {
            setupEvent(child);
            continue;
        }
        addRoomEvent(*roomEvent);
        bool active = false;
        // First pass: the object shows by default if any of its rows fits the current scenario,
        // whether or not the items are held. With no fitting row it is hidden.
        for (const EventEntity& e : roomEvent->eventList) active = active || check(e, *roomEvent);
        for (const EventEntity& e : roomEvent->eventList) {
            // Second pass: the first fitting row whose items are all held decides. Say row A needs
            // a missing item and row B needs none and has display false: A is skipped and B hides
            // the object. Without B, the default from the first pass would keep it shown.
            if (check(e, *roomEvent) && checkItemHave(e)) {
                active = e.display;
                break;
            }
        }
        child->setActive(active);
    }
}

void RoomObjectManager::addRoomEvent(RoomEvent& roomEvent) {
    std::vector<EventEntity> list;
    // Day rows go in before the common ones, and since setupEvent takes the first row that
    // qualifies, they win over common rows for the same object.
    for (const EventEntity& e : listEvent)
        if (e.eventId == roomEvent.eventId) list.push_back(e);
    const int round = PrefUtils::loadRound();
    // A round of -1 admits the row in every round; any other value must equal the saved round.
    for (const EventEntity& e : GameManager::listCommonEvent)
        if (e.eventId == roomEvent.eventId && (e.round == -1 || e.round == round)) list.push_back(e);
    roomEvent.setEventList(std::move(list));
}

bool RoomObjectManager::check(const EventEntity& entity, const RoomEvent&) const {
    // A row without a step fits at any time, even before a scenario is chosen; a row with a step
    // needs a current scenario with that id.
    if (entity.eventStep.empty()) return true;
    const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    return scenario && entity.eventStep == scenario->scenarioId;
}

// All the listed items must be held, so an empty list passes.
bool RoomObjectManager::checkItemHave(const EventEntity& entity) {
    for (const std::string& item : entity.refItemList)
        if (!PrefUtils::loadItemHave(item)) return false;
    return true;
}

void RoomObjectManager::showRoomEvent(const std::string& eventId) { showRoomEvent(&gameObject(), eventId, true); }
void RoomObjectManager::hideRoomEvent(const std::string& eventId) { showRoomEvent(&gameObject(), eventId, false); }

// Goes through the whole tree, also below objects that match, so every object sharing the event id
// is switched. Unlike setupEvent it ignores the rows and sets the state directly.
void RoomObjectManager::showRoomEvent(GameObject* t, const std::string& eventId, bool show) {
    if (!t) return;
    for (GameObject* child : t->children()) {
        if (const RoomEvent* roomEvent = child->getComponent<RoomEvent>(); roomEvent && roomEvent->eventId == eventId)
            child->setActive(show);
        showRoomEvent(child, eventId, show);
    }
}

void RoomObjectManager::showSoulColor(const Color& color) {
    GameObject* soul = playerSoul.get();
    if (!soul) return;
    Light* light = soul->getComponent<Light>();
    SpriteRenderer* sprite = soul->getComponentInChildren<SpriteRenderer>(true);
    auto seq = Sequence::create(&world());
    if (light) {
        // The intensity jumps to 3 at once while the colour fades over 0.5. Both fades are
        // inserted at time 0 so that light and sprite change together.
        light->intensity = 3;
        seq->insert(0, tween::color(*light, color, 0.5));
    }
    if (sprite) seq->insert(0, tween::color(*sprite, color, 0.5));
}

}  // namespace corvane
