// The named flags of the main scene. They live as long as the scene: every load starts with none.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.hpp"

namespace corvane {

class SceneFlagManager : public Component {
    CORVANE_COMPONENT(SceneFlagManager)
public:
    std::map<std::string, bool, std::less<>> sceneFlagDic;

    void setFlag(std::string_view key, bool val);
    // False for a name that was never set.
    bool getFlag(std::string_view key) const;
};

}  // namespace corvane
