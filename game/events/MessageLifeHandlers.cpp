// Shared handlers: the message panel's look and pace, life and the hearts, and the player's soul
// (the room objects' child "PlayerSoul").
#include "game/audio/AudioDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

using step::scaleTo;

constexpr const char* PLAYER_SOUL = "PlayerSoul";

// Looks the child up afresh on each call and throws when it is missing, so the handlers below can
// work on the reference without a check.
GameObject& playerSoul(Eventer& e) {
    GameObject* soul = e.roomObjects().findChild(PLAYER_SOUL);
    if (!soul) throw EventError("the room objects have no PlayerSoul");
    return *soul;
}

void messages(EventTable& t) {
    t.add("clearMsgPanel", [](Eventer& e) { e.msgPanel().vanish(true); });
    t.add("unclearMsgPanel", [](Eventer& e) { e.msgPanel().vanish(false); });
    t.addNumber("setMsgPanelDuration", [](Eventer& e, float seconds) { e.msgPanel().setTextDuration(seconds); });
}

void life(EventTable& t) {
    // The life value changes before the repaint, which is passed no number and so depends on the
    // new value being in place. addLife and setLife keep the same order.
    t.addWhole("addDamage", [](Eventer& e, int damage) {
        GameManager::addDamage(damage);
        e.stage.repaintLifeWithDamage();
    });
    t.addWhole("addLife", [](Eventer& e, int life) {
        GameManager::addLife(life);
        e.stage.repaintLifeWithCure();
        e.playSE(AudioDefine::SE_CURE_LIFE);
    });
    t.addWhole("setLife", [](Eventer& e, int life) {
        GameManager::setLife(life);
        e.stage.repaintLife();
    });
    t.addWhole("setLifeWithDamage", [](Eventer&, int) {});
    t.add("addWinCnt", [](Eventer&) { ScenarioDirector::addCurrentPictureInfoWinCnt(1); });
    t.add("showLifeList", [](Eventer& e) { e.stage.showLifeList(); });
}

void soul(EventTable& t) {
    t.add("showLife", [](Eventer& e) {
        // Inside this lambda the local hides the registering function of the same name.
        GameObject& soul = playerSoul(e);
        soul.setActive(true);
        e.playSE(AudioDefine::SE_SOULAPPEAR);
        // Scale zero is the starting point of the growth to full size over half a second. The
        // tween runs on a free sequence, which cannot resume the story, so the chain has no
        // resume().
        soul.transform().setLocalScale({0, 0, 0});
        e.freeSeq().then(scaleTo(soul.transform(), 1, 0.5));
    });
    t.add("onOffLife", [](Eventer& e) {
        GameObject& soul = playerSoul(e);
        // The light is optional: a soul without one still goes through the pulses.
        if (Light* light = soul.getComponent<Light>()) light->intensity = 0;
        soul.setActive(true);
        Transform& s = soul.transform();
        // Two pulses, each opened by the sound: up to 2, down to 0.5, a pause, up to 2 again and
        // down to 0.3, where the soul stays. The timed steps add up to 0.3 + 1 + 0.5 + 0.3 + 1 =
        // 3.1 seconds.
        e.seq()
            .cb([&e] { e.playSE(AudioDefine::SE_LIFE_ON); })
            .then(scaleTo(s, 2, 0.3))
            .then(scaleTo(s, 0.5f, 1))
            .wait(0.5)
            .cb([&e] { e.playSE(AudioDefine::SE_LIFE_ON); })
            .then(scaleTo(s, 2, 0.3))
            .then(scaleTo(s, 0.3f, 1))
            .resume();
    });
    // Works from the parent and the child's name, without playerSoul(), so a missing child raises
    // no EventError here.
    t.add("deleteLifeAndShowStatus", [](Eventer& e) { TobelUtils::hideSimpleSprite(&e.roomObjects(), PLAYER_SOUL); });
}

const EventRows messageRows(messages);
const EventRows lifeRows(life);
const EventRows soulRows(soul);

}  // namespace

}  // namespace corvane
