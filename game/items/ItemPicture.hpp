// The item picture: what the drag preview, the drawing operations and the picture worlds change on
// an item drawn into the picture. Every operation does nothing here; ItemCommon implements them.
#pragma once

#include <string>

#include "engine/core/Component.hpp"

namespace corvane {

class ItemEntity;

class ItemPicture : public Component {
public:
    // Tints the item with the colour of `colorId` and reveals it through its mask.
    virtual void setColor(const std::string& colorId) {}
    // Tints the item's sprites at once, without a reveal.
    virtual void setDirectColor(const std::string& colorId) {}
    // Hides the item through its mask, leaving its object inactive.
    virtual void clearColor() {}
    virtual void setOrder(int order) {}
    // Shows the look of the item for the drop position named `position`.
    virtual void setPosition(const std::string& position, const ItemEntity& e) {}
    // The drawing of the item is done: its own hit areas take part from now on.
    virtual void drawFinish() {}
    virtual void setType(const std::string& name) {}
    virtual void setSpriteDirect(const std::string& name) {}
};

}  // namespace corvane
