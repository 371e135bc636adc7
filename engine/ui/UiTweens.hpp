// Tweens of UI elements, for sequences: a canvas group's alpha (fading a whole panel or balloon)
// and an element's flight to a point of its canvas (a dragged copy flying back to its row). An
// element's anchored position tweens as its Transform's local position (tween::localMove). Each
// stops when its component is destroyed.
#pragma once

#include <glm/vec2.hpp>

#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace corvane::tween {

// Alpha to `to`, from its value when the step starts.
TweenPtr canvasGroupAlpha(CanvasGroup& group, float to, double duration, Ease ease = kDefaultEase);

// The element's pivot to `to` in canvas units, from where it is when the step starts, whatever its
// parents' scale; made relative, it moves by `to`.
TweenPtr canvasMove(RectTransform& element, glm::vec2 to, double duration, Ease ease = kDefaultEase);

}  // namespace corvane::tween
