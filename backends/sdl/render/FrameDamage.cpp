/*
 * Compares a frame's marks with those kept from the frame before and gives the area whose pixels
 * may differ. next() pairs marks by place when the same things come in the same order, and by
 * thing otherwise, then keeps the new marks for the next call. Each frame must therefore be passed
 * once, with its marks in drawing order.
 */
#include "backends/sdl/render/FrameDamage.hpp"

#include <algorithm>
#include <unordered_map>

namespace corvane::sdl {
namespace {

bool sameThings(const std::vector<DrawMark>& a, const std::vector<DrawMark>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const DrawMark& x, const DrawMark& y) { return x.who == y.who; });
}

// Every mark that differs from the one at its place, old and new.
PixelArea byPlace(const std::vector<DrawMark>& before, const std::vector<DrawMark>& now) {
    PixelArea changed;
    size_t common = std::min(before.size(), now.size());
    for (size_t i = 0; i < common; ++i)
        if (before[i] != now[i]) {
            changed.add(before[i].box);
            changed.add(now[i].box);
        }
    // At most one of these two loops runs: the longer list's tail has no partner, so its boxes
    // count whole.
    for (size_t i = common; i < before.size(); ++i) changed.add(before[i].box);
    for (size_t i = common; i < now.size(); ++i) changed.add(now[i].box);
    return changed;
}

// The things that came or went, and those that stayed but changed; none when a thing is drawn
// twice or the things that stayed are drawn in another order.
std::optional<PixelArea> byThing(const std::vector<DrawMark>& before, const std::vector<DrawMark>& now) {
    std::unordered_map<std::uint64_t, size_t> placeBefore;
    placeBefore.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i)
        if (!placeBefore.emplace(before[i].who, i).second) return std::nullopt;
    PixelArea changed;
    std::vector<bool> stayed(before.size(), false);
    std::optional<size_t> lastStayed;
    for (const DrawMark& mark : now) {
        auto it = placeBefore.find(mark.who);
        if (it == placeBefore.end()) {
            changed.add(mark.box);
            continue;
        }
        const size_t j = it->second;
        // Places must rise from one kept thing to the next. From A, B, C to A, C they go 0, 2 and
        // only B's box is added; from A, B to B, A they go 1, 0 and the match is given up.
        if (stayed[j] || (lastStayed && j < *lastStayed)) return std::nullopt;
        stayed[j] = true;
        lastStayed = j;
        if (before[j] != mark) {
            changed.add(before[j].box);
            changed.add(mark.box);
        }
    }
    for (size_t j = 0; j < before.size(); ++j)
        if (!stayed[j]) changed.add(before[j].box);
    return changed;
}

}  // namespace

std::optional<PixelArea> FrameDamage::next(std::uint64_t rest, std::vector<DrawMark> marks) {
    std::optional<PixelArea> area;
    firstChange_ = 0;
    if (kept_ && rest == rest_) {
        size_t common = std::min(marks_.size(), marks.size());
        // Stands when one list merely continues the other: 3 marks followed by 5 with the same
        // first 3 give 3.
        firstChange_ = common;
        for (size_t i = 0; i < common; ++i)
            if (marks_[i] != marks[i]) {
                firstChange_ = i;
                break;
            }
        std::optional<PixelArea> matched = sameThings(marks_, marks) ? std::nullopt : byThing(marks_, marks);
        // Also the way out when byThing() gives up, so area is set whenever the hash holds.
        area = matched ? std::move(*matched) : byPlace(marks_, marks);
    }
    kept_ = true;
    rest_ = rest;
    // Only now, since the comparison above reads both the old marks and the new.
    marks_ = std::move(marks);
    return area;
}

}  // namespace corvane::sdl
