// The scene the golden images and the two-ray hit test look at. The main camera stands at the
// origin turned 45° to the right; in front of it: a quad showing the picture (a render texture
// filmed by "FrameCamera" in a separate little world on layer 9), a lit checker wall seen at an
// angle, a striped sprite half revealed by a mask whose alpha fades out to the right, and a UI
// panel with Japanese, Korean and Russian lines, each with a colour tag; also a two-part sprite
// mesh (one part tinted, one greyed by its material), a burst of particles and a balloon on a
// world-space canvas.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/World.hpp"

namespace corvane::test {

struct GoldenScene {
    static constexpr int kPictureLayer = 9;

    GameObject* mainCamera = nullptr;
    GameObject* frameCamera = nullptr;
    GameObject* pictureQuad = nullptr;  // the quad in the room that shows the render texture
    GameObject* disc = nullptr;         // picture world: red disc, left
    GameObject* block = nullptr;        // picture world: blue block, right
};

GoldenScene buildGoldenScene(World& world);

// Camera-relative placement for the main camera: `right`, `up` and `depth` along its axes.
glm::vec3 inFrontOfMainCamera(float right, float up, float depth);

}  // namespace corvane::test
