// Simple particles: emitted from the object's position into a cone around `direction` (local
// space), at `rate` per second while playing plus `burst` at each play, each living `lifetime`
// seconds. Particles move in world space and are drawn as quads facing the camera; their size goes
// from startSize to endSize and their colour is the start colour at emission times a blend from
// colorOverLifeStart to colorOverLifeEnd over their life. Time is the frame clock; the same seed
// gives the same particles (the seed is taken when the emitter wakes). The start colour is the
// emitter's ColorTarget colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ColorTarget.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/render/Drawable.hpp"

namespace corvane {

class ParticleEmitter : public Drawable, public ColorTarget {
    CORVANE_COMPONENT(ParticleEmitter)
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        Color startColor;
        float age = 0;
    };

    std::string sprite;
    bool playOnEnable = true;
    bool looping = true;
    float duration = 5;  // seconds of emission per play when not looping
    float rate = 10;     // particles per second while playing
    int burst = 0;       // particles emitted at once by each play
    float lifetime = 1;
    float speed = 1;
    glm::vec3 direction{0, 1, 0};
    float spread = 30;  // half-angle of the emission cone, degrees
    float startSize = 0.1f;
    float endSize = 0.1f;
    Color colorOverLifeStart = Color::white();
    Color colorOverLifeEnd = Color::white().withAlpha(0);
    glm::vec3 gravity{0, 0, 0};  // world units per second², world space
    int maxParticles = 200;
    int seed = 1;

    // Starts emitting from the beginning of `duration`, with this play's burst.
    void play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void stop(bool clear = false);
    // Emits `count` particles now, playing or not.
    void emit(int count);
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    float sizeAt(const Particle& p) const;
    Color colorAt(const Particle& p) const;

    Color color() const override { return startColor_; }
    void setColor(const Color& c) override { startColor_ = c; }

    void appendQuads(const QuadContext& context, std::vector<RenderItem>& out) const override;
    void reflect(Reflector& r) override;

protected:
    void awake() override;
    void onEnable() override;
    void update(float dt) override;

private:
    float random01();

    Color startColor_ = Color::white();
    std::vector<Particle> particles_;
    bool playing_ = false;
    double elapsed_ = 0;       // since play
    double emittingTime_ = 0;  // the part of it inside the emission span
    long emittedByRate_ = 0;
    std::uint64_t rng_ = 0;
};

}  // namespace corvane
