// Derived constants; see GameDefine.hpp.
#include "game/core/GameDefine.hpp"

namespace corvane::GameDefine {

int dropItemYHoseiFor(int screenHeight) { return static_cast<int>(100.0 * screenHeight / 1136.0); }

}  // namespace corvane::GameDefine
