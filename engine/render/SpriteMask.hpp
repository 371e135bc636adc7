// A mask shaped by a sprite: where its image's alpha is above `alphaCutoff` it covers the drawables
// whose sorting lies in its range, which then show inside or outside it as their mask interaction
// says. Without a custom range it covers every drawable its camera sees; with one, those whose
// (sorting layer, sorting order) is above (backLayer, backOrder) and at most (frontLayer, frontOrder).
// A disabled mask covers nothing.
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/render/SpriteQuad.hpp"

namespace corvane {

class SpriteMask : public Component {
    CORVANE_COMPONENT(SpriteMask)
public:
    std::string sprite;
    SpriteQuad quad;
    float alphaCutoff = 0.2f;
    bool customRange = false;
    int backLayer = 0, backOrder = 0;
    int frontLayer = 0, frontOrder = 0;

    bool covers(int sortingLayer, int sortingOrder) const;

    void reflect(Reflector& r) override;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace corvane
