// The shipped main scene: it loads without an error, every reference its components take is
// authored, the objects the event handlers look up by name are there, the controller starts the
// first day on it, and each door's tap area stands where the camera looks in the door's room.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "backends/headless/NullAudioDevice.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/JsonDocument.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/events/GirlWorldDay01.hpp"
#include "game/front/RuntimeInitializer.hpp"
#include "game/front/SketchDialog.hpp"
#include "game/items/ItemDisp.hpp"
#include "game/items/ItemDragDrop.hpp"
#include "game/items/ItemListView.hpp"
#include "game/items/LifeListView.hpp"
#include "game/main/MainController.hpp"
#include "game/main/MenuCmdPanel.hpp"
#include "game/main/RoomEvent.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game_data_fixture.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// These tests run against the real content folder in a headless world. One compares the scene and
// template JSON with the reference fields that each component reports about itself, then loads the
// scene and makes copies of its row templates. The others begin with startMain, which saves the
// language, day and round, loads the scene and runs two frames before handing back the controller.
// From there they look objects up by name, click buttons, cast rays or build render lists.
const fs::path kContent = fs::path(CORVANE_SOURCE_DIR) / "content";

// The component types of the main scene whose references the scene authors.
const char* const kWiredTypes[] = {
    "MainController", "RoomObjectManager", "MenuCmdPanel",  "MsgPanel",        "MsgBallon",     "HomeTouch",
    "LightManager",   "MagicDoor",         "EffectManager", "Picture",         "DrawCmdPanel2", "StatusPanel",
    "ItemListView",   "LifeListView",      "RoulettePanel", "ItemDetailPanel", "PicutureTouch", "SketchDialog"};

// Reference fields left empty on purpose: the option panel is a component of the settings
// screens, which place it in the scene when they come.
const std::set<std::string> kUnwired{"MainController.SettingDialog"};

// Collects the names of a component's reference fields, touching nothing.
class ReferenceNames final : public Reflector {
public:
    // Holds names in the order the component reports them, single references and lists together.
    std::vector<std::string> names;
    // Plain values are passed over, so a number or text left at its default is never reported as
    // unwired.
    void field(std::string_view, bool&) override {}
    void field(std::string_view, int&) override {}
    void field(std::string_view, float&) override {}
    void field(std::string_view, double&) override {}
    void field(std::string_view, std::string&) override {}
    void field(std::string_view, glm::vec2&) override {}
    void field(std::string_view, glm::vec3&) override {}
    void field(std::string_view, glm::vec4&) override {}
    void field(std::string_view, Color&) override {}
    void field(std::string_view, std::vector<std::string>&) override {}
    void field(std::string_view, std::vector<float>&) override {}
    void field(std::string_view, std::vector<int>&) override {}
    void enumeration(std::string_view, int&, const std::vector<std::string_view>&) override {}
    // The setter is dropped uncalled, so no scene object is needed and the probed component keeps
    // its references as they were created.
    void reference(std::string_view name, std::function<void(GameObject*)>, ReferenceTarget) override {
        names.emplace_back(name);
    }
    // A list adds one name however many entries it may take. Whether it is filled is judged later
    // from the JSON.
    void referenceList(std::string_view name, std::function<void(const std::vector<GameObject*>&)>,
                       ReferenceTarget) override {
        names.emplace_back(name);
    }
    using Reflector::field;
};

// Creates a throwaway component by its registered name and lets its own reflect method list the
// fields, so a new reference field is checked without editing this test. An unknown type records a
// failure and returns an empty list.
std::vector<std::string> referenceFieldsOf(std::string_view type) {
    auto component = ComponentRegistry::instance().create(type);
    EXPECT_NE(component, nullptr) << type;
    ReferenceNames probe;
    if (component) component->reflect(probe);
    return probe.names;
}

// Every authored component of `type` in a JSON tree, with the file it is in.
void collectComponents(const JsonValue& node, std::string_view type, const std::string& file,
                       std::vector<std::pair<std::string, const JsonValue*>>& out) {
    if (node.isObject()) {
        // A missing type or one that is not a string is passed over. A matching node is still
        // searched below, since components can be nested inside it. The stored pointer refers into
        // the parsed document, which must outlive the list.
        if (const JsonValue* t = node.find("type"); t && t->isString() && t->asString() == type)
            out.emplace_back(file, &node);
        for (const JsonValue& member : node.items()) collectComponents(member, type, file, out);
    } else if (node.isArray()) {
        for (const JsonValue& item : node.items()) collectComponents(item, type, file, out);
    }
}

