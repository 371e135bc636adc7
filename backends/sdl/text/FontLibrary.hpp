// The game's fonts by resource name and pixel size. A font name resolves through the resources
// (and so the manifest) to its file; every font resource in the folder "Fonts/Fallback", in name
// order, follows it as a fallback for characters it lacks. Also the source of the metrics that UI
// text layout measures with, so layout and drawing agree.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/text/FontFace.hpp"
#include "backends/sdl/text/GlyphAtlas.hpp"
#include "engine/ui/FontMetrics.hpp"

namespace corvane {
class Resources;
}

namespace corvane::sdl {

class FontLibrary {
public:
    explicit FontLibrary(const Resources& resources);

    // None when no file of the font opens (logged once per name).
    std::shared_ptr<FontFace> face(std::string_view name, int pixelSize);
    // Metrics of the font at `size` units, measured at that many pixels; none as for `face`.
    std::shared_ptr<const FontMetrics> metrics(std::string_view name, int size);

    GlyphAtlas& atlas() { return atlas_; }

private:
    const std::vector<std::filesystem::path>* filesFor(std::string_view name);

    const Resources& resources_;
    GlyphAtlas atlas_;
    std::optional<std::vector<std::filesystem::path>> fallbacks_;
    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files_;  // empty: unusable
    struct Sized {
        std::shared_ptr<FontFace> face;
        std::shared_ptr<const FontMetrics> metrics;
    };
    const Sized& sized(std::string_view name, int pixelSize);

    std::map<std::pair<std::string, int>, Sized, std::less<>> faces_;
};

}  // namespace corvane::sdl
