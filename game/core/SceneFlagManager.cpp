// Scene flags; see SceneFlagManager.hpp.
#include "game/core/SceneFlagManager.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(SceneFlagManager);

// A later call overwrites the earlier value; setting false keeps the entry, which getFlag reads
// like an absent one.
void SceneFlagManager::setFlag(std::string_view key, bool val) { sceneFlagDic.insert_or_assign(std::string(key), val); }

bool SceneFlagManager::getFlag(std::string_view key) const {
    // find, unlike operator[], adds no entry for an unknown name.
    const auto it = sceneFlagDic.find(key);
    return it != sceneFlagDic.end() && it->second;
}

}  // namespace corvane
