// Scene changes shared by several screens.
#pragma once

namespace corvane::SceneUtils {

void goTitleScene(float fade);

}  // namespace corvane::SceneUtils
