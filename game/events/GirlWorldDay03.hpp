// The day-3 picture world: the girl under a grey sky, a birdcage that the set-ups fill before the
// world starts (birds, the cat, or broken), the frame-by-frame fades of the cat and the bird going
// into the cage in round 1, and the three places where the cats of round 2 sit.
#pragma once

#include <string>

#include "game/main/GirlWorld.hpp"

namespace corvane {

enum class BirdcageState { Hide = 0, BirdClose = 1, Break = 2, CatClose = 3 };

class GirlWorldDay03 : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay03)
public:
    Ref<GameObject> birdcage;
    // Children "Bird" and "Cat".
    Ref<GameObject> birdcageAnimals;
    // Children "Close" and "Open".
    Ref<GameObject> birdcageFronts;
    Ref<GameObject> girlHandPoint;
    Ref<GameObject> effectHikkaki;
    Ref<GameObject> effectBird;
    Ref<GameObject> hitGirlHand;
    Ref<GameObject> hitGround;
    Ref<GameObject> hitGroundAttack;
    Ref<GameObject> hitSky;
    Ref<GameObject> hitCat01;
    Ref<GameObject> hitCat02;
    Ref<GameObject> hitCat03;
    Ref<GameObject> PosiCat01;
    Ref<GameObject> PosiCat02;
    Ref<GameObject> PosiCat03;
    // Fade frames "01" to "05".
    Ref<GameObject> CatAnime;
    Ref<GameObject> BirdAnime;

    BirdcageState birdcageState = BirdcageState::Hide;

    void reflect(Reflector& r) override;
    void startWorld() override;

    // Only before the world starts: the cage display is chosen once, at start.
    void setBirdcageStatus(BirdcageState state) { birdcageState = state; }

    // The cat position of "cat01" to "cat03", or none.
    GameObject* getCatPosition(const std::string& itemId) const;
    // The cat position that belongs to a cat place's hit area, or none.
    GameObject* getHitPosition(const GameObject* hit) const;

    void setFadeColorCat(const Color& color);
    void setFadeColorBird(const Color& color);
    // Cross-fades the frame `before` out and the frame `after` in (either may be empty).
    void fadeAnme(GameObject* group, const std::string& before, const std::string& after);
    void fadeAnimeAnimals(const std::string& before, const std::string& after);

private:
    void showCage(const char* animal, const char* front);
};

}  // namespace corvane