class MainSceneContent : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so nothing runs
        // without the content folder.
        ASSERT_TRUE(Resources::instance().setContentRoot(kContent));
        world.subsystem<AudioSystem>().attach(&device);
        installSceneSource(world);
    }

    // The game's start-up in English, then the main scene on saved day `day` of round 1, with its
    // controller's start and the room objects' set-up run.
    MainController& startMain(int day) {
        // The language is saved before start-up so that start-up runs in English. The day and
        // round are saved after it and before the load, so nothing start-up writes can replace
        // them.
        PrefUtils::saveLang(LangUtils::LANGUAGE::ENGLISH);
        RuntimeInitializer::InitializeBeforeSceneLoad(world);
        PrefUtils::saveDay(day);
        PrefUtils::saveRound(1);
        EXPECT_TRUE(world.loadSceneNow(MainController::SCENE_NAME));
        // Without these frames a test would see the scene as authored, before the controller has
        // hidden and shown its objects.
        driver.frames(2);
        MainController* mc = world.findObjectOfType<MainController>();
        EXPECT_NE(mc, nullptr);
        return *mc;
    }

    // Splits at the first slash: "Easel/PictureSet/RenderSurface" looks up the root Easel in the
    // world and then "PictureSet/RenderSurface" below it. A path without a slash is taken whole as
    // a root name. A missing root gives null before the second lookup is tried.
    GameObject* object(std::string_view path) const {
        const std::size_t slash = path.find('/');
        GameObject* root = world.find(path.substr(0, slash));
        if (!root || slash == std::string_view::npos) return root;
        return root->find(path.substr(slash + 1));
    }

    // The audio system is given a pointer to this device. Members are destroyed in reverse order,
    // so declaring it before the world keeps it alive until the world is gone. The driver refers
    // to the world and comes after it for the same reason.
    NullAudioDevice device;
    World world;
    FixedStepDriver driver{world};
};

