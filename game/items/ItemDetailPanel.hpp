// The panel that shows one item: its sketch, its name and its description. It lies over the whole
// screen while shown, so a tap anywhere, on it or beside it, closes it and nothing underneath is
// left blocked by a panel the player cannot shut.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/input/PointerHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Signal.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class ItemEntity;

class ItemDetailPanel : public Component, public PointerClickHandler {
    CORVANE_COMPONENT(ItemDetailPanel)
public:
    Ref<Image> itemImage;
    Ref<Text> titleText;
    Ref<Text> detailText;

    // The player closed the panel with a tap.
    Signal<> onClosedByTap;

    void reflect(Reflector& r) override;

    void show(const ItemEntity& itemEntity);
    void hide();

    void onPointerClick(PointerEventData& e) override;
};

}  // namespace corvane
