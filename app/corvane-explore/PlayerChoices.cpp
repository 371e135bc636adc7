/*
 * Reads the live world to tell what play is waiting for and which moves are open at that moment.
 * waitingFor picks one state from the scenes, panels and buttons it finds; choicesOf is then
 * called with that state and turns the matching objects into choices. Most choices carry driver
 * lines to run, while stopping the wheel and watching a drawing are marked by kind and have no
 * script. Both functions look everything up afresh and keep nothing between calls, so the world
 * must not move on between them.
 */
#include "app/corvane-explore/PlayerChoices.hpp"

#include <set>

#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/ItemDisp.hpp"
#include "game/items/ItemDragDrop.hpp"
#include "game/items/RoulettePanel.hpp"
#include "game/main/DrawCmdPanel2.hpp"
#include "game/main/MainController.hpp"
#include "game/main/RoomEvent.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane::explore {
namespace {

bool shown(const GameObject* go) { return go && go->activeInHierarchy(); }

bool usable(const Button* button) { return button && shown(&button->gameObject()) && button->isInteractable(); }

// Gives the wheel only while its rotation sequence is playing; a wheel that is hidden, has no
// sequence or has come to rest counts as none.
RoulettePanel* turningWheel(const World& world) {
    RoulettePanel* wheel = world.findObjectOfType<RoulettePanel>();
    if (!wheel || !shown(&wheel->gameObject()) || !wheel->seqRotate || !wheel->seqRotate->isPlaying()) return nullptr;
    return wheel;
}

bool storyWaits(const MainController& mc) {
    if (!mc.PlayButton || !shown(&mc.PlayButton->gameObject()) || mc.eventPause || mc.isEventPlaying()) return false;
    // A message panel holds the story back only while it is shown and unfinished. A missing panel
    // or balloon holds nothing back.
    if (mc.msgPanel && shown(&mc.msgPanel->gameObject()) && !mc.msgPanel->isFinish()) return false;
    return !mc.currentMsgBallon || mc.currentMsgBallon->isFinish();
}

// Tests one point, not the whole object: the box collider's centre if there is one, else the
// object's position. An object whose centre is off screen is left out even if its edge shows. The
// z test drops points behind the camera, which could otherwise project inside the screen's bounds.
bool inView(World& world, const GameObject& go) {
    Camera* camera = Camera::main(world);
    if (!camera) return false;
    glm::vec3 centre = go.transform().position();
    if (auto* box = go.getComponent<BoxCollider>()) centre = go.transform().transformPoint(box->center);
    const glm::vec3 screen = camera->worldToScreenPoint(centre);
    const glm::vec2 size = world.subsystem<RenderSystem>().screenSize();
    return screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y;
}

// Goes down from `at` and skips inactive branches whole, so activeSelf is enough for each child.
// It stops at an object with a RoomEvent, in view or not, so one nested inside another is not
// listed.
void collectRoomObjects(World& world, const GameObject& at, std::vector<const GameObject*>& out) {
    for (const GameObject* child : at.children()) {
        if (!child->activeSelf()) continue;
        if (child->getComponent<RoomEvent>()) {
            if (inView(world, *child)) out.push_back(child);
            continue;
        }
        collectRoomObjects(world, *child, out);
    }
}

// Unlike the walk over room objects, this one keeps going below a match, so nested hit areas are
// found too. Areas sharing a name become one entry.
void collectHitAreas(const GameObject& at, std::set<std::string>& out) {
    for (const GameObject* child : at.children()) {
        if (!child->activeSelf()) continue;
        if (child->getComponent<BoxCollider>() || child->getComponent<QuadCollider>()) out.insert(child->name());
        collectHitAreas(*child, out);
    }
}

Choice scripted(std::string label, std::string script) {
    Choice c;
    c.label = std::move(label);
    c.script = std::move(script);
    return c;
}

// A name the driver finds the object by: its own when that is enough, else its path.
std::string nameFor(const World& world, const GameObject& go) {
    // find may return another object with the same name; comparing addresses catches that and the
    // path is used instead.
    return world.find(go.name()) == &go ? go.name() : go.path();
}

}  // namespace

const char* waitingName(Waiting w) {
    switch (w) {
        case Waiting::Busy: return "busy";
        case Waiting::Story: return "story";
        case Waiting::Room: return "room";
        case Waiting::Drawing: return "drawing";
        case Waiting::Roulette: return "roulette";
        case Waiting::Left: return "left";
    }
    return "?";
}

