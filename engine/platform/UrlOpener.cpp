/*
 * Filters addresses before they reach a platform's launch. The public open runs the check and is
 * not virtual, so implementations supply only the launching step.
 */
#include "engine/platform/UrlOpener.hpp"

#include <string>

#include "engine/log/Log.hpp"

namespace corvane {
namespace {

// `prefix` must be lower case, since only the characters of `text` are folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isWebUrl(std::string_view url) {
    std::size_t rest = 0;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    // The host must not be empty; "http:///x" or "https://" open nothing.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    for (char c : url) {
        // Unsigned, so that UTF-8 bytes from 0x80 up pass; as negative chars they would count as
        // control characters.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::open(std::string_view url) {
    if (!isWebUrl(url)) {
        Log::warning("open URL: refused \"{}\" (only http and https addresses are opened)", url);
        return false;
    }
    return launch(url);
}

}  // namespace corvane
