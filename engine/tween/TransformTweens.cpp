// Position, rotation, scale, jump and path tweens on a Transform.
#include <cmath>
#include <glm/common.hpp>
#include <optional>

#include "engine/core/GameObject.hpp"
#include "engine/tween/CatmullRomPath.hpp"
#include "engine/tween/Tweens.hpp"

namespace corvane::tween {
namespace {

// Fixed for the life of a tween, so its start value is read in the same space its results are
// written to.
enum class Space { World, Local };

glm::vec3 positionIn(const Transform& t, Space space) {
    return space == Space::World ? t.position() : t.localPosition();
}
void setPositionIn(Transform& t, Space space, const glm::vec3& p) {
    if (space == Space::World)
        t.setPosition(p);
    else
        t.setLocalPosition(p);
}
glm::quat rotationIn(const Transform& t, Space space) {
    return space == Space::World ? t.rotation() : t.localRotation();
}
void setRotationIn(Transform& t, Space space, const glm::quat& q) {
    if (space == Space::World)
        t.setRotation(q);
    else
        t.setLocalRotation(q);
}

// The transform's object decides whether the tween may still touch it.
class TransformTween : public Tween {
protected:
    TransformTween(Transform& t, Space space, double duration, Ease ease)
        : Tween(Ref<Object>(&t.gameObject()), duration, ease), transform_(t), space_(space) {}

    // A plain reference that does not keep the transform alive. It may be touched only from
    // capture() and apply(), which Tween calls after checking that the game object still exists.
    Transform& transform_;
    Space space_;
};

// Writes all three coordinates from its captured ends on each step, so other changes to the
// position during the tween are overwritten. AxisTween is the one to use for running separate axes
// side by side.
class PositionTween final : public TransformTween {
public:
    PositionTween(Transform& t, Space space, const glm::vec3& to, double duration, Ease ease)
        : TransformTween(t, space, duration, ease), to_(to) {}

private:
    void capture(bool relative) override {
        from_ = positionIn(transform_, space_);
        end_ = relative ? from_ + to_ : to_;
    }
    void apply(double eased) override {
        setPositionIn(transform_, space_, glm::mix(from_, end_, static_cast<float>(eased)));
    }

    // to_ keeps the value as given, a target or an offset, and end_ holds the resolved end.
    // Capturing again can then add the same offset to a new start.
    glm::vec3 to_, from_{0}, end_{0};
};

class AxisTween final : public TransformTween {
public:
    // The enum value is used directly as a vector index, so Axis must number x, y and z as 0, 1
    // and 2.
    AxisTween(Transform& t, Space space, Axis axis, float to, double duration, Ease ease)
        : TransformTween(t, space, duration, ease), axis_(static_cast<int>(axis)), to_(to) {}

private:
    void capture(bool relative) override {
        from_ = positionIn(transform_, space_)[axis_];
        end_ = relative ? from_ + to_ : to_;
    }
    void apply(double eased) override {
        // The position is read afresh and only one coordinate replaced, so a tween on another axis
        // keeps its effect.
        glm::vec3 p = positionIn(transform_, space_);
        p[axis_] = glm::mix(from_, end_, static_cast<float>(eased));
        setPositionIn(transform_, space_, p);
    }

    int axis_;
    float to_, from_ = 0, end_ = 0;
};

// Turns in one of two ways: towards a fixed orientation by the shorter arc, or by adding angles to
// the starting Euler angles. capture() picks the way and apply() follows it.
class RotationTween final : public TransformTween {
public:
    enum class Mode { To, By };
    RotationTween(Transform& t, Space space, Mode mode, const glm::vec3& degrees, double duration, Ease ease)
        : TransformTween(t, space, duration, ease), mode_(mode), degrees_(degrees) {}

private:
    void capture(bool relative) override {
        from_ = rotationIn(transform_, space_);
        // A relative "to" turns by its angles, like "by".
        byAngles_ = mode_ == Mode::By || relative;
        if (byAngles_)
            fromEuler_ = quatToEuler(from_);
        else
            end_ = eulerToQuat(degrees_);
    }
    void apply(double eased) override {
        float t = static_cast<float>(eased);
        glm::quat q;
        // A turn of 360 about one axis shows the difference: halfway through, the angle sum is 180
        // degrees on, while a quaternion end would match the start and slerp would not turn at
        // all.
        if (byAngles_)
            // The angles themselves are interpolated, so turns of any size survive.
            q = eulerToQuat(fromEuler_ + degrees_ * t);
        else
            q = eased == 1.0 ? end_ : glm::slerp(from_, end_, t);  // slerp takes the shorter arc
        setRotationIn(transform_, space_, q);
    }

    Mode mode_;
    glm::vec3 degrees_;
    bool byAngles_ = false;
    glm::quat from_{1, 0, 0, 0}, end_{1, 0, 0, 0};
    glm::vec3 fromEuler_{0};
};

// A relative scale is added, not multiplied: 0.5 on a scale of 2 ends at 2.5.
class ScaleTween final : public TransformTween {
public:
    // Space::Local only fills the base class's argument; this tween reads and writes the local
    // scale directly.
    ScaleTween(Transform& t, const glm::vec3& to, double duration, Ease ease)
        : TransformTween(t, Space::Local, duration, ease), to_(to) {}

private:
    void capture(bool relative) override {
        from_ = transform_.localScale();
        end_ = relative ? from_ + to_ : to_;
    }
    void apply(double eased) override { transform_.setLocalScale(glm::mix(from_, end_, static_cast<float>(eased))); }

