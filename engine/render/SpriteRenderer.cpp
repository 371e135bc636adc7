/*
 * Serialises the sprite's fields and emits exactly one render item for it, sized from its image or
 * render texture and placed by the object's transform.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/render/RenderList.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::reflect(Reflector& r) {
    Drawable::reflect(r);
    r.field("sprite", sprite);
    r.field("renderTexture", renderTexture);
    r.field("color", color_);
    quad.reflect(r);
}

void SpriteRenderer::appendQuads(const QuadContext& context, std::vector<RenderItem>& out) const {
    RenderItem item;
    item.source = this;
    glm::vec2 pixels = context.imagePixels(sprite, renderTexture, quad.pixelsPerUnit);
    // The quad matrix applies first, taking the unit quad to local space; the object's matrix then
    // takes it to the world.
    item.model = transform().localToWorldMatrix() * quad.localMatrix(pixels);
    // Derived from the rotation rather than the full matrix, so the quad's scaling does not
    // stretch it.
    item.normal = transform().rotation() * glm::vec3(0, 0, -1);
    item.sprite = sprite;
    item.renderTexture = renderTexture;
    item.material = material;
    item.color = color_;
    out.push_back(item);
}

}  // namespace corvane
