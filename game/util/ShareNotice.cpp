/*
 * Fills the path into the translated notice at its first {0}, or adds it on a new line when the
 * translation has no placeholder.
 */
#include "game/util/ShareNotice.hpp"

#include "game/lang/LangUtils.hpp"

namespace corvane::ShareNotice {

std::string text(const ShareReceipt& receipt) {
    // Without a saved image nothing is told, even if the text was copied.
    if (!receipt.savedImage) return {};
    std::string notice = LangUtils::Get(LangUtils::KEY::SHARE_MSG_SAVED);
    const std::string path = receipt.savedImage->string();
    if (const std::size_t at = notice.find("{0}"); at != std::string::npos)
        notice.replace(at, 3, path);
    else
        notice += "\n" + path;
    if (receipt.textCopied) notice += "\n" + LangUtils::Get(LangUtils::KEY::SHARE_MSG_COPIED);
    return notice;
}

}  // namespace corvane::ShareNotice
