// The floors of the house and their rooms in order, with where the camera stands in each: the
// atelier is a ring of views turned to around the picture, the other floors are rows of rooms the
// camera slides along.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace corvane {

struct RoomInfo {
    std::string id;
    int day = 0;               // first saved day on which the room exists (the atelier filters by it)
    float cameraPosition = 0;  // camera x on floors other than the atelier
    int cameraRotateZ = 0;     // camera turn about the vertical axis in the atelier, degrees
    bool rotate = false;       // reached by turning

    RoomInfo(std::string id, int day, float cameraPosition)
        : id(std::move(id)), day(day), cameraPosition(cameraPosition) {}
    RoomInfo(std::string id, int day, float cameraPosition, int cameraRotateZ, bool rotate)
        : id(std::move(id)), day(day), cameraPosition(cameraPosition), cameraRotateZ(cameraRotateZ), rotate(rotate) {}
};

struct FloorInfo {
    std::string id;
    std::string name;
    glm::vec3 cameraInitPosition{0, 0, 0};
    std::vector<RoomInfo> roomInfoList;
};

inline constexpr const char* FLOOR_ATRIE = "atrie";

// The floors for saved day `day`, in order: atelier, guest room, dining room, study, dark room.
std::vector<FloorInfo> buildFloorList(int day);

}  // namespace corvane
