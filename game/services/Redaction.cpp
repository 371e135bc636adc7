/*
 * Replaces the given secrets one after another, in list order.
 */
#include "game/services/Redaction.hpp"

namespace corvane {

std::string redactSecrets(std::string text, std::initializer_list<std::string_view> secrets) {
    static constexpr std::string_view kMark = "<redacted>";
    for (std::string_view secret : secrets) {
        if (secret.empty()) continue;
        // The search resumes after the inserted mark, so a secret contained in the mark, such as
        // "red", cannot loop forever.
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMark.size()))
            text.replace(at, secret.size(), kMark);
    }
    return text;
}

}  // namespace corvane
