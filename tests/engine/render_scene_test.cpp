// The render, physics and animation components as scene files author them: every field name and
// enum the loader reads, the sprite mesh's part columns, and an animator whose controller is a
// content file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorControllerLibrary.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/render/AmbientLight.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

// Loads one scene and one animator controller from JSON text and compares the components that come
// out with the values written here. Before each test the fixture writes both files into a scratch
// content folder, points Resources at it and connects the world to it for scenes and controllers.
// One test loads Atelier, walks through its objects and then runs some frames to see the animator
// move an object. The other writes a scene with bad mesh columns and reads the log. A value
// changed in the JSON needs the matching expectation changed too.
constexpr const char* kAtelier = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 1, -8] },
    "components": [ { "type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.1, "farClipPlane": 200,
                      "depth": 1, "cullingMask": 1, "clearFlags": "DepthOnly", "backgroundColor": "#102030FF",
                      "viewportRect": [0, 0, 1, 1], "targetTexture": "" },
                    { "type": "Light", "lightType": "Spot" } ] },
  { "name": "FrameCamera", "transform": { "position": [100, 0, -10] },
    "components": [ { "type": "Camera", "cullingMask": 512, "targetTexture": "PictureView" },
                    { "type": "RenderTexture", "name": "PictureView", "width": 400, "height": 300 } ] },
  { "name": "Picture", "transform": { "scale": [4, 3, 1] },
    "components": [ { "type": "SpriteRenderer", "renderTexture": "PictureView", "size": [1, 1], "pivot": [0.5, 0.5],
                      "pixelsPerUnit": 100, "sortingLayer": 1, "sortingOrder": 2, "lit": true,
                      "maskInteraction": "VisibleOutsideMask", "material": "Diffuse", "color": "#FFFFFF80", "sprite": "" },
                    { "type": "QuadCollider" } ] },
  { "name": "Girl", "layer": 9, "transform": { "position": [100, 0, 0] },
    "components": [ { "type": "Animator", "controller": "Animators/Girl", "speed": 1 },
                    { "type": "SpriteMesh", "material": "GirlColour", "color": "#FF0000FF", "pixelsPerUnit": 50,
                      "partSprites": ["girl/body", "girl/head"], "partPositions": [0, 0, 0, 0, 1.5, 0],
                      "partRotations": [0, 10], "partSizes": [1, 2, 1, 1], "partMaterials": ["", "Skin"],
                      "partTints": ["#FFFFFFFF", "#808080FF"] } ],
    "children": [
      { "name": "Arm" },
      { "name": "HitHand", "layer": 9, "components": [ { "type": "BoxCollider", "center": [0, 0.5, 0], "size": [0.5, 1, 0.2] } ] },
      { "name": "Mask", "components": [ { "type": "SpriteMask", "sprite": "masks/round", "alphaCutoff": 0.5,
                                          "customRange": true, "backLayer": 0, "backOrder": -1,
                                          "frontLayer": 0, "frontOrder": 3, "size": [2, 2] } ] },
      { "name": "Eyes", "components": [ { "type": "Light", "lightType": "Point", "color": "#FFEEDDFF", "intensity": 3,
                                          "range": 2, "spotAngle": 14, "innerSpotAngle": 10, "cullingMask": 512 } ] } ] },
  { "name": "Ambient", "components": [ { "type": "AmbientLight", "color": "#333333FF", "intensity": 0.5, "cullingMask": -1 } ] },
  { "name": "TapEffect", "components": [ { "type": "ParticleEmitter", "sprite": "fx/star", "playOnEnable": false,
      "looping": false, "duration": 1, "rate": 5, "burst": 2, "lifetime": 0.5, "speed": 3, "direction": [0, 0, -1],
      "spread": 45, "startSize": 0.1, "endSize": 0.3, "startColor": "#FFFF00FF", "colorOverLifeStart": "#FFFFFFFF",
      "colorOverLifeEnd": "#FFFFFF00", "gravity": [0, -1, 0], "maxParticles": 50, "seed": 3,
      "sortingLayer": 4, "sortingOrder": 0, "lit": false, "maskInteraction": "None", "material": "" } ] }
] })";

