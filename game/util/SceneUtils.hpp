// Scene changes shared by several screens.
#pragma once

namespace corvane::SceneUtils {

void goTitleScene(float fade);

// Play from the beginning of the chapter of `day` and `round`, as a row of the index starts it: no
// dead end or continue carried over, full life, nothing held, the day and round saved with no
// scenario finished, then the main scene through the fader.
void startChapter(int day, int round);

}  // namespace corvane::SceneUtils
