// Marks a mesh part of a girl that keeps its own coloured material in a situation (round 1 or 2,
// scenario not yet cleared or cleared) instead of taking the gray one.
#pragma once

#include "engine/core/ComponentRegistry.hpp"

namespace corvane {

class GirlMeshColorSetting : public Component {
    CORVANE_COMPONENT(GirlMeshColorSetting)
public:
    void reflect(Reflector& r) override;

    bool startColorRound01 = false;
    bool clearColorRound01 = false;
    bool startColorRound02 = false;
    bool clearColorRound02 = false;
};

}  // namespace corvane