TEST_F(MainSceneContent, EveryReferenceOfTheMainComponentsIsAuthoredAndTheSceneLoads) {
    // The documents stay here for the whole check because the component lists below hold pointers
    // into them.
    std::vector<std::pair<std::string, std::unique_ptr<JsonDocument>>> documents;
    // A component may be authored in the scene itself or in one of the templates, so both are
    // searched.
    std::vector<fs::path> files{kContent / "Scenes/MainScene.json"};
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "Templates/Main"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    for (const fs::path& file : files) {
        std::string error;
        // Resources take a path relative to the content root and without its ending:
        // content/Scenes/MainScene.json is loaded as Scenes/MainScene.
        auto doc = JsonDocument::parse(Resources::instance()
                                           .loadText(fs::relative(file, kContent).replace_extension().generic_string())
                                           .value_or(""),
                                       file.string(), error);
        ASSERT_TRUE(doc) << error;
        documents.emplace_back(file.filename().string(), std::make_unique<JsonDocument>(std::move(*doc)));
    }
    for (const char* type : kWiredTypes) {
        std::vector<std::pair<std::string, const JsonValue*>> authored;
        for (const auto& [file, doc] : documents) collectComponents(doc->root(), type, file, authored);
        // A type that appears nowhere would slip through the field loop below with nothing to
        // check, so its absence is a failure of its own.
        EXPECT_FALSE(authored.empty()) << "no " << type << " in the main scene";
        for (const std::string& field : referenceFieldsOf(type)) {
            if (kUnwired.count(std::string(type) + "." + field)) continue;
            for (const auto& [file, component] : authored) {
                // Every authored instance has to fill the field, with a non-empty string for a
                // single reference or a non-empty array for a list. This shows that something is
                // written there, not that it names an existing object. The load further down
                // covers errors that reach the log.
                const JsonValue* value = component->find(field);
                EXPECT_TRUE(value && ((value->isString() && !value->asString().empty()) ||
                                      (value->isArray() && value->size() > 0)))
                    << file << ": " << type << "." << field << " is not authored";
            }
        }
    }

    // Capturing begins before start-up, so errors from start-up, the load and the template copies
    // all reach the check at the end.
    LogCapture log;
    PrefUtils::saveLang(LangUtils::LANGUAGE::ENGLISH);
    RuntimeInitializer::InitializeBeforeSceneLoad(world);
    EXPECT_TRUE(world.loadSceneNow(MainController::SCENE_NAME));
    // The row templates the scene names make what their users take from them.
    const MainController* mc = world.findObjectOfType<MainController>();
    // The true argument includes inactive objects, so a list hidden when the scene loads is still
    // found.
    const ItemListView* inventory = world.findObjectOfType<ItemListView>(true);
    const LifeListView* hearts = world.findObjectOfType<LifeListView>(true);
    ASSERT_TRUE(mc && inventory && hearts);
    // Copies are made instead of inspecting the template, because the components fetched next must
    // exist on the finished object.
    GameObject* balloon = instantiate(world, mc->msgBallonTemplate);
    ASSERT_NE(balloon, nullptr);
    EXPECT_NE(balloon->getComponent<MsgBallon>(), nullptr);
    EXPECT_NE(balloon->getComponent<CanvasGroup>(), nullptr) << "the balloon fades out with its root's canvas group";
    GameObject* row = instantiate(world, inventory->rowTemplate);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getComponent<ItemDisp>() && row->getComponent<ItemDragDrop>());
    // The sketch image is found by a name constant in the code, so renaming that child in the
    // template breaks the lookup without a compile error.
    EXPECT_NE(row->findChild(ItemDragDrop::SKETCH_IMAGE_NAME), nullptr);
    EXPECT_NE(instantiate(world, hearts->heartTemplate), nullptr);
    for (const LogCapture::Line& line : log.lines()) EXPECT_LT(line.level, LogLevel::Error) << line.text;
}

TEST_F(MainSceneContent, TheControllerStartsDayOneWithWhatItsHandlersLookUpByName) {
    LogCapture log;
    MainController& mc = startMain(1);
    EXPECT_EQ(world.activeScene()->name(), "MainScene") << "the start fell back to the title";
    for (const LogCapture::Line& line : log.lines()) EXPECT_LT(line.level, LogLevel::Error) << line.text;

    // Found by name by the drop target, Camera::main and the item host lookup.
    EXPECT_EQ(mc.gameObject().name(), "MainController");
    EXPECT_EQ(mc.frameCamera->gameObject().name(), "FrameCamera");
    // The scene has two cameras, and the main one must be the controller's room camera, not the
    // frame camera.
    EXPECT_EQ(Camera::main(world), mc.camera.get());
    // The frame camera's render is what the picture's surface shows, and the surface takes rays.
    GameObject* surface = object("Easel/PictureSet/RenderSurface");
    ASSERT_NE(surface, nullptr);
    // Both sides must hold the same texture. With two separate ones the surface would not show
    // what the frame camera renders.
    EXPECT_EQ(surface->getComponent<SpriteRenderer>()->renderTexture, mc.frameCamera->targetTexture);
    EXPECT_NE(mc.frameCamera->gameObject().getComponent<RenderTexture>(), nullptr);
    for (const char* path : {"Easel/PictureSet/Frame", "Easel/PictureSet/Cloth"})
        EXPECT_NE(object(path), nullptr) << path;

    struct Named {
        GameObject* parent;
        std::vector<std::string> children;
    };
    // Names are matched as written, so spellings such as "pallete" and "GeustRoomWindow" belong to
    // the contract between code and scene and have to change on both sides together.
    const Named named[] = {
        {mc.RoomObject.get(), {"PlayerSoul", "pallete", "BloodSea", "AtrieGirl", "AtriePlayer"}},
        {mc.roomObjectManager->GeustRoomWindow.get(), {"yoru", "asa"}},
        {mc.phoneImage.get(), {"Normal", "Bug", "Red", "Black", "Blue"}},
        {mc.PictureTitle.get(), {"LineImage", "TitleText", "DetailText"}},
    };
    for (const Named& n : named) {
        // Stops here because the loop below calls through the parent.
        ASSERT_NE(n.parent, nullptr);
        for (const std::string& child : n.children)
            EXPECT_NE(n.parent->findChild(child), nullptr) << n.parent->name() << "/" << child;
    }
    GameObject* soul = mc.RoomObject->findChild("PlayerSoul");
    EXPECT_NE(soul->getComponent<Light>(), nullptr);
    EXPECT_NE(soul->getComponentInChildren<SpriteRenderer>(true), nullptr);

    // The start's visibility: room groups hidden, day 1's door shown by its event table, the girl
    // standing in the atelier, the world container empty until a set-up loads a world into it.
    EXPECT_FALSE(mc.RoomObject->findChild("pallete")->activeSelf());
    EXPECT_TRUE(mc.RoomObject->findChild("atrie_door_dining")->activeSelf());
    EXPECT_TRUE(mc.RoomObject->findChild("AtrieGirl")->activeSelf());
    EXPECT_FALSE(mc.RoomObject->findChild("AtriePlayer")->activeSelf());
}

