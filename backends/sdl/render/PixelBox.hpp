// A rectangle of whole pixels in GL window coordinates (origin lower-left), as glScissor takes it.
#pragma once

#include <algorithm>

namespace corvane::sdl {

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelBox&) const = default;

    PixelBox intersect(const PixelBox& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }
    // Whether every pixel of `o` lies in this box (an empty one lies anywhere).
    bool contains(const PixelBox& o) const {
        return o.empty() || (o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h);
    }
    // The smallest box holding both; an empty box adds nothing.
    PixelBox unite(const PixelBox& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace corvane::sdl
