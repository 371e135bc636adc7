/*
 * Recognises an encoded image by its leading bytes and reads its declared size without decoding
 * pixels. declaredImageSize() picks one parser per format, and each parser relies on
 * imageFormatOf() having matched the signature. Input that is cut short or malformed ends in
 * nullopt. Sizes pass through side(), which keeps them within an int.
 */
#include "backends/sdl/image/ImageHeader.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace corvane::sdl {
namespace {

constexpr double kLargestSide = 1 << 30;

// Capping before the conversion matters, since turning a double too large for int into one is
// undefined. Rounds to nearest: 12.5 gives 13.
int side(double pixels) { return static_cast<int>(std::min(pixels, kLargestSide) + 0.5); }

// The caller makes sure that at + count lies within the bytes.
std::uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    std::uint32_t v = 0;
    // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed, and
    // would set the higher bits. The bytes 01 02 give 258.
    for (size_t i = 0; i < count; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

std::optional<glm::ivec2> pngSize(std::string_view bytes) {
    // The 8-byte signature and a 4-byte chunk length put the chunk type at 12, the width at 16 and
    // the height at 20, so 24 bytes are enough.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    std::uint32_t w = bigEndian(bytes, 16, 4), h = bigEndian(bytes, 20, 4);
    if (w == 0 || h == 0) return std::nullopt;
    return glm::ivec2(side(w), side(h));
}

// The first start-of-frame segment; the markers before it are skipped by their lengths.
std::optional<glm::ivec2> jpegSize(std::string_view bytes) {
    // Skips the two-byte start-of-image marker.
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        std::uint8_t marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            at += 2;
            continue;
        }
        std::uint32_t length = bigEndian(bytes, at + 2, 2);
        // C4, C8 and CC lie in the same range but are not frames: they stand for Huffman tables, a
        // reserved code and arithmetic coding settings.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker, length and one precision byte take 5 bytes; the height comes next, then the
            // width, ending at 9.
            if (at + 9 > bytes.size()) return std::nullopt;
            std::uint32_t h = bigEndian(bytes, at + 5, 2), w = bigEndian(bytes, at + 7, 2);
            if (w == 0 || h == 0) return std::nullopt;
            return glm::ivec2(side(w), side(h));
        }
        // The length counts its own two bytes, so a smaller one is malformed. It leaves out the
        // marker, hence the extra 2 in the step: a segment at 2 with length 16 leads to 20.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// The value of attribute `name` of the tag `tag`, without its quotes.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Whitespace must come before the name, so that "width" is not found inside
        // "stroke-width". A match that fails here only moves the search on.
        bool whole =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t quote = at + name.size() + 1;
        if (!whole || quote >= tag.size() || tag[at + name.size()] != '=' || (tag[quote] != '"' && tag[quote] != '\''))
            continue;
        size_t end = tag.find(tag[quote], quote + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(quote + 1, end - quote - 1);
    }
    return std::nullopt;
}

// A length in pixels ("640", "12px", "2in"); none for relative units, percentages and nonsense.
std::optional<double> pixelLength(std::string_view value) {
    double number = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (ec != std::errc() || !(number > 0)) return std::nullopt;
    std::string_view unit(ptr, value.data() + value.size() - ptr);
    struct Unit {
        std::string_view name;
        double pixels;
    };
    // Absolute units at 96 pixels an inch: "12pt" is 12 × 96 / 72 = 16 pixels. The whole rest of
    // the value must equal a name, so "50%" and "2em" match nothing.
    static constexpr std::array<Unit, 7> kUnits{
        {{"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}}};
    for (const Unit& u : kUnits)
        if (unit == u.name) return number * u.pixels;
    return std::nullopt;
}

// The width and height of a viewBox "min-x min-y width height".
std::optional<glm::dvec2> viewBoxSize(std::string_view value) {
    std::array<double, 4> numbers{};
    const char* at = value.data();
    const char* end = value.data() + value.size();
    for (double& n : numbers) {
        while (at < end && (*at == ' ' || *at == ',' || *at == '\t' || *at == '\n')) ++at;
        // from_chars does not skip leading whitespace itself, so the loop above does. "0 0 64 32"
        // yields 64 × 32.
        auto [ptr, ec] = std::from_chars(at, end, n);
        if (ec != std::errc()) return std::nullopt;
        at = ptr;
    }
    if (!(numbers[2] > 0) || !(numbers[3] > 0)) return std::nullopt;
    return glm::dvec2(numbers[2], numbers[3]);
}

std::optional<glm::ivec2> svgSize(std::string_view bytes) {
    size_t open = bytes.substr(0, 4096).find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = bytes.substr(open, close - open);
    auto length = [&](std::string_view name) {
        auto value = attribute(tag, name);
        return value ? pixelLength(*value) : std::nullopt;
    };
    std::optional<double> w = length("width"), h = length("height");
    std::optional<std::string_view> box = attribute(tag, "viewBox");
    std::optional<glm::dvec2> view = box ? viewBoxSize(*box) : std::nullopt;
    // Each side falls back on its own: width="100%" height="50" with a viewBox of "0 0 64 32"
    // gives 64 × 50.
    if (!w && view) w = view->x;
    if (!h && view) h = view->y;
    if (!w || !h) return std::nullopt;
    // A positive length under half a pixel rounds to 0, so it is raised to 1.
    return glm::ivec2(std::max(side(*w), 1), std::max(side(*h), 1));
}

}  // namespace

// The exact signatures are tested first, because "<svg" may turn up anywhere in the first 4096
// bytes, even inside another format's data.
ImageFormat imageFormatOf(std::string_view bytes) {
    if (bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8))) return ImageFormat::Png;
    if (bytes.starts_with("\xFF\xD8\xFF")) return ImageFormat::Jpeg;
    // Where the SVG decoder looks for its root element.
    if (bytes.substr(0, 4096).find("<svg") != std::string_view::npos) return ImageFormat::Svg;
    return ImageFormat::Unknown;
}

std::optional<glm::ivec2> declaredImageSize(std::string_view bytes) {
    switch (imageFormatOf(bytes)) {
        case ImageFormat::Png: return pngSize(bytes);
        case ImageFormat::Jpeg: return jpegSize(bytes);
        case ImageFormat::Svg: return svgSize(bytes);
        case ImageFormat::Unknown: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace corvane::sdl
