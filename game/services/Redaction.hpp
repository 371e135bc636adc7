// Keeps secrets (backend keys, the push token) out of messages that may reach the log.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace corvane {

// `text` with every occurrence of each non-empty secret replaced by "<redacted>".
std::string redactSecrets(std::string text, std::initializer_list<std::string_view> secrets);

}  // namespace corvane
