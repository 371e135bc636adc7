// What the main scene and its events ask of the drawing, the inventory and the life display: the
// picture on the easel, the drawing turns, the hearts, the item detail panel and the item pictures
// drawn into the picture world. That side is built on the main scene and installs its maker here
// (InstalledMaker<DrawingPort>); the controller makes one when its scene starts, and without one
// it logs each request it drops.
#pragma once

#include "game/main/InstalledMaker.hpp"

namespace corvane {

class GameObject;
class GirlWorld;
class ItemEntity;
class MainController;

class DrawingPort {
public:
    virtual ~DrawingPort() = default;

    // The main scene starts: the drawing panel takes its reference to the controller.
    virtual void onMainSceneStart() = 0;

    // The draw button: the drawing-start cut list, or "cut_common_noitem" with nothing to draw.
    virtual void prepareDraw() = 0;
    // Opens a drawing (`init`) or starts its next turn.
    virtual void drawPicture(bool init) = 0;
    // The next turn, or "cut_common_dead" with no life left.
    virtual void drawJudge() = 0;
    // `world` raised its force-turn flag while the player watched: the turn ends as "dummy".
    virtual void endTurnByWorld(GirlWorld& world) = 0;

    // The picture on its easel.
    virtual void appearPicture() = 0;
    virtual void removePicture() = 0;
    virtual void addCloth() = 0;
    virtual void removeCloth() = 0;
    virtual GameObject* getPictureSet() = 0;
    virtual GameObject* getCloth() = 0;

    // The hearts of the status panel.
    virtual void repaintLife() = 0;
    virtual void repaintLifeWithDamage() = 0;
    virtual void repaintLifeWithCure() = 0;
    virtual void showLifeList() = 0;

    // The item detail panel.
    virtual void showItemDetail(const ItemEntity& item) = 0;
    virtual void hideItemDetail() = 0;

    // The item picture on a drawn item's object.
    virtual void clearItemColor(GameObject& itemObject) = 0;
    virtual void setItemOrder(GameObject& itemObject, int order) = 0;
};

}  // namespace corvane
