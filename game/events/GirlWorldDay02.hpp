// The day-2 picture world: the girl at her tea table. In round 1 fruit stands on the table; in
// round 2 a dish, a tea dish and a row of cakes, which she eats one by one on a clock of her own
// while the player watches. How far she has got is published to the reactions as the flag "cup"
// ("fast", "just", "late"); after the last cake she ends the turn herself.
#pragma once

#include <string>
#include <vector>

#include "game/main/GirlWorld.hpp"
#include "game/util/CountTimer.hpp"

namespace corvane {

class GirlWorldDay02 : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay02)
public:
    static constexpr float FIRST_EAT_SECONDS = 9;
    // Waits between the girl's bite and the cake leaving the table.
    static constexpr double CAKE_GONE_DELAY = 0.3;

    Ref<GameObject> fruit;
    Ref<GameObject> dish;
    Ref<GameObject> teaDish;
    // In eating order.
    std::vector<Ref<GameObject>> cakeList;
    Ref<GameObject> hitDeskSpace;
    Ref<GameObject> hitDeskTeaSpace;
    Ref<GameObject> hitGirlHead;
    Ref<GameObject> hitGirlHand;
    Ref<GameObject> hitGirlFace;
    Ref<GameObject> hitGirlOther;

    CountTimer ctEat{FIRST_EAT_SECONDS};
    // True while the eating clock is stopped.
    bool stopFlag = true;
    // The next cake to be eaten; only grows, so eaten cakes stay eaten for the world's life.
    int cakeIndex = 0;

    void reflect(Reflector& r) override;

    void startWorld() override;
    void updateMainThread() override;
    void drawStart() override;
    void drawEnd() override;

    // Every cake off the table (the day's result picture).
    void clearRound02();

private:
    void changeEatState();
    static void setCup(const std::string& value);
};

}  // namespace corvane
