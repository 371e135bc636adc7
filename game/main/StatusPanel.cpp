// The status panel; see StatusPanel.hpp.
#include "game/main/StatusPanel.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(StatusPanel);

void StatusPanel::reflect(Reflector& r) { r.field("lifeListView", lifeListView); }

}  // namespace corvane
