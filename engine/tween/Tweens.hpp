// The tween kinds, built by the functions of `tween::`. Each tween captures its start value when its
// step starts; a relative one (see `relative`, or Sequence::setRelative) treats its end value as an
// offset from that start. Every kind takes an optional ease, OutQuad by default.
//
//   auto seq = Sequence::create();
//   seq->append(tween::move(camera, {0, 0, -7.3f}, 0.5))
//       .join(tween::rotate(camera, {10, 0, 0}, 0.5))
//       .append(tween::relative(tween::jump(camera, {0, 0, 0}, 1, 10, 0.5)));
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/ColorTarget.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

namespace corvane::tween {

enum class Axis { X, Y, Z };

// `t`, marked relative.
TweenPtr relative(TweenPtr t);

// Position (world or local) to `to`.
TweenPtr move(Transform& target, const glm::vec3& to, double duration, Ease ease = kDefaultEase);
TweenPtr localMove(Transform& target, const glm::vec3& to, double duration, Ease ease = kDefaultEase);
// One coordinate of the position; the other two stay free for other tweens.
TweenPtr moveAxis(Transform& target, Axis axis, float to, double duration, Ease ease = kDefaultEase);
TweenPtr localMoveAxis(Transform& target, Axis axis, float to, double duration, Ease ease = kDefaultEase);

// Rotation to the Euler angles `degrees`, the shortest way. Made relative, it turns by them instead.
TweenPtr rotate(Transform& target, const glm::vec3& degrees, double duration, Ease ease = kDefaultEase);
TweenPtr localRotate(Transform& target, const glm::vec3& degrees, double duration, Ease ease = kDefaultEase);
// Rotation by the Euler angles `degrees` added to the start's, any size: -3600 about y is ten turns.
TweenPtr rotateBy(Transform& target, const glm::vec3& degrees, double duration, Ease ease = kDefaultEase);
TweenPtr localRotateBy(Transform& target, const glm::vec3& degrees, double duration, Ease ease = kDefaultEase);

// Local scale.
TweenPtr scale(Transform& target, float to, double duration, Ease ease = kDefaultEase);
TweenPtr scale(Transform& target, const glm::vec3& to, double duration, Ease ease = kDefaultEase);

// `jumps` hops of height `power` (along y; negative hops go down) that end on `to`.
TweenPtr jump(Transform& target, const glm::vec3& to, float power, int jumps, double duration,
              Ease ease = kDefaultEase);
TweenPtr localJump(Transform& target, const glm::vec3& to, float power, int jumps, double duration,
                   Ease ease = kDefaultEase);

// Along a Catmull-Rom curve from the start through `waypoints`, at constant speed.
TweenPtr path(Transform& target, std::vector<glm::vec3> waypoints, double duration, Ease ease = kDefaultEase);
TweenPtr localPath(Transform& target, std::vector<glm::vec3> waypoints, double duration, Ease ease = kDefaultEase);

// The colour of a tintable component (channels may go beyond 1). The tween stops when the target's
// object is destroyed, provided the target is an Object (every component is).
TweenPtr color(ColorTarget& target, const Color& to, double duration, Ease ease = kDefaultEase);
// The alpha alone; red, green and blue are left as they are at each step.
TweenPtr fade(ColorTarget& target, float alpha, double duration, Ease ease = kDefaultEase);

// Any float through a setter, from the getter's value when the step starts. It stops when `owner`
// dies; an empty `owner` means none (the caller keeps the setter safe).
TweenPtr value(Ref<Object> owner, std::function<float()> get, std::function<void(float)> set, float to, double duration,
               Ease ease = kDefaultEase);
// The same from a fixed `from`; made relative, it runs from `from` to `from` + `to`.
TweenPtr value(Ref<Object> owner, std::function<void(float)> set, float from, float to, double duration,
               Ease ease = kDefaultEase);

}  // namespace corvane::tween
