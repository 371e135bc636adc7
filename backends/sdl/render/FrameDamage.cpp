#include "backends/sdl/render/FrameDamage.hpp"

#include <algorithm>

namespace corvane::sdl {

std::optional<PixelBox> FrameDamage::next(std::uint64_t rest, std::vector<UiMark> screenMarks) {
    std::optional<PixelBox> area;
    if (kept_ && rest == rest_) {
        PixelBox box;
        size_t common = std::min(marks_.size(), screenMarks.size());
        for (size_t i = 0; i < common; ++i)
            if (marks_[i] != screenMarks[i]) box = box.unite(marks_[i].box).unite(screenMarks[i].box);
        for (size_t i = common; i < marks_.size(); ++i) box = box.unite(marks_[i].box);
        for (size_t i = common; i < screenMarks.size(); ++i) box = box.unite(screenMarks[i].box);
        area = box;
    }
    kept_ = true;
    rest_ = rest;
    marks_ = std::move(screenMarks);
    return area;
}

}  // namespace corvane::sdl
