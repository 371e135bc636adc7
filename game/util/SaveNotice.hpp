// The one notice a player gets when the saved game could not be used: the damaged save that was
// moved aside (and where it was kept), or that nothing can be saved on this device. Said once per
// launch, in the language in force; the title shows it.
#pragma once

#include <optional>
#include <string>

namespace corvane {

class PreferenceStore;

namespace SaveNotice {

// The message about `store` not told yet; none when there is nothing (new) to say.
std::optional<std::string> take(const PreferenceStore& store);
// Forgets what was told (a new launch, in tests).
void reset();

}  // namespace SaveNotice
}  // namespace corvane
