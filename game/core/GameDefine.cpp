// Derived constants and the reset of the changing ones; see GameDefine.hpp.
#include "game/core/GameDefine.hpp"

namespace corvane::GameDefine {

int dropItemYHoseiFor(int screenHeight) { return static_cast<int>(100.0 * screenHeight / 1136.0); }

void resetToDefaults() {
    PATH_SCENARIO = PATH_SCENARIO_DEFAULT;
    DROP_ITEM_Y_HOSEI = 0;
}

}  // namespace corvane::GameDefine
