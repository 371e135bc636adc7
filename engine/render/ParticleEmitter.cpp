/*
 * Simulates particles on the CPU and turns each live one into a camera-facing quad. play resets
 * the emission counters and fires the burst; update then moves and retires the old particles
 * before it emits the ones now due, and both paths create particles through emit, which enforces
 * maxParticles. Randomness comes from one generator state seeded in awake, so the order of
 * random01 calls decides the result. appendQuads only reads this state, so several cameras can
 * draw the same particles.
 */
#include "engine/render/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/FrameDemand.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/render/RenderList.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::reflect(Reflector& r) {
    Drawable::reflect(r);
    r.field("sprite", sprite);
    r.field("playOnEnable", playOnEnable);
    r.field("looping", looping);
    r.field("duration", duration);
    r.field("rate", rate);
    r.field("burst", burst);
    r.field("lifetime", lifetime);
    r.field("speed", speed);
    r.field("direction", direction);
    r.field("spread", spread);
    r.field("startSize", startSize);
    r.field("endSize", endSize);
    r.field("startColor", startColor_);
    r.field("colorOverLifeStart", colorOverLifeStart);
    r.field("colorOverLifeEnd", colorOverLifeEnd);
    r.field("gravity", gravity);
    r.field("maxParticles", maxParticles);
    r.field("seed", seed);
}

void ParticleEmitter::awake() {
    Drawable::awake();
    // Going through 32 unsigned bits stops sign extension: a seed of -1 becomes 4294967295.
    rng_ = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    // Reports the emitter as a source for as long as it is playing or has live particles, so
    // stop() alone does not end it.
    world().subsystem<FrameDemand>().addSource(*this, [this] { return isAlive(); });
}

void ParticleEmitter::onEnable() {
    if (playOnEnable) play();
}

void ParticleEmitter::play() {
    playing_ = true;
    elapsed_ = 0;
    // Reset together with emittedByRate_: update compares the two, and a stale count would hold
    // back the new play's particles. Particles of an earlier play stay alive.
    emittingTime_ = 0;
    emittedByRate_ = 0;
    emit(burst);
}

void ParticleEmitter::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles_.clear();
}

float ParticleEmitter::random01() {
    // splitmix64: small, fast and the same on every platform.
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result is at least 0 and strictly below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEmitter::emit(int count) {
    glm::vec3 axis = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    // Any two unit vectors perpendicular to the axis span the cone's base.
    glm::vec3 helper = std::fabs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // The helper switches to Y when the axis is close to X, because a cross product of nearly
    // parallel vectors is too short to normalize reliably.
    glm::vec3 u = glm::normalize(glm::cross(axis, helper)), v = glm::cross(axis, u);
    glm::quat toWorld = transform().rotation();
    glm::vec3 origin = transform().position();
    // A spread of 0 gives 1, which sends every particle along the axis; 180 gives -1, which covers
    // the whole sphere.
    float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.f, 180.f)));
    // Particles beyond maxParticles are dropped, not queued; a zero or negative count emits
    // nothing.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Uniform over the spherical cap: cos θ uniform in [cos spread, 1].
        float cosTheta = 1 - random01() * (1 - cosSpread);
        // Rounding can push the difference slightly below zero, where sqrt would give NaN.
        float sinTheta = std::sqrt(std::max(0.f, 1 - cosTheta * cosTheta));
        float phi = random01() * 2 * std::numbers::pi_v<float>;
        glm::vec3 local = axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
        // Position, velocity and start colour are fixed here, so moving the emitter or calling
        // setColor later affects new particles only.
        particles_.push_back({origin, toWorld * local * speed, startColor_, 0});
    }
}

void ParticleEmitter::update(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already counts in this step: from rest,
        // gravity -10 and dt 0.1 give velocity -1 and a move of -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    // Comes after the ageing above so that a stopped emitter's particles still finish their lives.
    if (!playing_) return;
    // Only the part of this frame inside the emission span emits. Counting from the play (rather
    // than carrying a fraction) keeps the count exact: rate × time, rounded down, in all. The
    // tolerance absorbs the rounding of summed frame times.
    emittingTime_ += looping ? dt : std::clamp(duration - elapsed_, 0.0, static_cast<double>(dt));
    elapsed_ += dt;
    // At rate 10 and 0.25 seconds, floor(2.5) is 2; with 1 already counted, 1 is due. Particles
    // that emit drops at the cap still count as emitted, so they are not made up later.
    long due = static_cast<long>(std::floor(rate * emittingTime_ + 1e-6)) - emittedByRate_;
    emittedByRate_ += due;
    emit(static_cast<int>(due));
    if (!looping && elapsed_ >= duration) playing_ = false;
}

float ParticleEmitter::sizeAt(const Particle& p) const {
    // A lifetime of zero or less counts as the end of life, which also avoids dividing by zero.
    float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1.f;
    return startSize + (endSize - startSize) * t;
}

Color ParticleEmitter::colorAt(const Particle& p) const {
    float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1.f;
    return Color::fromVec(p.startColor.vec() * Color::lerp(colorOverLifeStart, colorOverLifeEnd, t).vec());
}

void ParticleEmitter::appendQuads(const QuadContext& context, std::vector<RenderItem>& out) const {
    glm::mat4 facing = glm::mat4_cast(context.view.rotation);
    glm::vec3 normal = -context.view.forward();
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        float size = sizeAt(p);
        RenderItem item;
        item.source = this;
        item.part = static_cast<int>(i);
        item.model = glm::scale(glm::translate(glm::mat4(1), p.position) * facing, glm::vec3(size, size, 1));
        item.normal = normal;
        item.sprite = sprite;
        item.material = material;
        item.color = colorAt(p);
        out.push_back(item);
    }
}

}  // namespace corvane