TEST_F(MainSceneContent, TheSketchButtonShowsTheHeldItemsToLookAtAndItsCloseButtonShutsThePanel) {
    MainController& mc = startMain(1);
    PrefUtils::saveItemHave("apple", true);  // after the day's start, which empties the hands
    ASSERT_TRUE(mc.menuCmdPanel && mc.menuCmdPanel->btnGallary);
    // The controller holds this panel as a more general type, so the cast also checks that the
    // scene wired a sketch dialog there and not another panel.
    auto* sketch = dynamic_cast<SketchDialog*>(mc.otherDialog.get());
    ASSERT_NE(sketch, nullptr);
    EXPECT_FALSE(sketch->gameObject().activeSelf());

    mc.menuCmdPanel->btnGallary->onClick.emit();  // the room panel is hidden while the story runs
    driver.frames(1);
    ASSERT_TRUE(sketch->gameObject().activeSelf());
    EXPECT_EQ(sketch->titleText->text, "Sketch");
    const auto rows = sketch->itemListView->contents->getComponentsInChildren<ItemDisp>();
    // Just the apple was added after the hands were emptied, so a second row would mean that the
    // list shows items not held.
    ASSERT_EQ(rows.size(), 1u);
    // Rows come from the same kind of template that carries a drag component, so the sketch panel
    // has to switch dragging off on each row it makes.
    EXPECT_FALSE(rows[0]->gameObject().getComponent<ItemDragDrop>()->enabled()) << "only to look at";

    // Unlike the direct emit above, this click goes through the event system, so it also shows
    // that the open panel's button can be reached by input.
    ASSERT_TRUE(world.subsystem<EventSystem>().click(sketch->btnClose->gameObject()));
    driver.frames(1);
    EXPECT_FALSE(sketch->gameObject().activeSelf());
}

TEST_F(MainSceneContent, EachDoorsTapAreaIsWhereTheCameraLooksInItsRoom) {
    MainController& mc = startMain(1);
    mc.floorList = buildFloorList(4);  // every room of the house
    // Day 1 leaves some doors hidden, and a hidden door cannot be hit by the ray.
    for (GameObject* child : mc.RoomObject->children()) child->setActive(true);
    struct Door {
        const char* floor;
        const char* room;
        const char* eventId;
    };
    const Door doors[] = {
        {"atrie", "guest", "atrie_door_guest"},   {"atrie", "dining", "atrie_door_dining"},
        {"atrie", "sister", "atrie_door_sister"}, {"atrie", "rich", "atrie_door_rich"},
        {"atrie", "exit", "atrie_door_exit"},     {"guest", "door", "guest_door_atrie"},
        {"dining", "door", "dining_door_atrie"},  {"rich", "door", "rich_door_atrie"},
        {"sister", "door", "sister_door_atrie"},
    };
    // Half of 640 by 1136, so the ray runs along the camera's line of sight.
    const glm::vec2 middle{320, 568};
    for (const Door& d : doors) {
        // The floor is set first because a room name alone is not unique: "door" is a room on four
        // of the floors listed above.
        mc.setRoomMode(d.floor, d.room);
        mc.setCameraCurrentRoomIndex(d.room);
        const auto hit = Physics::raycast(world, mc.camera->screenPointToRay(middle));
        ASSERT_TRUE(hit) << d.floor << "/" << d.room << ": the camera looks at nothing that takes taps";
        const RoomEvent* event = hit->collider->gameObject().getComponent<RoomEvent>();
        // A collider without a RoomEvent is compared by its object's name, so when something else
        // stands in front of the door, the failure message tells what was hit.
        EXPECT_EQ(event ? event->eventId : hit->collider->gameObject().name(), d.eventId) << d.floor << "/" << d.room;
    }
}

