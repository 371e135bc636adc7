// Start-up, run once before the first scene loads: the persistent manager object, the number
// format, the first-launch language, the language in force and the start-up tables.
#pragma once

namespace corvane {

class World;

namespace RuntimeInitializer {

// The persistent manager object's template.
inline constexpr const char* MANAGER_TEMPLATE = "Templates/Manager";

void InitializeBeforeSceneLoad(World& world);

}  // namespace RuntimeInitializer
}  // namespace corvane
