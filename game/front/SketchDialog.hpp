// The sketch panel of the main scene: the held items as sketches, to look at and tap for their
// details, never to drag. The room's sketch button opens it; its close button shuts it.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/ItemListView.hpp"
#include "game/main/MainDialogs.hpp"

namespace corvane {

class SketchDialog : public SketchPanel {
    CORVANE_COMPONENT(SketchDialog)
public:
    Ref<ItemListView> itemListView;
    Ref<Text> titleText;
    Ref<Button> btnClose;

    void reflect(Reflector& r) override;

    void show() override;
    void hide() override;

protected:
    void awake() override;
};

}  // namespace corvane