// Girl's Animator names this file as "Animators/Girl". The one track slides Arm along x from 0 to
// 1 in one second, so half a second into the clip x is 0.5. The Welcome state names no clip, and
// the test still expects play to accept it.
constexpr const char* kGirl = R"({ "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Welcome" } ],
  "clips": { "Idle": { "loop": true, "tracks": [ { "path": "Arm", "property": "localPosition",
      "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [1, 0, 0] } ] } ] } } })";

// Folders are made first because opening an output stream does not create them. Binary mode keeps
// newlines as given, and the temporary stream is closed at the end of its statement, so the file
// is complete when this returns.
void writeFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class RenderSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files come before setContentRoot, which returns false and logs an error when the
        // root is not an existing folder.
        writeFile(scratch / "content/Scenes/Atelier.json", kAtelier);
        writeFile(scratch / "content/Animators/Girl.json", kGirl);
        resources.setContentRoot(scratch / "content");
        installSceneSource(world, resources);
        // Controllers are read through the same Resources as scenes, so "Animators/Girl" is looked
        // up under the scratch content folder as well.
        world.subsystem<AnimatorControllerLibrary>().setTextSource(
            [this](std::string_view path) { return resources.loadText(path); });
    }

    // The order of these members matters. They are destroyed from last to first, so the world goes
    // while the resources that its controller library reaches through the lambda still exist, and
    // the scratch folder goes last.
    ScratchDir scratch;
    Resources resources;
    World world;
};

TEST_F(RenderSceneTest, EveryAuthoredFieldArrives) {
    LogCapture log;
    // Loading is not enough: a rejected value can be logged while the load still succeeds, so the
    // log must be empty too. The message guards against an empty log because front() on an empty
    // list is undefined.
    bool loaded = world.loadSceneNow("Atelier");
    ASSERT_TRUE(loaded && log.lines().empty()) << (log.lines().empty() ? "" : log.lines().front().text);

    // Two cameras are in the scene, and only the one tagged MainCamera may be returned here.
    Camera* main = Camera::main(world);
    ASSERT_TRUE(main);
    EXPECT_FLOAT_EQ(main->fieldOfView, 50);
    EXPECT_FLOAT_EQ(main->nearClipPlane, 0.1f);
    EXPECT_EQ(main->clearFlags, CameraClear::DepthOnly);
    EXPECT_EQ(main->backgroundColor.hex(), "#102030FF");
    // In a component entry "type" already names the component class, so the kind of light is
    // written as "lightType" although it lands in the member called type.
    EXPECT_EQ(main->gameObject().getComponent<Light>()->type, LightType::Spot);
    Camera* frame = world.find("FrameCamera")->getComponent<Camera>();
    // The camera gives no size of its own. 400 by 300 is the size of the RenderTexture named
    // PictureView, the name in its targetTexture field.
    EXPECT_EQ(frame->targetSize(), glm::ivec2(400, 300));
    // The file writes the mask as a number: 512 is 1 shifted left by 9, the layer Girl and HitHand
    // are on.
    EXPECT_EQ(frame->cullingMask, layerBit(9));

    auto* picture = world.find("Picture")->getComponent<SpriteRenderer>();
    EXPECT_EQ(picture->renderTexture, "PictureView");
    EXPECT_EQ(picture->maskInteraction, MaskInteraction::VisibleOutsideMask);
    EXPECT_TRUE(picture->lit);
    EXPECT_EQ(picture->sortingOrder, 2);
    EXPECT_EQ(picture->material, "Diffuse");
    // The alpha byte 80 in hex is 128, so the result is 128 / 255, about 0.502, and not exactly
    // one half.
    EXPECT_NEAR(picture->color().a, 128 / 255.f, 1e-6f);
    EXPECT_TRUE(world.find("Picture")->getComponent<QuadCollider>());

    auto* mesh = world.find("Girl")->getComponent<SpriteMesh>();
    // Two entries in partSprites make two parts. The flat columns are cut by part: part 1 takes
    // position numbers 3 to 5, which are 0, 1.5, 0, and part 0 takes size numbers 0 and 1, which
    // are 1, 2.
    ASSERT_EQ(mesh->parts.size(), 2u);
    EXPECT_EQ(mesh->parts[1].sprite, "girl/head");
    EXPECT_EQ(mesh->parts[1].position, glm::vec3(0, 1.5f, 0));
    EXPECT_FLOAT_EQ(mesh->parts[1].rotation, 10);
    EXPECT_EQ(mesh->parts[0].size, glm::vec2(1, 2));
    // Part 0 answers with the material of the whole mesh, while part 1 answers with its own entry.
    EXPECT_EQ(mesh->partMaterial(0), "GirlColour");
    EXPECT_EQ(mesh->partMaterial(1), "Skin");
    EXPECT_EQ(mesh->parts[1].tint.hex(), "#808080FF");

    auto* hand = world.find("Girl/HitHand")->getComponent<BoxCollider>();
    EXPECT_EQ(hand->center, glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(hand->size, glm::vec3(0.5f, 1, 0.2f));
    auto* mask = world.find("Girl/Mask")->getComponent<SpriteMask>();
    EXPECT_FLOAT_EQ(mask->alphaCutoff, 0.5f);
    // The front end of the range is included: layer 0, order 3 is covered and order 4 in the same
    // layer is not.
    EXPECT_TRUE(mask->covers(0, 3));
    EXPECT_FALSE(mask->covers(0, 4));
    auto* eyes = world.find("Girl/Eyes")->getComponent<Light>();
    EXPECT_FLOAT_EQ(eyes->intensity, 3);
    EXPECT_FLOAT_EQ(eyes->spotAngle, 14);
    EXPECT_EQ(eyes->color().hex(), "#FFEEDDFF");
    EXPECT_FLOAT_EQ(world.find("Ambient")->getComponent<AmbientLight>()->intensity, 0.5f);

    auto* tap = world.find("TapEffect")->getComponent<ParticleEmitter>();
    EXPECT_FALSE(tap->isPlaying()) << "playOnEnable false";
    // The file's "startColor" is read back through color().
    EXPECT_EQ(tap->color().hex(), "#FFFF00FF");
    EXPECT_EQ(tap->direction, glm::vec3(0, 0, -1));
    EXPECT_EQ(tap->sortingLayer, 4);

    auto* animator = world.find("Girl")->getComponent<Animator>();
    EXPECT_EQ(animator->currentState(), "Idle");
    // Thirty frames have to carry the looping clip to its middle, half a second at speed 1, which
    // puts Arm at x = 0.5.
    FixedStepDriver(world).frames(30);
    EXPECT_NEAR(world.find("Girl/Arm")->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(animator->play("Welcome"));
}

// A bad mesh column does not fail the load, unlike an unknown or mistyped field. The parts are
// still built and the fault goes to the log.
TEST_F(RenderSceneTest, MeshColumnsOfTheWrongLengthAreLoggedAndLeftAtDefaults) {
    writeFile(scratch / "content/Scenes/BadMesh.json", R"({ "objects": [ { "name": "Body", "components": [
        { "type": "SpriteMesh", "partSprites": ["a", "b"], "partPositions": [1, 2, 3],
          "partTints": ["#FF0000FF", "pink"] } ] } ] })");
    LogCapture log;
    ASSERT_TRUE(world.loadSceneNow("BadMesh"));
    auto* mesh = world.find("Body")->getComponent<SpriteMesh>();
    ASSERT_EQ(mesh->parts.size(), 2u);
    // Two parts need 2 × 3 = 6 position numbers and the file gives 3, so the column as a whole is
    // dropped.
    EXPECT_EQ(mesh->parts[1].position, glm::vec3(0)) << "positions ignored";
    // A bad colour costs only its own entry: part 0 keeps its red and part 1 stays white.
    EXPECT_EQ(mesh->parts[0].tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh->parts[1].tint, Color::white());
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"Body\": partPositions has 3 values, expected 6"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "partTints[1] \"pink\" is not a colour"));
}

}  // namespace
}  // namespace corvane
