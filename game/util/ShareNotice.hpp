// What the player is told after a share on a platform without a share sheet: where the picture
// was saved and whether the text went to the clipboard.
#pragma once

#include <string>

#include "engine/platform/Share.hpp"

namespace corvane::ShareNotice {

// The notice for what a share left behind; empty when the platform's own sheet took it.
std::string text(const ShareReceipt& receipt);

}  // namespace corvane::ShareNotice
