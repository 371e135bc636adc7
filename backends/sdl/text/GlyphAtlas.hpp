// Textures that hold rasterised glyphs, packed in shelves: one coverage byte a texel, read as white
// with that alpha, so a text is tinted by its vertex colour. A full page starts another.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "backends/sdl/gl/GlTexture.hpp"

namespace corvane::sdl {

struct AtlasSlot {
    int page = -1;  // -1: nothing stored (an empty glyph such as a space)
    int x = 0, y = 0, width = 0, height = 0;
    glm::vec2 uvMin{0, 0}, uvMax{0, 0};
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024) : pageSize_(pageSize) {}

    // Stores a coverage bitmap (`alpha`, w × h, bottom row first); a slot with page -1 when the
    // bitmap is empty or larger than a page.
    AtlasSlot add(int width, int height, const std::uint8_t* alpha);

    const GlTexture& page(int index) const { return *pages_.at(static_cast<size_t>(index)).texture; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Page {
        std::unique_ptr<GlTexture> texture;
        int shelfY = 0;       // bottom of the open shelf
        int shelfHeight = 0;  // tallest glyph on it
        int cursorX = 0;
    };
    static constexpr int kPadding = 1;  // keeps neighbours out of linear filtering

    bool place(Page& page, int width, int height, int& x, int& y) const;

    int pageSize_;
    std::vector<Page> pages_;
};

}  // namespace corvane::sdl
