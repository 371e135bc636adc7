// The day-6 world of four dead things, and the shell that drops among them showing the last item
// the player saved, in its saved colour (the first shell when nothing was saved yet).
#pragma once

#include <string>

#include "game/main/GirlWorld.hpp"

namespace corvane {

class GirlWorldDay06_Dead : public GirlWorld {
    CORVANE_COMPONENT(GirlWorldDay06_Dead)
public:
    Ref<GameObject> itemDead01;
    Ref<GameObject> itemDead02;
    Ref<GameObject> itemDead03;
    Ref<GameObject> itemDead04;
    Ref<GameObject> shell;

    void reflect(Reflector& r) override;

    void startWorld() override;
    // The picture object of "dead01" to "dead04", or none for any other id.
    GameObject* deadItemObject(const std::string& itemId) const;
};

}  // namespace corvane
