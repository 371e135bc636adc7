// The day-3 world of the three cat places alone: hit areas, nothing of its own to run.
#pragma once

#include <string>

#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay03_Cat : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay03_Cat)
public:
    Ref<GameObject> hitCat01;
    Ref<GameObject> hitCat02;
    Ref<GameObject> hitCat03;

    void reflect(Reflector& r) override;

    // The cat place of "cat01" to "cat03", or none.
    GameObject* getCatPosition(const std::string& itemId) const;
};

}  // namespace corvane
