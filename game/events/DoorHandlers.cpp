// Shared handlers: the doors between the atelier and the other floors, the doors left ajar, the
// guest room's chair and window.
#include "game/events/EventTable.hpp"
#include "game/events/Eventer.hpp"
#include "game/main/EventStage.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

namespace {

using Door = Ref<MagicDoor> RoomObjectManager::*;

// One row for each door event. The doors are pointers to members, so the table can be constant
// while the real doors are looked up in the RoomObjectManager when the event fires.
struct DoorTransit {
    const char* eventId;
    const char* toFloor;
    const char* toRoom;
    Door from;
    Door to;  // none: the transit ends at the open source door
};

// Every move row has a return row with its two doors swapped, and an open row repeats a move row's
// floor, room and source door without a destination. Rows leading into "atrie" name the room after
// the place left, such as "guest" or "dining"; rows leading out use "door".
const DoorTransit transits[] = {
    {"moveAtrieToGuest", "guest", "door", &RoomObjectManager::DoorAtrieToGuest, &RoomObjectManager::DoorGuestToAtrie},
    {"openAtrieGuestDoor", "guest", "door", &RoomObjectManager::DoorAtrieToGuest, nullptr},
    {"moveGuestToAtrie", "atrie", "guest", &RoomObjectManager::DoorGuestToAtrie, &RoomObjectManager::DoorAtrieToGuest},
    {"openGuestToAtrie", "atrie", "guest", &RoomObjectManager::DoorGuestToAtrie, nullptr},
    {"moveAtrieToDining", "dining", "door", &RoomObjectManager::DoorAtireToDining,
     &RoomObjectManager::DoorDiningToAtrie},
    {"moveDiningToAtrie", "atrie", "dining", &RoomObjectManager::DoorDiningToAtrie,
     &RoomObjectManager::DoorAtireToDining},
    {"moveAtrieToSister", "sister", "door", &RoomObjectManager::DoorAtireToSiter,
     &RoomObjectManager::DoorSisterToAtrie},
    {"moveSisterToAtrie", "atrie", "sister", &RoomObjectManager::DoorSisterToAtrie,
     &RoomObjectManager::DoorAtireToSiter},
    {"moveAtrieToRich", "rich", "door", &RoomObjectManager::DoorAtireToRich, &RoomObjectManager::DoorRichToAtrie},
    {"openAtrieToRich", "rich", "door", &RoomObjectManager::DoorAtireToRich, nullptr},
    {"moveRichToAtrie", "atrie", "rich", &RoomObjectManager::DoorRichToAtrie, &RoomObjectManager::DoorAtireToRich},
};

// Gives the part of a door that swings. A missing door or one without a doorFront throws here, so
// callers can turn the result without a check.
Transform& leafOf(Eventer& e, Door door) {
    MagicDoor* d = (e.roomObjectManager().*door).get();
    if (!d || !d->doorFront) throw EventError("a door of the rooms is missing or has no leaf");
    return d->doorFront->transform();
}

void doors(EventTable& t) {
    for (const DoorTransit& row : transits)
        t.add(row.eventId, [row](Eventer& e) {
            RoomObjectManager& rooms = e.roomObjectManager();
            // A null member pointer must not be applied to an object, so row.to is tested first
            // and an open row passes a null destination door.
            e.moveDoorToDoor(row.toFloor, row.toRoom, (rooms.*row.from).get(),
                             row.to ? (rooms.*row.to).get() : nullptr);
        });
    // Leaves the guest room's side of the door ajar. The 30 degrees are a target, not an added
    // turn, so firing it twice still leaves the leaf at 30. No resume is queued.
    t.add("openSmallGuestRoomDoor", [](Eventer& e) {
        e.freeSeq().then(step::localRotateTo(leafOf(e, &RoomObjectManager::DoorGuestToAtrie), {0, 30, 0}, 0.1));
    });
    // The same for the atelier's side, which is a separate door object.
    t.add("openSmallAtrieDoor", [](Eventer& e) {
        e.freeSeq().then(step::localRotateTo(leafOf(e, &RoomObjectManager::DoorAtrieToGuest), {0, 30, 0}, 0.1));
    });
    t.add("moveGuestRoomChair", [](Eventer& e) {
        GameObject* chair = e.stage.getTmpTappedObject();
        if (!chair) throw EventError("no room object was tapped");
        // Tips the chair 20 degrees and back again. Both turns are relative, so they cancel out
        // and the chair keeps whatever rotation it was placed with.
        e.freeSeq()
            .then(step::rotateBy(chair->transform(), {0, 0, 20}, 0.3))
            .then(step::rotateBy(chair->transform(), {0, 0, -20}, 0.3));
    });
    // The parameter names the sprite to show. The two rows below fix that name, so this one called
    // with "asa" does what guestRoom_windowMorning does.
    t.add("guestRoom_window", [](Eventer& e, const std::string& s) {
        TobelUtils::showSimpleSprite(e.roomObjectManager().GeustRoomWindow.get(), s);
    });
    t.add("guestRoom_windowNight",
          [](Eventer& e) { TobelUtils::showSimpleSprite(e.roomObjectManager().GeustRoomWindow.get(), "yoru"); });
    t.add("guestRoom_windowMorning",
          [](Eventer& e) { TobelUtils::showSimpleSprite(e.roomObjectManager().GeustRoomWindow.get(), "asa"); });
}

const EventRows rows(doors);

}  // namespace

}  // namespace corvane
