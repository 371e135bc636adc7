// Text that came from a server, made fit for the log and the preference store: a server may send
// anything, including control characters that forge log lines and texts of any length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// The longest server error text kept, in bytes.
inline constexpr std::size_t kMaxPeerMessageBytes = 200;
// The longest object id accepted from a server.
inline constexpr std::size_t kMaxObjectIdBytes = 64;

// `text` without control characters (C0, DEL, C1) and invalid UTF-8, cut at a character boundary
// to at most `maxBytes` bytes; a cut text ends in "...".
std::string printablePeerText(std::string_view text, std::size_t maxBytes = kMaxPeerMessageBytes);

// An id a server may assign: 1 to kMaxObjectIdBytes of ASCII letters, digits, '-' and '_'. Anything
// else is refused rather than cut, since a changed id would name another object.
bool isUsableObjectId(std::string_view id);

}  // namespace corvane
