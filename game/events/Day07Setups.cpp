// The set-ups of day 7: the dead picture with the girls far off (and the shell in hand for the
// drawing), the girl turned black in the finish world, and the same world once the shell's colour
// is back.
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/events/GirlWorldDay07_Finish.hpp"
#include "game/events/HandlerSupport.hpp"
#include "game/main/EventStage.hpp"

namespace corvane {

namespace {

using handler::colourGirl;
using handler::Colouring;

constexpr const char* DEAD_WORLD_ID = "GirlWorld07_dead";
constexpr const char* FINISH_WORLD_ID = "GirlWorld07_finish";
// Low before the girl, looking up at her: from below the easel's centre a downward tilt would show
// the floor in this atelier, so the view tilts up.
const glm::vec3 FINISH_CAMERA_POSITION{0, -3.5f, -18};
const glm::vec3 FINISH_CAMERA_ROTATION{-8, 0, 0};

GirlWorldDay07_Finish& loadFinishWorld(Eventer& e) {
    auto* world = dynamic_cast<GirlWorldDay07_Finish*>(e.initCommon(FINISH_WORLD_ID));
    if (!world) throw EventError("GirlWorld07_finish is not the finish world");
    return *world;
}

void day07(EventTable& t) {
    t.add("initDay07", [](Eventer& e) {
        GameManager::deleteAllItem();
        e.initCommon(DEAD_WORLD_ID, true, GameDefine::cameraPositionDown);
        colourGirl(e, Colouring::Gray);
    });
    t.add("initDay07_menu", [](Eventer& e) {
        e.initCommon(DEAD_WORLD_ID);
        colourGirl(e, Colouring::Gray);
        PrefUtils::saveItemHave("shell07", true);
    });
    t.add("initDay07_finish", [](Eventer& e) {
        loadFinishWorld(e).applyBlackGirl();
        Transform& camera = e.camera();
        camera.setPosition(FINISH_CAMERA_POSITION);
        camera.setEulerAngles(FINISH_CAMERA_ROTATION);
    });
    t.add("initDay07_last", [](Eventer& e) {
        GirlWorldDay07_Finish& world = loadFinishWorld(e);
        world.applyBlackGirl();
        world.showShellColorSoon();
    });
}

const EventRows day07SetupRows(day07);

}  // namespace

}  // namespace corvane
