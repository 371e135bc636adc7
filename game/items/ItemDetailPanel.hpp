// The panel that shows one item: its sketch, its name and its description.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class ItemEntity;

class ItemDetailPanel : public Component {
    CORVANE_COMPONENT(ItemDetailPanel)
public:
    Ref<Image> itemImage;
    Ref<Text> titleText;
    Ref<Text> detailText;

    void reflect(Reflector& r) override;

    void show(const ItemEntity& itemEntity);
    void hide();
};

}  // namespace corvane
