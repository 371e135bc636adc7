// A 2D mesh built from sprite parts (a figure's body piece, for example): each part is an image
// placed in the object's local XY plane with its own tint and, optionally, its own material. Parts
// without one use the mesh's shared material, which game code swaps (a gray look for an uncoloured
// figure). The mesh colour tints every part. Parts draw in list order, together, at the mesh's
// place in the sorting.
//
// Authored as columns, one entry per part: partSprites (its length is the part count), and, each
// optional: partPositions (x, y, z per part), partRotations (degrees about z), partSizes (width,
// height per part; 0, 0 takes the image size at pixelsPerUnit), partMaterials, partTints ("#RRGGBBAA").
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ColorTarget.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/render/Drawable.hpp"

namespace corvane {

struct SpriteMeshPart {
    std::string sprite;
    glm::vec3 position{0, 0, 0};
    float rotation = 0;  // degrees about the local z axis
    glm::vec2 size{0, 0};
    std::string material;  // empty: the mesh's shared material
    Color tint = Color::white();
};

class SpriteMesh : public Drawable, public ColorTarget {
    CORVANE_COMPONENT(SpriteMesh)
public:
    std::vector<SpriteMeshPart> parts;
    float pixelsPerUnit = 100;

    // The shared material is Drawable::material.
    const std::string& sharedMaterial() const { return material; }
    void setSharedMaterial(std::string name) { material = std::move(name); }
    // The material part `index` draws with.
    const std::string& partMaterial(int index) const;

    Color color() const override { return color_; }
    void setColor(const Color& c) override { color_ = c; }

    void appendQuads(const QuadContext& context, std::vector<RenderItem>& out) const override;
    void reflect(Reflector& r) override;

private:
    Color color_ = Color::white();
};

}  // namespace corvane
