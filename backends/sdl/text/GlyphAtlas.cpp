#include "backends/sdl/text/GlyphAtlas.hpp"

namespace corvane::sdl {

bool GlyphAtlas::place(Page& page, int width, int height, int& x, int& y) const {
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
        std::vector<std::uint8_t> clear(static_cast<size_t>(pageSize_) * pageSize_, 0);
        pages_.push_back(
            {std::make_unique<GlTexture>(pageSize_, pageSize_, clear.data(), true, Texels::Coverage), 0, 0, 0});
        place(pages_.back(), width, height, x, y);
    }
    pages_.back().texture->upload(x, y, width, height, alpha);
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