// The order of the tests decides the answer: fades and scene changes come first, then the wheel,
// the drawing, the story and last the room. Whatever fits none of them is Busy, so the caller
// simply waits longer.
Waiting waitingFor(const World& world) {
    if (FadeManager* fader = FadeManager::Instance(); fader && fader->isFading) return Waiting::Busy;
    if (!world.isSceneLoaded(MainController::SCENE_NAME)) {
        // The start's scenes and the pass-through fade lead on by themselves.
        for (const char* passing : {"InitScene", "SplashScene", "FadeScene"})
            if (world.isSceneLoaded(passing)) return Waiting::Busy;
        // No scene loaded at all is taken as a moment between scenes, not as having left.
        return world.loadedSceneNames().empty() ? Waiting::Busy : Waiting::Left;
    }
    const MainController* mc = world.findObjectOfType<MainController>();
    if (!mc || mc->moveSceneFlag) return Waiting::Busy;
    // A turning wheel settles the answer here: Roulette if the brush can be pressed and taps are
    // not blocked, else Busy. The tests below never see one.
    if (const RoulettePanel* wheel = turningWheel(world)) {
        const DrawCmdPanel2* panel = world.findObjectOfType<DrawCmdPanel2>();
        (void)wheel;
        return panel && !panel->tapBlock() && usable(panel->selectColorButton.get()) ? Waiting::Roulette
                                                                                     : Waiting::Busy;
    }
    if (GameManager::drawingState == GameManager::DrawingState::Watching) {
        const DrawCmdPanel2* panel = world.findObjectOfType<DrawCmdPanel2>();
        // A story line waiting for a tap goes before the drawing: such a state falls through and
        // is answered as Story below.
        if (panel && shown(&panel->gameObject()) && !storyWaits(*mc)) return Waiting::Drawing;
    }
    if (storyWaits(*mc)) return Waiting::Story;
    const bool touch = mc->touchPanel && shown(&mc->touchPanel->gameObject());
    const bool menu = mc->menuCmdPanel && shown(&mc->menuCmdPanel->gameObject());
    // The draw button comes back a moment after the room does.
    const bool drawButtonComing = mc->isDrawButtonComing();
    // A shown play button rules out Room even when the story is not waiting yet, so rooms are not
    // offered in the middle of a line.
    if (touch && menu && !mc->roomMovingFlag && !drawButtonComing &&
        !(mc->PlayButton && shown(&mc->PlayButton->gameObject())))
        return Waiting::Room;
    return Waiting::Busy;
}

std::vector<Choice> choicesOf(World& world, Waiting waiting) {
    std::vector<Choice> out;
    MainController* mc = world.findObjectOfType<MainController>();
    if (!mc) return out;
    // A button that is missing, hidden or not interactable adds no choice, so a state can come
    // back with an empty list.
    auto press = [&](const Button* button, const std::string& label) {
        if (usable(button)) out.push_back(scripted(label, "press " + button->gameObject().path() + "\n"));
    };
    switch (waiting) {
        case Waiting::Story: press(mc->PlayButton.get(), "next"); break;
        case Waiting::Room: {
            if (MenuCmdPanel* menu = mc->menuCmdPanel.get()) {
                press(menu->btnLeft.get(), "turn left");
                press(menu->btnRight.get(), "turn right");
                press(menu->btnDraw.get(), "draw");
            }
            std::vector<const GameObject*> objects;
            if (mc->RoomObject) collectRoomObjects(world, *mc->RoomObject, objects);
            for (const GameObject* go : objects) {
                const std::string name = nameFor(world, *go);
                out.push_back(scripted("tap " + go->name(), "tapobject " + name + "\n"));
            }
            break;
        }
        case Waiting::Drawing: {
            std::set<std::string> spots;
            if (GirlWorld* picture = mc->getGirlWorld()) collectHitAreas(picture->gameObject(), spots);
            std::set<std::string> items;
            // Rows are gathered by item id, so two rows of one item give one set of drags. With 3
            // items and 2 spots the loops below make 6 drags, and the two watch choices bring the
            // list to 8.
            for (ItemDisp* row : world.findObjectsOfType<ItemDisp>()) {
                const ItemEntity* e = row->getItemEntity();
                const ItemDragDrop* drag = row->gameObject().getComponent<ItemDragDrop>();
                if (e && drag && drag->enabled() && shown(&row->gameObject())) items.insert(e->id);
            }
            for (const std::string& item : items)
                for (const std::string& spot : spots)
                    out.push_back(scripted("draw " + item + " on " + spot, "drag " + item + " " + spot + "\n"));
            // The watch choices are added even when there is nothing to drag or nowhere to drop
            // it, so a drawing always has a choice.
            Choice watch;
            watch.kind = Choice::Kind::Watch;
            watch.label = "watch without drawing";
            out.push_back(watch);
            Choice awhile;
            awhile.kind = Choice::Kind::WatchChange;
            awhile.label = "watch until the picture changes";
            out.push_back(awhile);
            break;
        }
        case Waiting::Roulette: {
            const RoulettePanel* wheel = turningWheel(world);
            const DrawCmdPanel2* panel = world.findObjectOfType<DrawCmdPanel2>();
            if (!wheel || !panel || !panel->selectColorButton) break;
            // A colour on several segments is one choice: the story only asks which colour.
            std::set<std::string> colours;
            // Bounded by both the list and the segment count, as the two may differ. Colours red,
            // blue, red give two choices, in the order first met.
            for (int i = 0; i < static_cast<int>(wheel->colorIds.size()) && i < RoulettePanel::SEGMENT_COUNT; ++i) {
                if (!colours.insert(wheel->colorIds[i]).second) continue;
                Choice c;
                c.kind = Choice::Kind::WheelStop;
                c.label = "stop on " + wheel->colorIds[i];
                c.colour = wheel->colorIds[i];
                c.brushPath = panel->selectColorButton->gameObject().path();
                out.push_back(c);
            }
            break;
        }
        case Waiting::Busy:
        case Waiting::Left: break;
    }
    return out;
}

}  // namespace corvane::explore
