#include "backends/sdl/image/ImageHeader.hpp"

#include <charconv>
#include <cstdint>

namespace corvane::sdl {
namespace {

std::optional<glm::ivec2> pngSize(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    auto word = [&](size_t at) {
        std::uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return v;
    };
    std::uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return std::nullopt;
    return glm::ivec2(static_cast<int>(w), static_cast<int>(h));
}

// A plain number of pixels in attribute `name` of the tag `tag` ("640", not "50%" or "10cm").
std::optional<int> pixelAttribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        bool whole = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        size_t quote = at + name.size() + 1;
        if (!whole || quote >= tag.size() || tag[at + name.size()] != '=' || (tag[quote] != '"' && tag[quote] != '\''))
            continue;
        size_t end = tag.find(tag[quote], quote + 1);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view value = tag.substr(quote + 1, end - quote - 1);
        if (value.ends_with("px")) value.remove_suffix(2);
        double number = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (ec != std::errc() || ptr != value.data() + value.size() || number < 1 || number > 1 << 20)
            return std::nullopt;
        return static_cast<int>(number + 0.5);
    }
    return std::nullopt;
}

std::optional<glm::ivec2> svgSize(std::string_view bytes) {
    size_t open = bytes.substr(0, 4096).find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = bytes.substr(open, close - open);
    auto w = pixelAttribute(tag, "width"), h = pixelAttribute(tag, "height");
    if (!w || !h) return std::nullopt;
    return glm::ivec2(*w, *h);
}

}  // namespace

std::optional<glm::ivec2> declaredImageSize(std::string_view bytes) {
    if (auto size = pngSize(bytes)) return size;
    return svgSize(bytes);
}

}  // namespace corvane::sdl
