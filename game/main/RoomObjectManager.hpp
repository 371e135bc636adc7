// The room objects of the main scene: the day's room event table, which rows belong to which
// tappable object, which objects show for the current scenario, and showing or hiding objects by
// event id. Also holds the room pieces that events animate (doors, the soul, the window, the study).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/render/Light.hpp"
#include "game/core/EventEntity.hpp"
#include "game/main/MagicDoor.hpp"
#include "game/main/RoomEvent.hpp"

namespace corvane {

class RoomObjectManager : public Component {
    CORVANE_COMPONENT(RoomObjectManager)
public:
    static constexpr std::string_view TAG_DEFFUSE_OFF = "deffuse_off";
    static constexpr int LAYER_ROOM = 8;

    Ref<GameObject> AtrieGirl;
    Ref<GameObject> AtrieGirlLight;
    Ref<Light> AtriePlayerLight;
    Ref<GameObject> playerSoul;
    Ref<GameObject> GeustRoomWindow;
    Ref<MagicDoor> DoorAtrieToGuest;
    Ref<MagicDoor> DoorGuestToAtrie;
    Ref<MagicDoor> DoorAtireToRich;
    Ref<MagicDoor> DoorRichToAtrie;
    Ref<MagicDoor> DoorAtireToDining;
    Ref<MagicDoor> DoorDiningToAtrie;
    Ref<MagicDoor> DoorAtireToSiter;
    Ref<MagicDoor> DoorSisterToAtrie;
    Ref<GameObject> RichRoom;
    // The lit material's resource name.
    std::string MaterialDeffuse;
    std::vector<EventEntity> listEvent;

    void reflect(Reflector& r) override;

    // The day table of the saved day and round.
    std::vector<EventEntity> loadEventEntity();
    void applyMaterialDefuse(GameObject* t);
    void setupEvent(GameObject* t);
    void addRoomEvent(RoomEvent& roomEvent);
    bool check(const EventEntity& entity, const RoomEvent& roomEvent) const;
    static bool checkItemHave(const EventEntity& entity);
    void showRoomEvent(const std::string& eventId);
    void hideRoomEvent(const std::string& eventId);
    void showRoomEvent(GameObject* t, const std::string& eventId, bool show);
    void showSoulColor(const Color& color);

protected:
    void start() override;
};

}  // namespace corvane
