// The day-4 stage game: a small theatre behind a two-part curtain. Each stage shows the five
// still-life items with one hidden; an hourglass of ten steps counts down while the player looks
// for the missing one, and a turn that ends with the glass run out is judged as "timeout"; the
// last grain ends the turn of a player who is only watching.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/main/GirlWorld.hpp"
#include "game/util/CountTimer.hpp"

namespace corvane {

class GirlWorldDay04 : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay04)
public:
    static constexpr int TIME_LIMIT = 10;
    static constexpr float STEP_SECONDS = 2;
    static constexpr const char* OPENING_STAGE = "Stage00";
    static constexpr const char* TIMEOUT = "timeout";
    // How far each curtain half travels to meet the other, and how long the stage stays hidden.
    static constexpr float CURTAIN_TRAVEL = 2.5f;
    static constexpr double CURTAIN_SECONDS = 0.3;
    static constexpr double CURTAIN_CLOSED_SECONDS = 1;

    Ref<GameObject> curtainLeft;
    Ref<GameObject> curtainRight;
    std::vector<Ref<GameObject>> stages;
    Ref<GameObject> stage00;
    Ref<GameObject> clock;
    // Holds the hourglass pictures "10" down to "00".
    Ref<GameObject> clockGrass;
    std::vector<std::string> items{"crown", "rap", "skull", "lamp", "book"};

    glm::vec3 clockPosition{0, 0, 0};
    CountTimer ctLimit{STEP_SECONDS};
    int time = TIME_LIMIT;
    bool timecount = false;
    Ref<GameObject> currentStage;
    int oldStageIndex = -1;
    int oldItemIndex = -1;

    void reflect(Reflector& r) override;

    void startWorld() override;
    void drawEnd() override;

    void resetTime();
    void startTime();
    // A new stage and a hidden item at random, each drawn once more when it repeats the last;
    // the curtain closes over the change. Returns the hidden item.
    std::string changeStageRandom();
    void closeCurtain(const std::string& stageId, const std::string& hideItem);
    void changeStage(const std::string& stageId, const std::string& hideItem);
    // The item `item` of the stage shown last, or none.
    GameObject* getCurrentStageItemObject(const std::string& item) const;

protected:
    // Runs in every drawing state, so the glass keeps falling while a reaction plays.
    void update(float dt) override;

private:
    void updateClockPicture();
    void setupStage(GameObject& stage, const std::string& hideItem);
    static int drawIndex(int count, int old);
};

}  // namespace corvane
