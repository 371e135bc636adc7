// The row of hearts in the status panel: one heart per life point at the last repaint. It pops them
// in, pulses the price of the item whose palette is open, bursts the hearts lost and brings back
// cured ones. It only shows GameManager::playerPower; it never changes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "game/items/ItemResources.hpp"

namespace corvane {

class LifeListView : public Component {
    CORVANE_COMPONENT(LifeListView)
public:
    Ref<GameObject> contents;
    // Heart i stands for life point i + 1.
    std::vector<Ref<GameObject>> lifeList;
    // The price, damage and cure sequences, stopped by stopAnime; never emptied.
    std::vector<SequenceRef> listSeq;
    std::string heartTemplate{ItemResources::HEART_TEMPLATE};

    void reflect(Reflector& r) override;

    // One heart per life point, shown (scale 1) or hidden (scale 0).
    void repaint(bool show);
    // The hearts pop in one after the other, 0.2 s each, each with its sound.
    void showLife();
    // The last `num` hearts pulse for ever.
    void showCostLife(int num);
    // The hearts above the current life burst and hide, the highest first, 0.7 s each.
    void repaintWithDamage();
    // Hidden hearts up to the current life come back, the lowest first.
    void repaintWithCure();
    void stopAnime();

protected:
    void start() override;

private:
    // Hearts still under `contents` (not being destroyed).
    int heartCount() const;
};

}  // namespace corvane
