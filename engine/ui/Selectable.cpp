/*
 * Combines a control's own flag with the state of its canvas groups, so either one can switch it
 * off.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace corvane {

bool Selectable::isInteractable() const { return interactable && groupStateOf(gameObject()).interactable; }

void Selectable::reflectSelectable(Reflector& r) { r.field("interactable", interactable); }

}  // namespace corvane
