// A perspective camera: what part of the world (culling mask over the object layers) it draws, into
// what (the screen, or the render texture named by `targetTexture`), where on it (`viewportRect`)
// and in which order among cameras (`depth`). Conversions between world, screen and viewport points
// follow the conventions of CameraView: screen pixels from the bottom-left corner of the target,
// y up, z the distance in front of the camera.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/CameraView.hpp"

namespace corvane {

enum class CameraClear { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
    CORVANE_COMPONENT(Camera)
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // lower draws first
    int cullingMask = kEveryLayer;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor = Color::black();
    glm::vec4 viewportRect{0, 0, 1, 1};  // x, y, width, height as fractions of the target
    std::string targetTexture;           // a RenderTexture's name; empty draws to the screen

    // The first enabled camera on an active object tagged "MainCamera", or none.
    static Camera* main(World& world);

    // Pixel size of the target: the named render texture, or the screen. A named texture that is
    // not there is logged once and the screen is used.
    glm::ivec2 targetSize() const;
    // The viewport rect in target pixels (x, y, width, height).
    glm::vec4 pixelRect() const;
    float pixelWidth() const { return pixelRect().z; }
    float pixelHeight() const { return pixelRect().w; }
    float aspect() const { return view().aspect(); }

    // This frame's geometry, from the camera object's world position and rotation (scale ignored).
    CameraView view() const;
    glm::mat4 viewMatrix() const { return view().viewMatrix(); }
    glm::mat4 projectionMatrix() const { return view().projectionMatrix(); }

    glm::vec3 worldToScreenPoint(const glm::vec3& world) const { return view().worldToScreenPoint(world); }
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const { return view().screenToWorldPoint(screen); }
    Ray screenPointToRay(const glm::vec2& screen) const { return view().screenPointToRay(screen); }
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const { return view().worldToViewportPoint(world); }
    glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const { return view().viewportToWorldPoint(viewport); }
    Ray viewportPointToRay(const glm::vec2& viewport) const { return view().viewportPointToRay(viewport); }

    bool seesLayer(int layer) const { return layerInMask(layer, cullingMask); }

    void reflect(Reflector& r) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    mutable bool warnedMissingTarget_ = false;
};

}  // namespace corvane
