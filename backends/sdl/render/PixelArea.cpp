#include "backends/sdl/render/PixelArea.hpp"

#include <cstdint>
#include <limits>

namespace corvane::sdl {
namespace {

std::int64_t pixels(const PixelBox& b) { return b.empty() ? 0 : std::int64_t{b.w} * b.h; }

// What drawing `a` and `b` as one box costs beyond drawing each.
std::int64_t waste(const PixelBox& a, const PixelBox& b) { return pixels(a.unite(b)) - pixels(a) - pixels(b); }

// Close enough to draw as one: the box holding both is little more than the two.
bool belongTogether(const PixelBox& a, const PixelBox& b) {
    return waste(a, b) <= (pixels(a) + pixels(b)) / 4 + 32 * 32;
}

}  // namespace

void PixelArea::add(PixelBox box) {
    if (box.empty()) return;
    // A merged box may now reach others: merge until none is close.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes_.size(); ++i)
            if (belongTogether(boxes_[i], box)) {
                box = box.unite(boxes_[i]);
                boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
    }
    boxes_.push_back(box);
    if (boxes_.size() <= kMaxBoxes) return;
    size_t bestA = 0, bestB = 1;
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (size_t a = 0; a < boxes_.size(); ++a)
        for (size_t b = a + 1; b < boxes_.size(); ++b)
            if (std::int64_t w = waste(boxes_[a], boxes_[b]); w < least) {
                least = w;
                bestA = a;
                bestB = b;
            }
    PixelBox joined = boxes_[bestA].unite(boxes_[bestB]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bestB));
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bestA));
    add(joined);
}

std::int64_t PixelArea::pixels() const {
    std::int64_t n = 0;
    for (const PixelBox& b : boxes_) n += sdl::pixels(b);
    return n;
}

PixelBox PixelArea::bounds() const {
    PixelBox all;
    for (const PixelBox& b : boxes_) all = all.unite(b);
    return all;
}

PixelArea PixelArea::within(const PixelBox& box) const {
    PixelArea inside;
    for (const PixelBox& b : boxes_) inside.add(b.intersect(box));
    return inside;
}

}  // namespace corvane::sdl
