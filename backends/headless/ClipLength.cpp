/*
 * Works out a playing time from the bytes of a sound held in memory. The WAVE reader walks the
 * chunks forward from byte 12 and needs the format chunk before the data chunk. The Ogg reader
 * takes the sample rate from the front, then searches backwards from the end for a usable page.
 * The little-endian readers check no bounds, so their callers test the size first.
 */
#include "backends/headless/ClipLength.hpp"

#include <algorithm>
#include <cstring>

namespace corvane {
namespace {

// Each byte is widened before its shift, so a high top byte cannot overflow a signed int. Bytes 44
// AC 00 00 (hex) give 44100.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint64_t le64(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint64_t(le32(b, at)) | std::uint64_t(le32(b, at + 4)) << 32;
}

// Compares up to the tag's terminating zero; a tag that would run past the end is no match.
bool tagAt(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// Ogg page header: "OggS", version, flags, granule (8), serial (4), sequence (4), CRC (4), segment
// count, then the segment table.
constexpr std::size_t kPageHeader = 27;

}  // namespace

ClipLengthResult wavLength(std::span<const std::uint8_t> bytes) {
    if (!tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return std::string("not a RIFF/WAVE file");
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = le32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (tagAt(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) return std::string("format chunk too short");
            byteRate = le32(bytes, body + 8);
            if (byteRate == 0) return std::string("format chunk has a byte rate of 0");
        } else if (tagAt(bytes, at, "data")) {
            if (byteRate == 0) return std::string("data chunk before the format chunk");
            // A truncated file plays what it holds.
            const std::size_t held = std::min<std::size_t>(size, bytes.size() - body);
            // 176400 bytes held at 88200 bytes a second play for 2 seconds.
            return double(held) / byteRate;
        }
        // A body at 20 with size 5 puts the next chunk at 26.
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    return std::string(byteRate == 0 ? "no format chunk" : "no data chunk");
}

ClipLengthResult oggVorbisLength(std::span<const std::uint8_t> bytes) {
    if (!tagAt(bytes, 0, "OggS") || bytes.size() < kPageHeader) return std::string("not an Ogg stream");
    // The table has one byte per segment, so with one segment the packet starts at 28.
    const std::size_t segments = bytes[26];
    const std::size_t packet = kPageHeader + segments;
    // Identification header: type 1, "vorbis", version (4), channels (1), sample rate (4).
    if (!tagAt(bytes, packet, "\x01vorbis") || packet + 16 > bytes.size())
        return std::string("no Vorbis identification header");
    const std::uint32_t rate = le32(bytes, packet + 12);
    if (rate == 0) return std::string("Vorbis sample rate of 0");
    // Starts at the last place a whole header fits and includes offset 0: for 100 bytes it tries
    // 73 down to 0.
    for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > 0;)
        if (tagAt(bytes, at, "OggS")) {
            // For Vorbis the granule counts samples up to the page's end: 96000 at 48000 Hz is 2
            // seconds.
            const std::uint64_t granule = le64(bytes, at + 6);
            if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
            return double(granule) / rate;
        }
    return std::string("no Ogg page with a granule position");
}

}  // namespace corvane
