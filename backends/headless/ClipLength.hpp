// How long a sound file plays, read from its header without decoding it: RIFF/WAVE (the data
// chunk's size over the format's byte rate) and Ogg Vorbis (the last page's granule position over
// the identification header's sample rate).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace corvane {

// Seconds, or what is wrong with the header.
using ClipLengthResult = std::variant<double, std::string>;

ClipLengthResult wavLength(std::span<const std::uint8_t> bytes);
ClipLengthResult oggVorbisLength(std::span<const std::uint8_t> bytes);

}  // namespace corvane
