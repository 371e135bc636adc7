// The house's floors and rooms.
#include "game/main/FloorPlan.hpp"

#include <algorithm>

#include "game/core/GameDefine.hpp"

namespace corvane {

namespace {
// Day 8 keeps only the guest view and the picture in the atelier.
constexpr int DAY_GONE = 999;
}  // namespace

// Builds the floor list afresh for a saved day, and only the atelier's ring depends on that day.
// Rooms whose first day lies after `day` are erased while the rest keep their order and angles:
// day 2 leaves garden02, guest, picture, dining and garden01, and day 4 has all eight. The other
// floors are fixed; their rooms carry day 1 but are never filtered.
std::vector<FloorInfo> buildFloorList(int day) {
    std::vector<RoomInfo> ring = {{"rich", 3, 0, 225, true},   {"garden02", 2, 0, 270, true},
                                  {"guest", 0, 0, 315, true},  {"picture", 0, 0, 0, true},
                                  {"dining", 1, 0, 45, true},  {"garden01", 2, 0, 90, true},
                                  {"sister", 3, 0, 135, true}, {"exit", 4, 0, 180, true}};
    // Must run before the erase, which does the removing: 999 > 8 drops the marked rooms. Only day
    // 8 exactly is treated this way.
    if (day == 8)
        for (RoomInfo& room : ring)
            if (room.id != "picture" && room.id != "guest") room.day = DAY_GONE;
    std::erase_if(ring, [day](const RoomInfo& room) { return room.day > day; });

    return {
        {FLOOR_ATRIE, "アトリエ", GameDefine::cameraInitPosition, std::move(ring)},
        {"guest", "ゲストルーム", GameDefine::cameraGuestRoom, {{"door", 1, -14}, {"bed", 1, 0}}},
        {"dining",
         "ダイニングルーム",
         GameDefine::cameraDiningRoom,
         {{"door", 1, -8}, {"room01", 1, 0}, {"room02", 1, 8}}},
        {"rich", "老人の書斎", GameDefine::cameraRichRoom, {{"door", 1, -14}, {"room01", 1, 0}, {"room02", 1, 14}}},
        {"sister", "暗い部屋", GameDefine::cameraSisterRoom, {{"room01", 1, 0}, {"door", 1, 10}}},
    };
}

}  // namespace corvane
