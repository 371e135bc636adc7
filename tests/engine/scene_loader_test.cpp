// Scene and template files: a realistic scene with nested children, template instances and
// references; templates instantiated at run time; field formats; and bad input, which must fail
// the whole load with one error naming the file, line and column.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/JsonFieldReader.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Loads scenes and templates into a world and checks the objects, fields and references they
// produce, then feeds in broken files and checks that the world is left as it was. Two small
// components serve as test material: the label is something to refer to, and the probe has a field
// of each kind and records what it sees on waking. Good input comes from the fixture folder, while
// error cases write a content root of their own. This counter is shared by all probes, so it is
// set to 0 before anything that compares it.
int awakeCount = 0;

// Doubles as the target of component references: a probe's title must end up pointing to the label
// on the object its path names.
class SceneTestLabel : public Component {
    CORVANE_COMPONENT(SceneTestLabel)
public:
    std::string text;
    Color color = Color::white();
    // The names given here are the keys a file may use for this component.
    void reflect(Reflector& r) override {
        r.field("text", text);
        r.field("color", color);
    }
};
// A scene file names components by text, and the loader finds the type through this registration.
// A name it does not know fails the load, as the NoSuchThing case shows.
CORVANE_REGISTER_COMPONENT(SceneTestLabel);

// The order has to match the list of names in the probe's reflect, where a name's place stands for
// the enumerator: "Sleepy" is third and gives Mood::Sleepy.
enum class Mood { Calm, Angry, Sleepy };

// Every kind of field, and what it saw when it woke.
class SceneTestProbe : public Component {
    CORVANE_COMPONENT(SceneTestProbe)
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    double weight = 0;
    std::string label;
    glm::vec2 offset{0};
    glm::vec3 spot{0};
    glm::vec4 bounds{0};
    Color tint;
    std::vector<std::string> words;
    std::vector<float> curve;
    std::vector<int> steps;
    Mood mood = Mood::Calm;
    // References are written in a file as object paths or null, and become pointers only when the
    // objects they name are there.
    Ref<GameObject> target;
    Ref<SceneTestLabel> title;
    std::vector<Ref<GameObject>> group;

    // Not passed to reflect, so a file cannot set it; only awake writes it.
    std::string titleAtAwake;

    // The order of these calls shows in error messages: an unknown field is answered with the
    // known ones, starting "enabled, flag, count, speed". A field moved or added near the top
    // changes the text that the error test expects.
    void reflect(Reflector& r) override {
        r.field("flag", flag);
        r.field("count", count);
        r.field("speed", speed);
        r.field("weight", weight);
        r.field("label", label);
        r.field("offset", offset);
        r.field("spot", spot);
        r.field("bounds", bounds);
        r.field("tint", tint);
        r.field("words", words);
        r.field("curve", curve);
        r.field("steps", steps);
        r.field("mood", mood, {"Calm", "Angry", "Sleepy"});
        r.field("target", target);
        r.field("title", title);
        r.field("group", group);
    }

protected:
    void awake() override {
        ++awakeCount;
        titleAtAwake = title ? title->text : "<none>";
    }
};
CORVANE_REGISTER_COMPONENT(SceneTestProbe);

// The same fixture content the resource tests read. Tests here only load from it and write to
// scratch folders instead.
const fs::path kContent = fs::path(CORVANE_SOURCE_DIR) / "tests/engine/fixtures/content";

void writeFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Compares each axis within a small tolerance, since scales and angles pass through float
// arithmetic, and names the axis that is off.
void expectVec(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests normally share one process, so the count left by the test before would otherwise
        // carry over.
        awakeCount = 0;
        installSceneSource(world, resources);
    }
    // Declared before the world so that it is destroyed after it; the scene source installed in
    // SetUp is given these resources.
    Resources resources{kContent};
    World world;
};

