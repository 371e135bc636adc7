// Start-up; see RuntimeInitializer.hpp.
#include "game/front/RuntimeInitializer.hpp"

#include <clocale>
#include <locale>

#include "engine/core/World.hpp"
#include "engine/prefs/PreferenceFlusher.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"

namespace corvane::RuntimeInitializer {

void InitializeBeforeSceneLoad(World& world) {
    // Progress reaches the disk at the end of the frame that made it, not only at save points.
    world.subsystem<PreferenceFlusher>();
    // The manager carries the audio manager and the scene fader and survives every scene load.
    if (GameObject* manager = instantiate(world, MANAGER_TEMPLATE))
        world.keepAcrossLoads(manager);
    else
        LogUtils::error("RuntimeInitializer: no manager object from {}", MANAGER_TEMPLATE);

    // Table numbers are parsed locale-independently already; the classic locale makes any
    // formatting and stream parsing agree with them on every device (a point before decimals).
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());

    if (!PrefUtils::isSavedLang()) PrefUtils::saveLang(LangUtils::getTerminalLang());
    LangUtils::Init(PrefUtils::loadLang());
    GameManager::load();
    // The engine's pointer input reports a single pointer, so there is no multi-touch to turn off.
}

}  // namespace corvane::RuntimeInitializer
