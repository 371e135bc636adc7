// Room object fields.
#include "game/main/RoomEvent.hpp"

#include "engine/core/Reflector.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(RoomEvent);

void RoomEvent::reflect(Reflector& r) {
    // The names stand in the order of the enum's values 0, 1 and 2.
    r.field("roomItemType", roomItemType, {"Item", "Event", "Shadow"});
    r.field("eventId", eventId);
    r.field("itemId", itemId);
}

}  // namespace corvane