TEST_F(SceneLoaderTest, LoadsASceneWithNestedChildrenTemplatesAndReferences) {
    LogCapture log;
    ASSERT_TRUE(world.loadSceneNow("Lobby"));
    // The message is evaluated only when the check fails, and then there is at least one line for
    // front() to return.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    Scene* scene = world.sceneNamed("Lobby");
    ASSERT_TRUE(scene);
    std::vector<std::string> roots;
    for (GameObject* r : scene->rootObjects()) roots.push_back(r->name());
    // Root objects keep the order of the file. The code below depends on it when it takes the
    // canvas and the balloons by index.
    EXPECT_EQ(roots, (std::vector<std::string>{"Canvas", "LeftBalloon", "RightBalloon"}));

    GameObject* canvas = scene->rootObjects()[0];
    EXPECT_EQ(canvas->tag(), "UI");
    EXPECT_EQ(canvas->layer(), 5);
    GameObject* panel = canvas->find("Panel");
    ASSERT_TRUE(panel);
    expectVec(panel->transform().localPosition(), {0, 120, 0});
    expectVec(panel->transform().localScale(), {2, 2, 1});
    auto* title = canvas->find("Panel/Title")->getComponent<SceneTestLabel>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "Welcome");
    EXPECT_EQ(title->color, (Color{1, 0, 0, 128 / 255.f}));
    // A component can be switched off in the file and is still created, with its other fields
    // read.
    EXPECT_FALSE(title->enabled());

    GameObject* controller = canvas->find("Controller");
    ASSERT_TRUE(controller);
    // An inactive object is built in full, with fields and references set, but its components do
    // not wake. This probe therefore adds nothing to the wake count checked at the end.
    EXPECT_FALSE(controller->activeSelf());
    auto* probe = controller->getComponent<SceneTestProbe>();
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, -7);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_DOUBLE_EQ(probe->weight, 0.125);
    EXPECT_EQ(probe->label, "front door");
    EXPECT_EQ(probe->offset, glm::vec2(1, 2));
    EXPECT_EQ(probe->spot, glm::vec3(1, 2, 3));
    EXPECT_EQ(probe->bounds, glm::vec4(0, 0, 640, 1136));
    EXPECT_EQ(probe->tint, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(probe->words, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(probe->curve, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(probe->steps, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(probe->mood, Mood::Sleepy);
    EXPECT_EQ(probe->title.get(), title) << "a reference to a component on the object at the path";
    GameObject* left = scene->rootObjects()[1];
    GameObject* right = scene->rootObjects()[2];
    EXPECT_EQ(probe->target.get(), left->find("Bubble")) << "a scene reaches into an instance by its new name";
    // A null entry keeps its place in the list: it is still the second of three, so the entries
    // after it do not move up.
    ASSERT_EQ(probe->group.size(), 3u);
    EXPECT_EQ(probe->group[0].get(), panel);
    EXPECT_EQ(probe->group[1].get(), nullptr);
    EXPECT_EQ(probe->group[2].get(), right);

    // Template instances: the template's values, then the scene's overrides.
    EXPECT_EQ(left->tag(), "Balloon");
    expectVec(left->transform().localPosition(), {-3, 1, 0});
    expectVec(left->transform().localScale(), {1.5f, 1.5f, 1.5f});
    EXPECT_TRUE(left->activeSelf());
    // The right balloon is the one switched off, so it gets its values and references below
    // without waking.
    EXPECT_FALSE(right->activeSelf());
    expectVec(right->transform().localPosition(), {0, 2, 0});
    expectVec(right->transform().localEulerAngles(), {0, 90, 0});
    // Both balloons come from the same template. If references were resolved once for the template
    // and not for each instance, one balloon's title would point to the other's Bubble.
    for (GameObject* balloon : {left, right}) {
        SCOPED_TRACE(balloon->name());
        auto* own = balloon->getComponent<SceneTestProbe>();
        ASSERT_TRUE(own);
        EXPECT_EQ(own->title.get(), balloon->find("Bubble")->getComponent<SceneTestLabel>())
            << "template references stay inside their own instance";
        GameObject* tail = balloon->find("Pointer");
        ASSERT_TRUE(tail) << "a template nested in a template, renamed";
        EXPECT_EQ(tail->getComponent<SceneTestProbe>()->target.get(), tail) << "\"Tail\" names the nested root";
    }
    // Only the active balloon's objects woke, and they woke with their references in place.
    EXPECT_EQ(awakeCount, 2);
    EXPECT_EQ(left->getComponent<SceneTestProbe>()->titleAtAwake, "...");
}

TEST_F(SceneLoaderTest, InstantiatesTemplatesAtRunTime) {
    GameObject* holder = world.createObject("Holder");
    // The same path is used twice under one parent, so both instances share a name. The checks
    // below go through the returned pointers and not through a lookup by name.
    GameObject* first = instantiate(world, "Templates/Balloon", holder, resources);
    GameObject* second = instantiate(world, "Templates/Balloon", holder, resources);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(holder->childCount(), 2);
    EXPECT_EQ(first->parent(), holder);
    EXPECT_EQ(first->name(), "Balloon");
    // Each balloon carries two probes, its own and the one on its nested tail: 2 × 2 = 4.
    EXPECT_EQ(awakeCount, 4) << "each instance wakes as soon as it is made";
    EXPECT_EQ(first->getComponent<SceneTestProbe>()->title.get(),
              first->find("Bubble")->getComponent<SceneTestLabel>());
    EXPECT_EQ(second->getComponent<SceneTestProbe>()->title.get(),
              second->find("Bubble")->getComponent<SceneTestLabel>());
    EXPECT_EQ(second->getComponent<SceneTestProbe>()->titleAtAwake, "...");

    // With no parent given, the new object becomes a root of the active scene.
    GameObject* root = instantiate(world, "Templates/Tail", nullptr, resources);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(root->scene(), world.activeScene());

    // Starts only now, so the log holds nothing but the failed call. That call returns null and
    // must not leave a half-made child under the holder.
    LogCapture log;
    EXPECT_EQ(instantiate(world, "Templates/Nothing", holder, resources), nullptr);
    EXPECT_EQ(holder->childCount(), 2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no template \"Templates/Nothing\""));
}

// Runs the field reader alone, with no world and no files, to fix which forms of a value it takes
// and how it words a refusal.
TEST(JsonFieldReaderTest, AcceptsEachFormatAndNamesWhatWasExpected) {
    struct Case {
        const char* fields;
        // Asks the reader for the one field the case holds, just as a component's reflect would.
        std::function<void(Reflector&)> read;
        std::string expected;  // empty: accepted
    };
    // The cases share these targets by reference and run in order, so a value one case accepts is
    // still there for the later ones.
    Color color;
    int integer = 0;
    glm::vec3 v3{0};
    std::vector<int> ints;
    // A colour may be text with or without alpha, or an array of numbers, but not two numbers or a
    // colour's name. An int takes whole numbers within its range: 2.5 is refused for its fraction,
    // and 3000000000 because it is above 2147483647, the largest 32-bit int.
    const std::vector<Case> cases = {
        {R"({"c": "#00FF00"})", [&](Reflector& r) { r.field("c", color); }, ""},
        {R"({"c": [0, 1, 0, 0.5]})", [&](Reflector& r) { r.field("c", color); }, ""},
        {R"({"c": "green"})", [&](Reflector& r) { r.field("c", color); }, "expected a colour"},
        {R"({"c": [0, 1]})", [&](Reflector& r) { r.field("c", color); }, "expected a colour"},
        {R"({"i": 2.5})", [&](Reflector& r) { r.field("i", integer); }, "expected an integer, found 2.5"},
        {R"({"i": 3000000000})", [&](Reflector& r) { r.field("i", integer); }, "expected an integer"},
        {R"({"v": [1, 2]})", [&](Reflector& r) { r.field("v", v3); }, "expected an array of 3 numbers [x, y, z]"},
        {R"({"v": [1, "2", 3]})", [&](Reflector& r) { r.field("v", v3); }, "expected an array of 3 numbers"},
        {R"({"n": [1, 2.5]})", [&](Reflector& r) { r.field("n", ints); }, "expected an array of integers"},
        {R"({"r": 7})", [&](Reflector& r) { r.reference("r", [](GameObject*) {}, {}); },
         "expected an object path or null"},
        {R"({"r": ["a", 7]})", [&](Reflector& r) { r.referenceList("r", [](auto&) {}, {}); },
         "expected an array of object paths"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string error;
        auto doc = JsonDocument::parse(c.fields, "fields.json", error);
        ASSERT_TRUE(doc) << error;
        const JsonValue& fields = doc->root();
        JsonFieldReader reader(fields, {});
        c.read(reader);
        if (c.expected.empty()) {
            EXPECT_FALSE(reader.problem());
        } else {
            ASSERT_TRUE(reader.problem());
            EXPECT_NE(reader.problem()->expected.find(c.expected), std::string::npos) << reader.problem()->expected;
            // Each case has a single field, so fields[0] is its value. The addresses are compared,
            // not the contents: the problem must point to the node inside the document, because
            // the line and column are found from that node.
            EXPECT_EQ(reader.problem()->value, &fields[0]) << "points at the authored value";
        }
    }
    // Comes from the second case, [0, 1, 0, 0.5]. The two refused colours after it must have left
    // the target unchanged.
    EXPECT_EQ(color, (Color{0, 1, 0, 0.5f}));
}

// Each case writes Scenes/Broken.json (and any templates it needs) into a fresh content root.
// A scene whose objects nest `levels` deep, one object a line from line 2 on.
std::string sceneNested(int levels) {
    std::string text = "{ \"objects\": [\n";
    for (int i = 0; i < levels; ++i) text += "{ \"name\": \"N\", \"children\": [\n";
    // Closes the levels on one line; the faults tested are found on the way in, so no expected
    // position depends on this part.
    for (int i = 0; i < levels; ++i) text += "] }";
    return text + "] }";
}

// Templates/T0 … T<count - 1>, each holding an instance of the next.
std::map<std::string, std::string> templateChain(int count) {
    std::map<std::string, std::string> files;
    for (int i = 0; i < count; ++i) {
        std::string name = "T" + std::to_string(i);
        // The last template gets no instance and has an empty children array, which ends the
        // chain. With count 2, T0 holds an instance of T1 and T1 holds nothing.
        std::string next = i + 1 < count ? R"({ "template": "Templates/T)" + std::to_string(i + 1) + "\" }" : "";
        // All on one line, so positions are simple to work out: in T49 the instance's opening
        // brace is at column 32.
        files["Templates/" + name + ".json"] = "{ \"name\": \"" + name + "\", \"children\": [ " + next + " ] }";
    }
    return files;
}

TEST(SceneLoaderErrorTest, BadFilesFailTheLoadWithOneErrorNamingFileAndLine) {
    struct Case {
        std::string label;
        // Maps a path under the content root to the text of the file, so a case can bring its own
        // templates along with the scene.
        std::map<std::string, std::string> files;
        std::string location;  // file:line:column of the fault
        std::string message;
    };
    const std::string broken = "Scenes/Broken.json";
    const std::vector<Case> cases = {
        {"malformed JSON",
         {{broken, R"({
  "objects": [
    { "name": "Ghost", },
  ]
})"}},
         "Broken.json:3:24",
         "malformed JSON: syntax error while parsing object key"},
        {"unknown component type",
         {{broken, R"({ "objects": [
  { "name": "Ghost",
    "components": [ { "type": "NoSuchThing" } ] }
] })"}},
         "Broken.json:3:23",
         "object \"Ghost\": unknown component type \"NoSuchThing\""},
        {"unknown field",
         {{broken, R"({ "objects": [
  { "name": "Ghost", "children": [
    { "name": "Arm", "components": [ { "type": "SceneTestProbe",
        "sped": 2 } ] } ] }
] })"}},
         "Broken.json:4:9",
         "object \"Ghost/Arm\", component SceneTestProbe: unknown field \"sped\"; SceneTestProbe has enabled, flag, count, speed"},
        {"wrong field type",
         {{broken, R"({ "objects": [
  { "name": "Ghost", "components": [ { "type": "SceneTestProbe",
      "speed": "fast" } ] }
] })"}},
         "Broken.json:3:7",
         "component SceneTestProbe, field \"speed\": expected a number, found \"fast\""},
        {"bad enum name",
         {{broken, R"({ "objects": [
  { "name": "Ghost", "components": [ { "type": "SceneTestProbe", "mood": "Furious" } ] }
] })"}},
         "Broken.json:2:66",
         "field \"mood\": expected one of \"Calm\", \"Angry\", \"Sleepy\", found \"Furious\""},
        {"bad reference",
         {{broken, R"({ "objects": [
  { "name": "Ghost", "children": [ { "name": "Hand" } ] },
  { "name": "Seeker", "components": [ { "type": "SceneTestProbe",
      "group": [ "Ghost/Hand",
                 "Ghost/Foot" ] } ] }
] })"}},
         "Broken.json:5:18",
         "object \"Seeker\", component SceneTestProbe, field \"group\": no object at \"Ghost/Foot\""},
        {"reference to an object without the component",
         {{broken, R"({ "objects": [
  { "name": "Ghost" },
  { "name": "Seeker", "components": [ { "type": "SceneTestProbe", "title": "Ghost" } ] }
] })"}},
         "Broken.json:3:67",
         "field \"title\": the object at \"Ghost\" has no SceneTestLabel"},
        {"unknown object key",
         {{broken, R"({ "objects": [
  { "name": "Ghost",
    "colour": "red" }
] })"}},
         "Broken.json:3:5",
         "object \"Ghost\": unknown key \"colour\"; an object takes name, tag, layer, active"},
        {"wrong transform type",
         {{broken, R"({ "objects": [
  { "name": "Ghost", "transform": { "position": [1, 2] } }
] })"}},
         "Broken.json:2:37",
         "object \"Ghost\", transform, field \"position\": expected an array of 3 numbers"},
        {"missing template",
         {{broken, R"({ "objects": [
  { "name": "Ghost" },
  { "template": "Templates/Nope" }
] })"}},
         "Broken.json:3:5",
         "top-level object: no template \"Templates/Nope\" (Templates/Nope.json under the content root)"},
        {"malformed template",
         {{broken, R"({ "objects": [
  { "name": "Ghost" },
  { "template": "Templates/Cracked", "name": "Shard" }
] })"},
          {"Templates/Cracked.json", "{ \"name\": \"Cracked\"\n  \"children\": [] }"}},
         "Cracked.json:2:3",
         "malformed JSON"},
        {"template that includes itself",
         {{broken, R"({ "objects": [ { "name": "Ghost" }, { "template": "Templates/Loop" } ] })"},
          {"Templates/Loop.json", R"({ "name": "Loop", "children": [ { "template": "Templates/Loop" } ] })"}},
         "Loop.json:1:35",
         "child of \"Loop\": template \"Templates/Loop\" includes itself (Templates/Loop -> Templates/Loop)"},
        // Object 128 opens the 257th array or object.
        {"children nested 15,000 deep",
         {{broken, sceneNested(15000)}},
         "Broken.json:129:1",
         "malformed JSON: arrays and objects nested deeper than 256 levels"},
        {"a field value nested 50,000 arrays deep",
         {{broken, R"({ "objects": [ { "name": "Ghost", "components": [ { "type": "SceneTestProbe",
      "curve": )" + std::string(50000, '[') +
                       std::string(50000, ']') + " } ] } ] }"}},
         "Broken.json:2:267",
         "malformed JSON: arrays and objects nested deeper than 256 levels"},
        {"objects nested deeper than the loader takes",
         {{broken, sceneNested(kMaxObjectDepth + 1)}},
         "Broken.json:" + std::to_string(kMaxObjectDepth + 2) + ":1",
         "objects nested deeper than 100 levels"},
        [&] {
            // Each template adds its instance and its root: the scene's instance is level 1, T<i>'s
            // instance of the next is level 2i + 3, so T49's is the 101st.
            Case c{"a chain of 60 templates", templateChain(60), "T49.json:1:32",
                   "objects nested deeper than 100 levels"};
            // The templates all differ, so this reaches the depth limit without being taken for a
            // template that includes itself.
            c.files[broken] = R"({ "objects": [ { "template": "Templates/T0" } ] })";
            return c;
        }(),
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder and a new world for each case, so that files or objects from one cannot
        // hide a fault in the next.
        ScratchDir scratch;
        for (const auto& [path, text] : c.files) writeFile(scratch / "content" / path, text);
        Resources resources(scratch / "content");
        World world;
        installSceneSource(world, resources);
        // This scene is built by code and not from a file. Loading it first gives the world
        // something to lose, so the checks can show that a failed load does not unload the scene
        // before it.
        world.registerScene("Kept", [](World& w, Scene& s) { return w.createObjectIn(s, "Keeper") != nullptr; });
        ASSERT_TRUE(world.loadSceneNow("Kept"));
        // Reset after the Kept scene is in place, so the count covers only what the broken load
        // does.
        awakeCount = 0;

        LogCapture log;
        EXPECT_FALSE(world.loadSceneNow("Broken"));
        EXPECT_FALSE(world.isSceneLoaded("Broken"));
        EXPECT_TRUE(world.isSceneLoaded("Kept")) << "the world keeps what was there";
        EXPECT_TRUE(world.find("Keeper"));
        EXPECT_FALSE(world.find("Ghost")) << "nothing of the broken scene stays";
        EXPECT_EQ(awakeCount, 0) << "nothing of the broken scene woke";

        std::vector<std::string> loaderErrors;
        // The failed load also logs a line saying the scene "was not loaded". That line is left
        // out here, and exactly one error about the cause must remain.
        for (const auto& line : log.lines())
            if (line.level == LogLevel::Error && line.text.find("was not loaded") == std::string::npos)
                loaderErrors.push_back(line.text);
        // An assertion and not an expectation, because the next line takes the first element.
        ASSERT_EQ(loaderErrors.size(), 1u);
        const std::string& error = loaderErrors.front();
        std::string contentFolder = (scratch.path() / "content").generic_string() + "/";
        // rfind with start 0 finds a match only at the beginning, so this says that the error
        // opens with the full path of the content folder.
        EXPECT_EQ(error.rfind(contentFolder, 0), 0u) << error;
        // The colon and space close the location. Without them an expected column 2 would also
        // match a reported 23 or 24.
        EXPECT_NE(error.find(c.location + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(SceneLoaderTest, ACheckReadsEverythingAndLeavesNothingBehind) {
    // Created after the fixture's world, and the one World::current() must still give at the end.
    // A check that made another world current and did not put this one back would break the code
    // that called it.
    World probe;  // the world the check must not touch
    struct Case {
        std::string path;
        bool ok;
    };
    // One function checks scenes and templates alike. The missing files show that failure is
    // reported for both.
    for (const Case& c : std::vector<Case>{{"Scenes/Lobby", true},
                                           {"Templates/Balloon", true},
                                           {"Scenes/NoSuchScene", false},
                                           {"Templates/Nope", false}}) {
        SCOPED_TRACE(c.path);
        awakeCount = 0;
        LogCapture log;
        // An empty optional means the file is good; otherwise it holds the error text. That is why
        // the check below negates it.
        const std::optional<std::string> error = checkSceneFile(c.path, resources);
        EXPECT_EQ(!error, c.ok) << error.value_or("");
        EXPECT_EQ(awakeCount, 0) << "nothing it built woke";
        // Holds for the failing paths too, so a caller can decide for itself how to show the
        // error.
        EXPECT_TRUE(log.lines().empty()) << "the error is returned, not logged";
    }
    EXPECT_EQ(World::current(), &probe);
}

TEST(SceneLoaderErrorTest, ATemplateErrorSaysWhereTheTemplateWasUsed) {
    ScratchDir scratch;
    writeFile(scratch / "content/Scenes/Room.json", "{ \"objects\": [\n  { \"template\": \"Templates/Lamp\" }\n] }");
    writeFile(scratch / "content/Templates/Lamp.json",
              "{ \"name\": \"Lamp\",\n  \"components\": [ { \"type\": \"SceneTestLabel\", \"text\": 3 } ] }");
    Resources resources(scratch / "content");
    World world;
    LogCapture log;
    // The scene is taken from an object that already exists, so it has one root before the load.
    // Building into it must on failure remove what it added and nothing else.
    Scene& scene = *world.createObject("Existing")->scene();
    EXPECT_FALSE(buildSceneFromContent(world, scene, "Room", resources));
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "Lamp.json:2:47: object \"Lamp\", component SceneTestLabel, field \"text\": "
                             "expected a string, found 3\n  in the template used at "));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Room.json:2:5"));
    EXPECT_EQ(scene.rootCount(), 1) << "only what was there before the load stays";
}

}  // namespace
}  // namespace corvane
