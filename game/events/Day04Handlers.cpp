// Day 4, round 1: the stage game behind its curtain and hourglass, the camera turning from the
// picture to the stage, the player's soul during the game, the lamp of the search, the study's
// door, and the death world's stare.
#include "engine/core/World.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay04.hpp"
#include "game/events/GirlWorldDay04_Death.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

using handler::girlJumpsTo;
using handler::required;
using handler::restBreak;
using step::jumpInPlace;
using step::linear;
using step::moveTo;
using step::rotateBy;
using step::rotateTo;

// The name under which the sprite is shown and hidden; both handlers must use the same one.
constexpr const char* SOUL = "Soul";
constexpr float SOUL_SHIFT_X = -1.8f;

// The stage handlers below need this class of world and throw in any other. The death handler does
// its own, forgiving check.
GirlWorldDay04& day04World(Eventer& e) {
    auto* world = dynamic_cast<GirlWorldDay04*>(&e.girlWorld());
    if (!world) throw EventError("the current picture world is not the day-4 stage");
    return *world;
}

Light& spotLight(Eventer& e) {
    Light* light = e.stage.cameraSpotLight();
    if (!light) throw EventError("the camera has no spot light");
    return *light;
}

void stageGame(EventTable& t) {
    // The stage id comes with the event: the set-up initDay04_result, for one, fires it with
    // "Stage01".
    t.add("girlWorld04_initStage",
          [](Eventer& e, const std::string& stageId) { day04World(e).changeStage(stageId, ""); });
    t.add("girlWorld04_showClock", [](Eventer& e) {
        GirlWorldDay04& world = day04World(e);
        GameObject& clock = required(world.clock.get(), "hourglass in the stage world");
        // The hourglass is switched on before it moves, so its one-second glide to the position
        // kept by the world is seen.
        clock.setActive(true);
        e.seq().then(tween::localMove(clock.transform(), world.clockPosition, 1)).resume();
    });
    t.add("girlWorld04_changeStage", [](Eventer& e) {
        GirlWorldDay04& world = day04World(e);
        // The drawing of this turn goes before the stage is changed. A turn without a drawing is
        // fine and skips this step.
        if (GameObject* drawn = e.getCurrentItem()) e.stage.world().destroy(drawn);
        const std::string hidden = world.changeStageRandom();
        // The string returned by the random change goes to both the scenario and the game manager,
        // so the two agree on the picture's state. The clock is then reset before it starts, so
        // the new stage gets its full time.
        ScenarioDirector::setCurrentPictureInfoState(hidden);
        GameManager::initPictureStateTmp = hidden;
        world.resetTime();
        world.startTime();
    });
    // Only an item the stage holds answers; any other drawing lets the story go straight on.
    t.add("girlWorld04_vanitasShake", [](Eventer& e) {
        // The item is null when the turn has no item record; that ends in the same early return as
        // an item the stage does not hold.
        const ItemEntity* item = e.stage.getCurrentDrawInfo().itemEntity;
        GameObject* shown = item ? day04World(e).getCurrentStageItemObject(item->id) : nullptr;
        if (!shown) return;
        e.seq().then(jumpInPlace(shown->transform(), 1, 3, 1)).resume();
    });
    t.add("girlWorld04_timeout", [](Eventer& e) {
        Steps s = e.seq();
        // The rest break is given this sequence, so the resume has to be added after it.
        restBreak(e, s);
        s.resume();
    });
}

void views(EventTable& t) {
    // The stage lies at 180 degrees and the picture at 0. Both turns are absolute, so either may
    // be repeated.
    t.add("girlWorld04_turnStep", [](Eventer& e) { e.seq().then(rotateTo(e.camera(), {0, 180, 0}, 1)).resume(); });
    t.add("girlWorld04_turnPicture", [](Eventer& e) { e.seq().then(rotateTo(e.camera(), {0, 0, 0}, 1)).resume(); });
    // This tilt is relative, and girlWorld04_moveDownPicture undoes it with the opposite 20
    // degrees. The two must come in pairs: two moves up from level would leave the camera at -40.
    t.add("girlWorld04_moveUpPicture", [](Eventer& e) {
        e.seq().then(rotateBy(e.camera(), {-20, 0, 0}, 1.5)).resume();
    });
    t.add("girlWorld04_moveDownPicture", [](Eventer& e) {
        e.seq().then(rotateBy(e.camera(), {20, 0, 0}, 1.5)).resume();
    });
    t.add("girlWorld04_lampOn", [](Eventer& e) { spotLight(e).gameObject().setActive(true); });
    // Only the brightness changes; a lamp that is off stays off until girlWorld04_lampOn.
    t.add("girlWorld04_lampWeak", [](Eventer& e) { spotLight(e).intensity = 1; });
}

void soul(EventTable& t) {
    t.add("girlWorld04_showLife", [](Eventer& e) {
        GameObject& soul = required(e.roomObjectManager().playerSoul.get(), "player soul");
        Transform& x = soul.transform();
        // The shift is added to the present position, so it counts each time the event runs: two
        // runs would move the soul by 3.6. It is made before showLife is fired.
        x.setLocalPosition(x.localPosition() + glm::vec3{SOUL_SHIFT_X, 0, 0});
        e.fire("showLife", {});
    });
    t.add("girlWorld04_appearSoul", [](Eventer& e) { TobelUtils::showSimpleSprite(&e.roomObjects(), SOUL); });
    t.add("girlWorld04_hideSoul", [](Eventer& e) { TobelUtils::hideSimpleSprite(&e.roomObjects(), SOUL); });
}

void death(EventTable& t) {
    t.add("girlWorld04_deadend", [](Eventer& e) {
        handler::welcomeIntoTheDark(e,
                                    [&e] {
                                        // The world is looked up when the callback runs. If it is
                                        // not the death world, or has no eye light, the eyes are
                                        // left alone and the scene still plays.
                                        if (auto* world = dynamic_cast<GirlWorldDay04_Death*>(e.stage.getGirlWorld()))
                                            if (Light* eyes = world->eyeLight.get()) eyes->setEnabled(true);
                                    },
                                    {0, -0.1f, -1.7f});
    });
}

void study(EventTable& t) {
    // Ends at the study's door; the player's tap opens it.
    t.add("girlWorld04_tapRichDoorFirst", [](Eventer& e) {
        // The camera glides for 0.5 s, while the room mode below changes at once, without waiting
        // for it.
        e.seq().then(moveTo(e.camera(), GameDefine::cameraRichRoom, 0.5, linear));
        e.stage.setRoomMode("rich", "door");
    });
    t.add("girlWorld04_moveRichRoom", [](Eventer& e) {
        RoomObjectManager& rooms = e.roomObjectManager();
        // The door being left comes first and the door arrived at second; girlWorld04_moveAtrie
        // passes the same pair the other way round.
        e.moveDoorToDoor("rich", "door", rooms.DoorAtireToRich.get(), rooms.DoorRichToAtrie.get());
    });
    t.add("girlWorld04_moveAtrie", [](Eventer& e) {
        RoomObjectManager& rooms = e.roomObjectManager();
        e.moveDoorToDoor("atrie", "rich", rooms.DoorRichToAtrie.get(), rooms.DoorAtireToRich.get());
    });
}

// Each object registers one group of handlers at static initialisation; a group without such a
// line would not reach the table.
const EventRows stageGameRows(stageGame);
const EventRows viewRows(views);
const EventRows soulRows(soul);
const EventRows deathRows(death);
const EventRows studyRows(study);

}  // namespace

}  // namespace corvane
