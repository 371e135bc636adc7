// Base of everything a camera draws as textured quads (sprites, sprite meshes, particles): the
// sorting layer and order that place it among the others, the material, whether lights reach it,
// and how masks affect it. The render-list builder asks each one for its quads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/MaskInteraction.hpp"

namespace corvane {

struct QuadContext;
struct RenderItem;

class Drawable : public Component {
public:
    int sortingLayer = 0;  // lower layers draw first
    int sortingOrder = 0;  // within a layer, lower orders draw first
    bool lit = false;
    MaskInteraction maskInteraction = MaskInteraction::None;
    std::string material;

    // Appends this frame's quads; the builder fills sorting, lighting and masks afterwards.
    virtual void appendQuads(const QuadContext& context, std::vector<RenderItem>& out) const = 0;

    void reflect(Reflector& r) override;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace corvane
