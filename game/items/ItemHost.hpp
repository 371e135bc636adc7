// What the inventory and the drop area over the picture ask of the main scene, which stands above
// this folder: the drawing operation that places a dropped item, the item detail panel, and the
// frame of the picture on the easel. The main scene controller implements it; the item components
// find it among the components of the object they are given (the one named "MainController").
#pragma once

#include <glm/vec3.hpp>

namespace corvane {

class ColorTarget;
class GameObject;
class ItemDetailPanel;
class ItemEntity;

class ItemHost {
public:
    virtual ~ItemHost() = default;

    // An inventory item was dropped on the picture: `screenPosi` is the lifted drop point in screen
    // pixels (z 0), `posi` the world point struck in the picture world, `hitObject` the object struck.
    virtual void drawItem(ItemEntity& e, glm::vec3 screenPosi, glm::vec3 posi, GameObject* hitObject) = 0;
    // The main scene's item detail panel; none when the scene has none.
    virtual ItemDetailPanel* detailPanel() = 0;
    // The tint of the picture's frame, reddened while an item hovers over the picture; none when
    // there is no picture.
    virtual ColorTarget* pictureFrame() = 0;
};

// The first component of `object` that is an ItemHost; none for no object or none there.
ItemHost* findItemHost(const GameObject* object);

}  // namespace corvane
