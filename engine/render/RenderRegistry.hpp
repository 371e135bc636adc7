// Everything in a world that takes part in drawing: cameras, drawables, lights, masks and render
// textures, each known from its first activation to its destruction. Whether one counts this frame
// (enabled, active in the hierarchy) is asked when the frame is built.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/World.hpp"

namespace corvane {

class AmbientLight;
class Camera;
class Drawable;
class Light;
class RenderTexture;
class SpriteMask;

class RenderRegistry : public Subsystem {
public:
    explicit RenderRegistry(World&) {}

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Drawable*>& drawables() const { return drawables_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<AmbientLight*>& ambientLights() const { return ambientLights_; }
    const std::vector<SpriteMask*>& masks() const { return masks_; }
    const std::vector<RenderTexture*>& renderTextures() const { return renderTextures_; }

    // Enabled cameras on active objects: those drawing into render textures first (so the textures
    // are ready when screen cameras show them), each group by depth, then by creation.
    std::vector<Camera*> camerasInRenderOrder() const;
    // The first render texture with that name whose object is active, or none.
    RenderTexture* findRenderTexture(std::string_view name) const;

    // Called by the components as they wake and are destroyed.
    void track(Camera* c) { cameras_.push_back(c); }
    void track(Drawable* d) { drawables_.push_back(d); }
    void track(Light* l) { lights_.push_back(l); }
    void track(AmbientLight* a) { ambientLights_.push_back(a); }
    void track(SpriteMask* m) { masks_.push_back(m); }
    void track(RenderTexture* t) { renderTextures_.push_back(t); }
    void untrack(Camera* c) { std::erase(cameras_, c); }
    void untrack(Drawable* d) { std::erase(drawables_, d); }
    void untrack(Light* l) { std::erase(lights_, l); }
    void untrack(AmbientLight* a) { std::erase(ambientLights_, a); }
    void untrack(SpriteMask* m) { std::erase(masks_, m); }
    void untrack(RenderTexture* t) { std::erase(renderTextures_, t); }

private:
    std::vector<Camera*> cameras_;
    std::vector<Drawable*> drawables_;
    std::vector<Light*> lights_;
    std::vector<AmbientLight*> ambientLights_;
    std::vector<SpriteMask*> masks_;
    std::vector<RenderTexture*> renderTextures_;
};

}  // namespace corvane
