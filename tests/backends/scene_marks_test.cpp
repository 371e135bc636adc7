// Where a quad of a camera's list lands in pixels: the box it can touch (for telling frames apart)
// and the size it is shown at (for decoding its picture no larger).
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "backends/sdl/render/SceneMarks.hpp"

namespace corvane::sdl {
namespace {

// A 60° camera at the origin looking along +z into a 640 × 1136 target: a unit 10 ahead is
// 1136 / (2 · 10 · tan 30°) ≈ 98.4 pixels.
RenderList cameraList() {
    RenderList list;
    list.view.pixelRect = {0, 0, 640, 1136};
    return list;
}

glm::mat4 quadAt(glm::vec3 at, glm::vec2 size) {
    return glm::scale(glm::translate(glm::mat4(1), at), glm::vec3(size, 1));
}

TEST(SceneMarks, AQuadIsShownAtItsProjectedSize) {
    const RenderList list = cameraList();
    struct Case {
        const char* what;
        glm::mat4 model;
        std::optional<glm::vec2> shown;
    };
    const float unit = 1136 / (2 * 10 * std::tan(glm::radians(30.f)));
    const Case cases[] = {
        {"two units square, ten ahead", quadAt({0, 0, 10}, {2, 2}), glm::vec2(2 * unit)},
        {"stretched along x", quadAt({1, 0, 10}, {6, 2}), glm::vec2(6 * unit, 2 * unit)},
        {"twice as far", quadAt({0, 0, 20}, {2, 2}), glm::vec2(unit)},
        {"reaching behind the camera", quadAt({0, 0, 0}, {4, 4}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<glm::vec2> shown = shownPixels(list, c.model);
        ASSERT_EQ(shown.has_value(), c.shown.has_value());
        if (!shown) continue;
        EXPECT_NEAR(shown->x, c.shown->x, 0.5f);
        EXPECT_NEAR(shown->y, c.shown->y, 0.5f);
    }
}

TEST(SceneMarks, AQuadTouchesItsProjectedBoxWithinTheCamerasRectangle) {
    const RenderList list = cameraList();
    const PixelBox rect{0, 0, 640, 1136};
    PixelBox centre = quadPixels(list, quadAt({0, 0, 10}, {2, 2}));
    EXPECT_NEAR(centre.w, 2 * 98.4, 4);
    EXPECT_NEAR(centre.x + centre.w / 2, 320, 2);
    EXPECT_NEAR(centre.y + centre.h / 2, 568, 2);
    EXPECT_EQ(quadPixels(list, quadAt({0, 0, 0}, {4, 4})), rect) << "behind the camera: all of it";
    PixelBox edge = quadPixels(list, quadAt({6, 0, 10}, {6, 2}));
    EXPECT_EQ(edge.x + edge.w, 640) << "cut at the rectangle's edge";
    EXPECT_TRUE(quadPixels(list, quadAt({60, 0, 10}, {2, 2})).empty()) << "off to the side: nothing";
}

}  // namespace
}  // namespace corvane::sdl
