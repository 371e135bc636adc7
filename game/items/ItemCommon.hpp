// The item picture every item template uses: alternative looks (sprites named by the item's hit
// rules), its own hit areas, and a sprite mask whose alpha cutoff reveals a new colour in ten steps
// or hides the item in ten steps.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/items/ItemPicture.hpp"

namespace corvane {

class ItemCommon : public ItemPicture {
    CORVANE_COMPONENT(ItemCommon)
public:
    static constexpr float kMaskStep = 0.1f;
    static constexpr double kMaskStepSeconds = 0.01;

    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Ref<GameObject>> hits;
    Ref<SpriteMask> mask;
    Ref<GameObject> basePosition;
    Ref<SpriteRenderer> currentSprite;
    std::string prevPosition;

    void reflect(Reflector& r) override;

    void setColor(const std::string& colorId) override;
    void setDirectColor(const std::string& colorId) override;
    void clearColor() override;
    void setOrder(int order) override;
    void setPosition(const std::string& position, const ItemEntity& e) override;
    void drawFinish() override;
    void setType(const std::string& name) override;
    void setSpriteDirect(const std::string& name) override;

    void setHitActive(bool active);

protected:
    void start() override;

private:
    Routine revealColor();
    Routine hideColor();
};

}  // namespace corvane
