/*
 * Registers RectMask, a marker component that reflects no fields and does no clipping itself.
 */
#include "engine/ui/RectMask.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(RectMask);

}  // namespace corvane
