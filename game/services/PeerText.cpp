/*
 * Makes server text printable and bounded, and checks server ids against a fixed set of
 * characters.
 */
#include "game/services/PeerText.hpp"

#include <utf8.h>

#include <iterator>

namespace corvane {

std::string printablePeerText(std::string_view text, std::size_t maxBytes) {
    static constexpr std::string_view kEllipsis = "...";
    std::string out;
    // Invalid bytes become '?' first, so the decoding below meets only valid UTF-8 and does not
    // throw.
    std::string valid = utf8::replace_invalid(std::string(text), U'?');
    for (auto it = valid.begin(); it != valid.end();) {
        char32_t c = utf8::next(it, valid.end());
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029) c = U' ';
        std::string encoded;
        utf8::append(c, std::back_inserter(encoded));
        // With maxBytes 10 and twelve letters, the eleventh does not fit; the text is cut back to
        // seven letters, then "..." is added. Whole characters are removed, never single bytes.
        if (out.size() + encoded.size() > maxBytes) {
            while (out.size() + kEllipsis.size() > maxBytes && !out.empty()) {
                auto end = out.end();
                utf8::prior(end, out.begin());
                out.erase(end, out.end());
            }
            return out + std::string(kEllipsis);
        }
        out += encoded;
    }
    return out;
}

bool isUsableObjectId(std::string_view id) {
    if (id.empty() || id.size() > kMaxObjectIdBytes) return false;
    for (char c : id) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace corvane
