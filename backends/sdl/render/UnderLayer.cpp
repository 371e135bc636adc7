/*
 * Keeps a picture of a frame's first draws with the marks it was made from, and tells how many
 * draws a later frame can take from it. holds() answers that; worthMaking() and regionFor() help
 * decide on a new picture, target() supplies its framebuffer, and made() must follow once it is
 * drawn.
 */
#include "backends/sdl/render/UnderLayer.hpp"

#include <algorithm>

namespace corvane::sdl {

namespace {

constexpr int kTile = 64;  // llvmpipe's; a texture of part of a tile costs the whole tile

int roundDown(int v) { return v / kTile * kTile; }  // v at least 0

}  // namespace

size_t UnderLayer::holds(std::uint64_t rest, std::span<const DrawMark> marks, const PixelBox& needed) const {
    if (!kept_ || rest != rest_ || marks.size() < marks_.size() || !region_.contains(needed)) return 0;
    // All or nothing: one changed mark gives 0, while marks beyond the kept ones do not matter.
    return std::equal(marks_.begin(), marks_.end(), marks.begin()) ? marks_.size() : 0;
}

bool UnderLayer::worthMaking(size_t count) {
    // True from the second equal count in a row: 5, 7, 7 gives false, false, true.
    bool stable = count == lastFirstChange_;
    lastFirstChange_ = count;
    return count > 0 && stable;
}

PixelBox UnderLayer::regionFor(const PixelBox& needed, glm::ivec2 size) const {
    const PixelBox whole{0, 0, size.x, size.y};
    PixelBox region = needed.intersect(whole);
    // Boxes drawn again before, in a frame of this size, are likely to be drawn again.
    if (framebuffer_ && frameSize_ == size) region = region.unite(region_);
    if (region.empty()) return whole;
    const int x0 = roundDown(region.x), y0 = roundDown(region.y);
    // Rounds the far edge up: x = 70, w = 100 becomes 64 to 192.
    const int x1 = roundDown(region.x + region.w + kTile - 1), y1 = roundDown(region.y + region.h + kTile - 1);
    return PixelBox{x0, y0, x1 - x0, y1 - y0}.intersect(whole);
}

Framebuffer* UnderLayer::target(const PixelBox& region, bool stencil) {
    // A replaced framebuffer loses the kept picture.
    if (!framebuffer_ || framebuffer_->width() != region.w || framebuffer_->height() != region.h ||
        framebuffer_->hasStencil() != stencil)
        framebuffer_ = std::make_unique<Framebuffer>(region.w, region.h, stencil);
    if (framebuffer_->complete()) return framebuffer_.get();
    framebuffer_.reset();
    kept_ = false;
    return nullptr;
}

void UnderLayer::made(std::uint64_t rest, std::span<const DrawMark> marks, const PixelBox& region,
                      glm::ivec2 frameSize) {
    rest_ = rest;
    region_ = region;
    frameSize_ = frameSize;
    marks_.assign(marks.begin(), marks.end());
    kept_ = true;
}

void UnderLayer::forget() {
    kept_ = false;
    lastFirstChange_ = 0;
}

}  // namespace corvane::sdl
