#include "backends/sdl/render/FrameDamage.hpp"

#include <algorithm>

namespace corvane::sdl {

std::optional<PixelArea> FrameDamage::next(std::uint64_t rest, std::vector<DrawMark> marks) {
    std::optional<PixelArea> area;
    firstChange_ = 0;
    if (kept_ && rest == rest_) {
        PixelArea changed;
        size_t common = std::min(marks_.size(), marks.size());
        firstChange_ = common;
        for (size_t i = 0; i < common; ++i)
            if (marks_[i] != marks[i]) {
                firstChange_ = std::min(firstChange_, i);
                changed.add(marks_[i].box);
                changed.add(marks[i].box);
            }
        for (size_t i = common; i < marks_.size(); ++i) changed.add(marks_[i].box);
        for (size_t i = common; i < marks.size(); ++i) changed.add(marks[i].box);
        area = std::move(changed);
    }
    kept_ = true;
    rest_ = rest;
    marks_ = std::move(marks);
    return area;
}

}  // namespace corvane::sdl
