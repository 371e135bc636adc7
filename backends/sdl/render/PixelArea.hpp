// Pixels to draw again, as a few boxes. Boxes near each other are kept as one, since one pass over a
// list costs less than two; far ones stay apart, since two corners of the screen are not the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/sdl/render/PixelBox.hpp"

namespace corvane::sdl {

class PixelArea {
public:
    static constexpr std::size_t kMaxBoxes = 4;

    void add(PixelBox box);
    const std::vector<PixelBox>& boxes() const { return boxes_; }
    bool empty() const { return boxes_.empty(); }
    // Pixels in the boxes, those where boxes overlap counted each time (they are drawn each time).
    std::int64_t pixels() const;
    // The smallest box holding the whole area.
    PixelBox bounds() const;
    // The area inside `box`.
    PixelArea within(const PixelBox& box) const;

private:
    std::vector<PixelBox> boxes_;
};

}  // namespace corvane::sdl
