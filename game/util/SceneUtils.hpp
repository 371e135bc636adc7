// Scene changes shared by several screens.
#pragma once

#include <string>

namespace corvane::SceneUtils {

void goTitleScene(float fade);

// Play from the beginning of the chapter of `day` and `round`, as a row of the index starts it: no
// dead end or continue carried over, full life, nothing held, the day and round saved with no
// scenario finished, then the main scene through the fader. The index goes on to its list of the
// chapter's scenarios instead (`scene`, `fade`).
void startChapter(int day, int round, const std::string& scene = "MainScene", float fade = 0.5f);

}  // namespace corvane::SceneUtils
