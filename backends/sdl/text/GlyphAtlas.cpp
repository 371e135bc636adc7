/*
 * Packs glyph bitmaps left to right on shelves and uploads each to a page's texture, returning its
 * place in texels and in texture coordinates. add() offers a bitmap to the newest page through
 * place() and opens another page when that one refuses. Room left on earlier pages or closed
 * shelves is not used again.
 */
#include "backends/sdl/text/GlyphAtlas.hpp"

#include <algorithm>
#include <cstring>

namespace corvane::sdl {

bool GlyphAtlas::place(Page& page, int width, int height, int& x, int& y) const {
    // On a page of 1024 with cursorX at 1000, a glyph 23 wide still fits and one 24 wide opens a
    // new shelf.
    if (page.cursorX + width + kPadding > pageSize_) {
        page.shelfY += page.shelfHeight + kPadding;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + height + kPadding > pageSize_) return false;
    x = page.cursorX + kPadding;
    y = page.shelfY + kPadding;
    page.cursorX += width + kPadding;
    if (height > page.shelfHeight) page.shelfHeight = height;
    return true;
}

AtlasSlot GlyphAtlas::add(int width, int height, const std::uint8_t* alpha) {
    AtlasSlot slot;
    if (width <= 0 || height <= 0 || width + 2 * kPadding > pageSize_ || height + 2 * kPadding > pageSize_) return slot;
    int x = 0, y = 0;
    if (pages_.empty() || !place(pages_.back(), width, height, x, y)) {
        // Left undefined: only what glyphs and their padding write is ever sampled, so the driver
        // keeps no memory for the rest of the page.
        pages_.push_back({std::make_unique<GlTexture>(pageSize_, pageSize_, nullptr, true, Texels::Coverage), 0, 0, 0});
        // Cannot fail: the size test above leaves room for both paddings, so at 1024 a side of up
        // to 1022 fits.
        place(pages_.back(), width, height, x, y);
    }
    // The glyph inside its ring of clear padding, cut to the page.
    const int left = std::max(x - kPadding, 0), bottom = std::max(y - kPadding, 0);
    // A glyph may end at the page's very edge: x 1001 and width 23 give 1025, cut to 1024.
    const int right = std::min(x + width + kPadding, pageSize_), top = std::min(y + height + kPadding, pageSize_);
    const int ringWidth = right - left;
    std::vector<std::uint8_t> ringed(static_cast<size_t>(ringWidth) * (top - bottom), 0);
    for (int row = 0; row < height; ++row)
        std::memcpy(&ringed[static_cast<size_t>(row + y - bottom) * ringWidth + (x - left)],
                    alpha + static_cast<size_t>(row) * width, static_cast<size_t>(width));
    pages_.back().texture->upload(left, bottom, ringWidth, top - bottom, ringed.data());
    slot.page = static_cast<int>(pages_.size()) - 1;
    slot.x = x;
    slot.y = y;
    slot.width = width;
    slot.height = height;
    float size = static_cast<float>(pageSize_);
    slot.uvMin = {x / size, y / size};
    slot.uvMax = {(x + width) / size, (y + height) / size};
    return slot;
}

}  // namespace corvane::sdl
