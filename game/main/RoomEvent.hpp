// A tappable room object: its event id, the item it shows, and the rows of the event tables that
// concern it, attached when the main scene sets its rooms up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "game/core/EventEntity.hpp"

namespace corvane {

class RoomEvent : public Component {
    CORVANE_COMPONENT(RoomEvent)
public:
    // Set with the scene content; no behaviour depends on it.
    enum class RoomItemType { Item = 0, Event = 1, Shadow = 2 };

    RoomItemType roomItemType = RoomItemType::Item;
    std::string eventId;
    std::string itemId;
    std::vector<EventEntity> eventList;

    void reflect(Reflector& r) override;

    void setEventList(std::vector<EventEntity> list) { eventList = std::move(list); }
    const std::vector<EventEntity>& getEventList() const { return eventList; }
};

}  // namespace corvane
