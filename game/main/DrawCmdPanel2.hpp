// The drawing panel: during a drawing it replaces the room command panel. First the inventory to
// drag an item from, then the colour choice with the brush button that stops the wheel and an
// optional cancel button. One colour choice runs at a time (ColorSelectGuard).
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/items/ColorSelectGuard.hpp"
#include "game/items/ItemListView.hpp"

namespace corvane {

class ItemEntity;
class MainController;

class DrawCmdPanel2 : public Component {
    CORVANE_COMPONENT(DrawCmdPanel2)
public:
    // The drag hint's schedule on day 1 before any continue.
    static constexpr double GUIDE_DELAY = 2.5;
    static constexpr double GUIDE_FADE = 0.5;
    static constexpr double GUIDE_SHOWN = 5;

    Ref<ItemListView> itemListView;
    Ref<Button> cancelButton;
    Ref<Button> selectColorButton;
    Ref<Image> brushImage;
    Ref<MainController> mainController;
    Ref<Image> guideDrag;
    // Points into GameManager::listItem.
    ItemEntity* currentItemEntity = nullptr;

    void reflect(Reflector& r) override;

    void show(bool cancelEnable);
    void hide() { gameObject().setActive(false); }
    void changeModeItem();
    void changeModePallete(ItemEntity& itemEntity);
    // The brush button: stops the wheel and hands a colour to the drawing.
    void drawSelect();
    // A colour chosen directly; true at once.
    bool onSelectColor(const std::string& colorId);
    // The cancel button: back to the inventory at no cost, unless a colour is already on its way.
    void cancelSelect();
    void onClickDrawContinueButton();
    void back() {}

    // A colour choice is being processed.
    bool tapBlock() const { return guard_ && guard_->tapBlock; }

protected:
    void awake() override;
    void start() override;

private:
    void chooseColor(const std::string& colorId);
    void setCancelActive(bool active);

    Ref<ColorSelectGuard> guard_;
    bool cancelEnabled_ = false;
};

}  // namespace corvane
