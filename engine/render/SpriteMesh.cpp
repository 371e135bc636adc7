/*
 * Converts between a list of sprite parts and the parallel columns it is authored in, and turns
 * the parts into render items. Reflection flattens the current parts, lets the reflector overwrite
 * the columns, and rebuilds the parts only if something changed. Drawing then walks the parts in
 * order, combining the object's transform, the part's placement and the quad's size into one
 * matrix per item.
 */
#include "engine/render/SpriteMesh.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/SpriteQuad.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SpriteMesh);

namespace {

// The defaulted comparison is what lets reflect detect a change. Positions are flattened three to
// a part and sizes two, so two parts give 6 and 4 values.
struct PartColumns {
    std::vector<std::string> sprites, materials, tints;
    std::vector<float> positions, rotations, sizes;
    bool operator==(const PartColumns&) const = default;
};

PartColumns toColumns(const std::vector<SpriteMeshPart>& parts) {
    PartColumns c;
    for (const SpriteMeshPart& p : parts) {
        c.sprites.push_back(p.sprite);
        c.positions.insert(c.positions.end(), {p.position.x, p.position.y, p.position.z});
        c.rotations.push_back(p.rotation);
        c.sizes.insert(c.sizes.end(), {p.size.x, p.size.y});
        c.materials.push_back(p.material);
        c.tints.push_back(p.tint.hex());
    }
    return c;
}

}  // namespace

// An index outside the list, negative ones included, throws from at(). The result refers to a
// string held by the part or the mesh, so it must not be kept across changes to either.
const std::string& SpriteMesh::partMaterial(int index) const {
    const std::string& own = parts.at(index).material;
    return own.empty() ? material : own;
}

void SpriteMesh::reflect(Reflector& r) {
    Drawable::reflect(r);
    r.field("color", color_);
    r.field("pixelsPerUnit", pixelsPerUnit);

    const PartColumns before = toColumns(parts);
    // The working copy starts from the current parts, so when only partTints is authored, with a
    // matching length, the other columns carry their present values into the rebuild.
    PartColumns c = before;
    r.field("partSprites", c.sprites);
    r.field("partPositions", c.positions);
    r.field("partRotations", c.rotations);
    r.field("partSizes", c.sizes);
    r.field("partMaterials", c.materials);
    r.field("partTints", c.tints);
    // Unchanged columns (a writer, or fields not authored) leave the parts exactly as they are.
    if (c == before) return;

    std::size_t n = c.sprites.size();
    // An empty column counts as omitted and is skipped silently. Any other length must match
    // exactly: with 2 parts, 5 position values are logged and ignored as a whole, rather than
    // applied to the first part only.
    auto usable = [&](std::string_view column, std::size_t have, std::size_t perPart) {
        if (have == 0) return false;
        if (have == n * perPart) return true;
        Log::error("SpriteMesh on \"{}\": {} has {} values, expected {} ({} for each of {} parts); using defaults",
                   gameObject().path(), column, have, n * perPart, perPart, n);
        return false;
    };
    bool hasPositions = usable("partPositions", c.positions.size(), 3);
    bool hasRotations = usable("partRotations", c.rotations.size(), 1);
    bool hasSizes = usable("partSizes", c.sizes.size(), 2);
    bool hasMaterials = usable("partMaterials", c.materials.size(), 1);
    bool hasTints = usable("partTints", c.tints.size(), 1);

    // Every part is reset first, so a column judged unusable leaves its field at the
    // SpriteMeshPart default.
    parts.assign(n, SpriteMeshPart{});
    for (std::size_t i = 0; i < n; ++i) {
        SpriteMeshPart& p = parts[i];
        p.sprite = c.sprites[i];
        if (hasPositions) p.position = {c.positions[3 * i], c.positions[3 * i + 1], c.positions[3 * i + 2]};
        if (hasRotations) p.rotation = c.rotations[i];
        if (hasSizes) p.size = {c.sizes[2 * i], c.sizes[2 * i + 1]};
        if (hasMaterials) p.material = c.materials[i];
        if (hasTints) {
            // A tint that does not parse costs only that one part its tint, which stays white; the
            // other parts still get theirs.
            if (auto tint = Color::parseHex(c.tints[i]))
                p.tint = *tint;
            else
                Log::error("SpriteMesh on \"{}\": partTints[{}] \"{}\" is not a colour, expected #RRGGBB or #RRGGBBAA",
                           gameObject().path(), i, c.tints[i]);
        }
    }
}

void SpriteMesh::appendQuads(const QuadContext& context, std::vector<RenderItem>& out) const {
    glm::mat4 toWorld = transform().localToWorldMatrix();
    // The quad faces local -z. All parts turn only about z, which leaves that direction unchanged,
    // so one normal serves them all.
    glm::vec3 normal = transform().rotation() * glm::vec3(0, 0, -1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SpriteMeshPart& p = parts[i];
        SpriteQuad quad{p.size, pixelsPerUnit, {0.5f, 0.5f}};
        // The rightmost transform applies first: the part turns about its own centre and then
        // moves. At 90 degrees and position (2, 0, 0), the point (1, 0, 0) goes to (0, 1, 0) and
        // ends at (2, 1, 0).
        glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1), p.position), glm::radians(p.rotation), {0, 0, 1});
        RenderItem item;
        item.source = this;
        item.part = static_cast<int>(i);
        // Parts have no render texture, hence the empty second argument.
        item.model = toWorld * place * quad.localMatrix(context.imagePixels(p.sprite, {}, pixelsPerUnit));
        item.normal = normal;
        item.sprite = p.sprite;
        item.material = partMaterial(static_cast<int>(i));
        // The colours multiply channel by channel, so 0.5 in both gives 0.25.
        item.color = Color::fromVec(color_.vec() * p.tint.vec());
        out.push_back(item);
    }
}

}  // namespace corvane