// The picture worlds lie below the house; the house camera paints in sorting order without a depth
// test, so anything of them it could see would show through the floor.
TEST_F(MainSceneContent, OnlyTheFrameCameraSeesThePictureWorlds) {
    MainController& mc = startMain(1);
    GameObject* worlds = object("GirlWorldManager");
    ASSERT_NE(worlds, nullptr);
    // All worlds are switched on at once. Hidden ones draw nothing, and the test would then pass
    // without proving anything about them.
    for (GameObject* w : worlds->children()) w->setActive(true);
    // Climbs from the drawn object through its parents, so an item at any depth below the
    // container counts as part of a world.
    auto underWorlds = [&](const RenderItem& item) {
        for (const GameObject* g = &item.source->gameObject(); g; g = g->parent())
            if (g == worlds) return true;
        return false;
    };
    mc.camera->transform().setPosition(glm::vec3(0, -1, -18));  // the atelier, where it turns round the easel
    // Eight steps of 45 degrees, from 0 to 315, take the camera once round.
    for (int turn = 0; turn < 8; ++turn) {
        mc.camera->transform().setEulerAngles(glm::vec3(0, 45.f * turn, 0));
        for (const RenderItem& item : buildRenderList(*mc.camera).items)
            EXPECT_FALSE(underWorlds(item)) << "turned " << 45 * turn << ": " << item.source->gameObject().name();
    }
    // This is the counter-check: the frame camera must see at least one world item. Otherwise the
    // loop above could succeed simply because the worlds had nothing to draw.
    const RenderList picture = buildRenderList(*mc.frameCamera);
    EXPECT_TRUE(std::any_of(picture.items.begin(), picture.items.end(), underWorlds));
}

TEST_F(MainSceneContent, EveryHitAreaOfDayOneAtTheDrawingsStartHasItsCentreInTheFramesView) {
    MainController& mc = startMain(1);
    // The day's world may be inactive at this point, hence the search that includes inactive
    // objects and the switch-on below.
    GirlWorldDay01* day1 = world.findObjectOfType<GirlWorldDay01>(true);
    ASSERT_NE(day1, nullptr);
    day1->gameObject().setActive(true);
    for (int round : {1, 2}) {
        SCOPED_TRACE("round " + std::to_string(round));
        // startWorld takes no argument, so the round has to be in the save before it is called.
        PrefUtils::saveRound(round);
        day1->startWorld();
        // Set after startWorld, so the view is measured from the drawing's starting position even
        // if the camera was moved before.
        mc.frameCamera->transform().setPosition(GameDefine::frameCameraInitPosition);
        int areas = 0;
        for (GameObject* area : day1->gameObject().children()) {
            // Areas that are switched off for this round or have no quad collider cannot be hit,
            // so they are neither checked nor counted.
            if (!area->activeSelf() || !area->name().starts_with("Hit") || !area->getComponent<QuadCollider>())
                continue;
            ++areas;
            const glm::vec3 v = mc.frameCamera->worldToViewportPoint(area->transform().position());
            // Viewport coordinates run from 0 to 1 across the picture, with (0.5, 0.5) in the
            // middle. A point behind the camera can also project into that range, so the depth z
            // has to be positive as well.
            EXPECT_TRUE(v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1)
                << area->name() << " at viewport (" << v.x << ", " << v.y << ")";
        }
        // Without a minimum, renaming or hiding the areas would leave the loop empty and the test
        // would still pass.
        EXPECT_GE(areas, 4);
    }
}

}  // namespace
}  // namespace corvane
