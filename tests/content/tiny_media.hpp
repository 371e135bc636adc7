// The smallest image and sound the game reads, for content packs written by the tests.
#pragma once

#include <string>

namespace corvane::test {

inline const std::string kTinySvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";

// 8-bit mono PCM at 8000 Hz, one millisecond of silence.
inline const std::string kTinyWav =
    std::string("RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0data\x08\0\0\0", 44) +
    std::string(8, '\x80');

}  // namespace corvane::test