    glm::vec3 to_, from_{1}, end_{1};
};

// Moves in a straight line from start to end and adds a bounce to y, which is the up axis of the
// chosen space.
class JumpTween final : public TransformTween {
public:
    // At least one hop is kept, since zero would hold the phase at 0 and flatten the jump into a
    // plain move.
    JumpTween(Transform& t, Space space, const glm::vec3& to, float power, int jumps, double duration, Ease ease)
        : TransformTween(t, space, duration, ease), to_(to), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}

private:
    void capture(bool relative) override {
        from_ = positionIn(transform_, space_);
        end_ = relative ? from_ + to_ : to_;
    }
    void apply(double eased) override {
        glm::vec3 p = glm::mix(from_, end_, static_cast<float>(eased));
        // Each hop is a parabola peaking at `power`; the last one lands exactly on the end.
        double phase = std::fmin(std::fmax(eased, 0.0), 1.0) * jumps_;
        // With two jumps, eased 0.25 gives phase 0.5 and f = 0.5, so the height is the full
        // power_. At eased 1 the phase is 2 and f is 0. An overshooting ease is clamped for the
        // phase, so it passes the end without starting another hop.
        double f = phase - std::floor(phase);
        p.y += power_ * static_cast<float>(4 * f * (1 - f));
        setPositionIn(transform_, space_, p);
    }

    glm::vec3 to_, from_{0}, end_{0};
    float power_;
    int jumps_;
};

// Follows a curve that begins at the transform's own position, which is why the curve can only be
// built in capture().
class PathTween final : public TransformTween {
public:
    PathTween(Transform& t, Space space, std::vector<glm::vec3> waypoints, double duration, Ease ease)
        : TransformTween(t, space, duration, ease), waypoints_(std::move(waypoints)) {}

private:
    void capture(bool relative) override {
        glm::vec3 from = positionIn(transform_, space_);
        std::vector<glm::vec3> points{from};
        // Relative waypoints are all offsets from the start, not from one another: from x = 1,
        // offsets 2 and 4 give points at 3 and 5.
        for (const glm::vec3& w : waypoints_) points.push_back(relative ? from + w : w);
        // Replaces the curve of an earlier pass when the tween captures again.
        curve_.emplace(std::move(points));
    }
    // curve_ is set by now, as seek() does nothing before a capture. The path holds its ends
    // outside 0..1, so an overshooting ease does not carry the object past the last point.
    void apply(double eased) override { setPositionIn(transform_, space_, curve_->at(eased)); }

    std::vector<glm::vec3> waypoints_;
    std::optional<CatmullRomPath> curve_;
};

}  // namespace

TweenPtr move(Transform& target, const glm::vec3& to, double duration, Ease ease) {
    return std::make_unique<PositionTween>(target, Space::World, to, duration, ease);
}
TweenPtr localMove(Transform& target, const glm::vec3& to, double duration, Ease ease) {
    return std::make_unique<PositionTween>(target, Space::Local, to, duration, ease);
}
TweenPtr moveAxis(Transform& target, Axis axis, float to, double duration, Ease ease) {
    return std::make_unique<AxisTween>(target, Space::World, axis, to, duration, ease);
}
TweenPtr localMoveAxis(Transform& target, Axis axis, float to, double duration, Ease ease) {
    return std::make_unique<AxisTween>(target, Space::Local, axis, to, duration, ease);
}
// From zero, a target of 270 about one axis turns 90 degrees the other way, unless the tween is
// relative.
TweenPtr rotate(Transform& target, const glm::vec3& degrees, double duration, Ease ease) {
    return std::make_unique<RotationTween>(target, Space::World, RotationTween::Mode::To, degrees, duration, ease);
}
TweenPtr localRotate(Transform& target, const glm::vec3& degrees, double duration, Ease ease) {
    return std::make_unique<RotationTween>(target, Space::Local, RotationTween::Mode::To, degrees, duration, ease);
}
// Turns through the full angles given, so 270 really sweeps 270 degrees.
TweenPtr rotateBy(Transform& target, const glm::vec3& degrees, double duration, Ease ease) {
    return std::make_unique<RotationTween>(target, Space::World, RotationTween::Mode::By, degrees, duration, ease);
}
TweenPtr localRotateBy(Transform& target, const glm::vec3& degrees, double duration, Ease ease) {
    return std::make_unique<RotationTween>(target, Space::Local, RotationTween::Mode::By, degrees, duration, ease);
}
// One factor is spread over all three axes.
TweenPtr scale(Transform& target, float to, double duration, Ease ease) {
    return std::make_unique<ScaleTween>(target, glm::vec3(to), duration, ease);
}
TweenPtr scale(Transform& target, const glm::vec3& to, double duration, Ease ease) {
    return std::make_unique<ScaleTween>(target, to, duration, ease);
}
TweenPtr jump(Transform& target, const glm::vec3& to, float power, int jumps, double duration, Ease ease) {
    return std::make_unique<JumpTween>(target, Space::World, to, power, jumps, duration, ease);
}
TweenPtr localJump(Transform& target, const glm::vec3& to, float power, int jumps, double duration, Ease ease) {
    return std::make_unique<JumpTween>(target, Space::Local, to, power, jumps, duration, ease);
}
// The transform's position is added as the first point, so the waypoints need not include it.
TweenPtr path(Transform& target, std::vector<glm::vec3> waypoints, double duration, Ease ease) {
    return std::make_unique<PathTween>(target, Space::World, std::move(waypoints), duration, ease);
}
TweenPtr localPath(Transform& target, std::vector<glm::vec3> waypoints, double duration, Ease ease) {
    return std::make_unique<PathTween>(target, Space::Local, std::move(waypoints), duration, ease);
}

}  // namespace corvane::tween
