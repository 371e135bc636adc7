// The drawing panel; see DrawCmdPanel2.hpp.
#include "game/main/DrawCmdPanel2.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/RoulettePanel.hpp"
#include "game/main/MainController.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

// Takes the player from choosing an item to choosing its colour. show opens the panel,
// changeModeItem shows the list, and changeModePallete swaps the list for the brush button and
// remembers the item. A brush press stops the wheel through the guard in drawSelect, while
// onSelectColor brings a colour through the same guard. Both end in chooseColor, which gives the
// colour and the item's life cost to the main controller, so changeModePallete has to run first.
CORVANE_REGISTER_COMPONENT(DrawCmdPanel2);

namespace {
void setActive(Component* c, bool active) {
    if (c) c->gameObject().setActive(active);
}
}  // namespace

void DrawCmdPanel2::reflect(Reflector& r) {
    r.field("itemListView", itemListView);
    r.field("cancelButton", cancelButton);
    r.field("selectColorButton", selectColorButton);
    r.field("brushImage", brushImage);
    r.field("mainController", mainController);
    r.field("guideDrag", guideDrag);
}

void DrawCmdPanel2::awake() {
    guard_ = gameObject().getComponent<ColorSelectGuard>();
    // Adds the guard when the object has none, as drawSelect refuses to stop the wheel without it.
    if (!guard_) guard_ = gameObject().addComponent<ColorSelectGuard>();
}

void DrawCmdPanel2::start() {
    if (Button* brush = selectColorButton.get())
        brush->onClick.connect([self = Ref<DrawCmdPanel2>(this)] {
            if (self) self->drawSelect();
        });
    if (Button* cancel = cancelButton.get())
        cancel->onClick.connect([self = Ref<DrawCmdPanel2>(this)] {
            if (self) self->cancelSelect();
        });
}

void DrawCmdPanel2::cancelSelect() {
    if (tapBlock()) return;
    if (MainController* mc = mainController.get()) mc->cancelPallete();
}

void DrawCmdPanel2::setCancelActive(bool active) {
    if (Button* cancel = cancelButton.get()) {
        // Follows cancelEnabled_ and not the argument, so the field has to be set before this
        // call, as show does.
        cancel->interactable = cancelEnabled_;
        cancel->gameObject().setActive(active);
    }
}

void DrawCmdPanel2::show(bool cancelEnable) {
    gameObject().setActive(true);
    if (ItemListView* list = itemListView.get()) list->repaint(true);
    if (Image* guide = guideDrag.get()) {
        // The drag guide is for day 1 with no continue so far; otherwise it is switched off.
        const bool firstTime = PrefUtils::loadDay() == 1 && GameManager::continueCnt == 0;
        guide->gameObject().setActive(firstTime);
        if (firstTime) {
            // Made transparent first, or the guide would stand there in full during the delay
            // before its fade-in.
            guide->setColor(guide->color().withAlpha(0));
            auto seq = Sequence::create(&world());
            seq->appendInterval(GUIDE_DELAY);
            TobelUtils::imageFadeIn(*seq, guide, GUIDE_FADE);
            seq->appendInterval(GUIDE_SHOWN);
            TobelUtils::imageFadeOut(*seq, guide, GUIDE_FADE);
            seq->linkTo(this);
        }
    }
    cancelEnabled_ = cancelEnable;
    setCancelActive(cancelEnable);
}

void DrawCmdPanel2::changeModeItem() {
    setActive(itemListView.get(), true);
    setActive(cancelButton.get(), false);
    setActive(selectColorButton.get(), false);
}

void DrawCmdPanel2::changeModePallete(ItemEntity& itemEntity) {
    setActive(itemListView.get(), false);
    setCancelActive(cancelEnabled_);
    // Keeps a pointer, not a copy, so the item must live until chooseColor has read its life cost.
    currentItemEntity = &itemEntity;
    // The guide is not activated here, so where show switched it off this fade stays unseen.
    if (Image* guide = guideDrag.get()) {
        auto seq = Sequence::create(&world());
        TobelUtils::imageFadeIn(*seq, guide, GUIDE_FADE);
        TobelUtils::imageFadeOut(*seq, guide, GUIDE_FADE);
        seq->appendCallback([g = Ref<Image>(guide)] {
            if (g) g->gameObject().setActive(false);
        });
        seq->linkTo(this);
    }
    if (Button* brush = selectColorButton.get()) {
        Transform& t = brush->transform();
        brush->gameObject().setActive(true);
        // From scale 0 the button is invisible for 0.5 s, then makes a full turn while growing for
        // 0.5 s and settles at 1 in 0.3 s, 1.3 s in all. The growth is relative, so adding 2 to 0
        // reaches 2.
        t.setLocalScale({0, 0, 0});
        auto seq = Sequence::create(&world());
        seq->appendInterval(0.5)
            .append(tween::relative(tween::localRotateBy(t, {0, 0, 360}, 0.5)))
            .join(tween::relative(tween::scale(t, glm::vec3(2, 2, 2), 0.5)))
            .append(tween::scale(t, 1.0f, 0.3));
        seq->linkTo(this);
    }
    // White takes away the tint of an earlier choice.
    if (Image* brush = brushImage.get()) brush->setColor(Color::white());
}

void DrawCmdPanel2::chooseColor(const std::string& colorId) {
    MainController* mc = mainController.get();
    if (!mc || !currentItemEntity) {
        LogUtils::error("DrawCmdPanel2: a colour was chosen with no drawing to give it to");
        return;
    }
    mc->drawColorNew(colorId, currentItemEntity->lifeCost);
}

void DrawCmdPanel2::drawSelect() {
    MainController* mc = mainController.get();
    GameObject* wheel = mc ? mc->roulettePanel.get() : nullptr;
    RoulettePanel* roulette = wheel ? wheel->getComponent<RoulettePanel>() : nullptr;
    if (!roulette || !guard_) {
        LogUtils::error("DrawCmdPanel2: no colour wheel to stop");
        return;
    }
    const std::optional<std::string> colorId = guard_->drawSelect(*roulette, [this](const std::string& id) {
        if (Image* brush = brushImage.get()) brush->setColor(GameManager::colorConverter(id));
        chooseColor(id);
        setActive(cancelButton.get(), false);
    });
    // A value that is empty means the wheel missed, and the brush takes the colour for "". No
    // value at all leaves the brush as it is.
    if (colorId && colorId->empty())
        if (Image* brush = brushImage.get()) brush->setColor(GameManager::colorConverter(""));
}

bool DrawCmdPanel2::onSelectColor(const std::string& colorId) {
    if (!guard_) return true;
    // Unlike drawSelect, this way neither tints the brush nor hides the cancel button.
    return guard_->onSelectColor(colorId, [this](const std::string& id) { chooseColor(id); });
}

void DrawCmdPanel2::onClickDrawContinueButton() {
    if (MainController* mc = mainController.get()) mc->drawPicture(false);
}

}  // namespace corvane
