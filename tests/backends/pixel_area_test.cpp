// The area a partial frame draws again: changes near each other are drawn as one box, far ones
// apart, and never more than a few boxes, always covering every changed pixel.
#include <gtest/gtest.h>

#include <vector>

#include "backends/sdl/render/PixelArea.hpp"

namespace corvane::sdl {
namespace {

bool covers(const PixelArea& area, const PixelBox& box) {
    // Every pixel of `box` lies in some box of the area.
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            bool in = false;
            for (const PixelBox& b : area.boxes()) in = in || (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h);
            if (!in) return false;
        }
    return true;
}

TEST(PixelArea, KeepsFarChangesApartAndNearOnesTogether) {
    struct Case {
        const char* name;
        std::vector<PixelBox> added;
        size_t boxes;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"an empty box adds nothing", {{5, 5, 0, 10}}, 0},
        {"two overlapping boxes", {{0, 0, 100, 100}, {50, 50, 100, 100}}, 1},
        {"a box and one beside it", {{0, 0, 100, 100}, {102, 0, 100, 100}}, 1},
        {"two far corners of a screen", {{0, 0, 40, 40}, {400, 760, 40, 40}}, 2},
        {"a third box bridging two", {{0, 0, 100, 100}, {300, 0, 100, 100}, {90, 0, 220, 100}}, 1},
        {"six scattered boxes",
         {{0, 0, 10, 10}, {200, 0, 10, 10}, {400, 0, 10, 10}, {0, 400, 10, 10}, {200, 400, 10, 10}, {400, 400, 10, 10}},
         PixelArea::kMaxBoxes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelArea area;
        for (const PixelBox& b : c.added) area.add(b);
        EXPECT_EQ(area.boxes().size(), c.boxes);
        for (const PixelBox& b : c.added) EXPECT_TRUE(covers(area, b));
    }
}

TEST(PixelArea, WithinKeepsOnlyWhatLiesInside) {
    PixelArea area;
    area.add({-20, -20, 40, 40});
    area.add({430, 780, 40, 40});
    PixelArea inside = area.within({0, 0, 450, 800});
    ASSERT_EQ(inside.boxes().size(), 2u);
    EXPECT_EQ(inside.boxes()[0], (PixelBox{0, 0, 20, 20}));
    EXPECT_EQ(inside.boxes()[1], (PixelBox{430, 780, 20, 20}));
    EXPECT_EQ(inside.bounds(), (PixelBox{0, 0, 450, 800}));
    EXPECT_TRUE(area.within({100, 100, 10, 10}).empty());
}

}  // namespace
}  // namespace corvane::sdl
