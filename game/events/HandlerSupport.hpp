// What the day handlers and set-ups share: lookups that throw EventError when the scene lacks the
// object, the current girl, the effect group, the soul-damage steps and the girl's colouring.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.hpp"
#include "engine/core/GameObject.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/Girl.hpp"

namespace corvane {
class EffectManager;
class Image;
}  // namespace corvane

namespace corvane::handler {

GameObject& required(GameObject* go, const std::string& what);
Girl& girlOf(Eventer& e);
// From a callback step, where the girl may be gone with her world: no girl, no animation.
void girlJumpsTo(Eventer& e, const std::string& state);
Image& imageOf(GameObject& go);
GameObject& worldChild(Eventer& e, const std::string& name);
GameObject& latestItem(Eventer& e, const std::string& id);
// The effect group shows only `name`, with every child of it hidden.
GameObject& showOnlyEffect(Eventer& e, const std::string& name);

// The effect layer's manager, or none.
EffectManager* effectManager(Eventer& e);
// The colour the player chose for the drawing of this turn.
Color drawingColour(Eventer& e);
// The soul-damage overlay shown or hidden as steps of `s`; nothing when the scene has none.
void showSoulDamage(Eventer& e, Steps& s);
void hideSoulDamage(Eventer& e, Steps& s);
// A death in the dark: she welcomes the player, the camera is drawn to the picture, the lights go
// out with the death sound (`lightsOut` puts out the day's own and lights her eyes), and the camera
// stops at `closeUp`.
void welcomeIntoTheDark(Eventer& e, std::function<void()> lightsOut, const glm::vec3& closeUp);
// The player knocked down and up again: thrown up, dropped, shaken, back where the camera stood.
void restBreak(Eventer& e, Steps& s);

enum class Colouring { Gray, Coloured };
void colourGirl(Eventer& e, Colouring colouring);

}  // namespace corvane::handler
