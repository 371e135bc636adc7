// Silent WAV clips of a chosen length, for the audio tests' scratch content.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// A RIFF/WAVE file of `seconds` of silence: 8 kHz, 8-bit mono.
inline std::string silentWav(double seconds) {
    const std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&out](std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    u32(36 + samples);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);     // block align
    u16(8);     // bits per sample
    out += "data";
    u32(samples);
    out.append(samples, static_cast<char>(0x80));
    return out;
}

}  // namespace corvane
