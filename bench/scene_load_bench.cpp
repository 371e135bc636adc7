// Loading a generated JSON scene of 2,000 objects (components, fields and references on each)
// through the world's scene source, from file to awake objects.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace corvane {
namespace {

// Holds one field of each kind a load has to convert: number, string, colour, list and object
// reference.
class BenchMover : public Component {
    CORVANE_COMPONENT(BenchMover)
public:
    float speed = 0;
    std::string label;
    Color tint;
    std::vector<float> curve;
    Ref<GameObject> target;
    // These names must match the keys that moverObject writes beside "type", or the generated
    // values have no field to go to.
    void reflect(Reflector& r) override {
        r.field("speed", speed);
        r.field("label", label);
        r.field("tint", tint);
        r.field("curve", curve);
        r.field("target", target);
    }
};
CORVANE_REGISTER_COMPONENT(BenchMover);

constexpr int kRoots = 200;
constexpr int kChildrenPerRoot = 9;  // 200 * (1 + 9) = 2,000 objects

// Values follow from the index: 361 gives layer 1, x 180.5, a yaw of 1 and speed 90.25. The extra
// braces around the component make "components" an array holding one object. ordered_json keeps
// the members in the order given here.
nlohmann::ordered_json moverObject(const std::string& name, int index, const std::string& targetPath) {
    return {{"name", name},
            {"tag", "Bench"},
            {"layer", index % 8},
            {"transform",
             {{"position", {index * 0.5, 1.0, -2.0}}, {"rotation", {0, index % 360, 0}}, {"scale", {1, 1, 1}}}},
            {"components",
             {{{"type", "BenchMover"},
               {"speed", index * 0.25},
               {"label", "object " + std::to_string(index)},
               {"tint", "#80FF40C0"},
               {"curve", {0, 0.25, 0.5, 1}},
               {"target", targetPath}}}}};
}

// Written the way scene files are authored: one member per line, small values on one line.
void writeObject(std::string& out, const nlohmann::ordered_json& object, const std::string& indent) {
    // The closing brace gets no newline, because the caller has to add either a comma or the plain
    // line end after it.
    out += indent + "{\n";
    bool first = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        out += first ? "" : ",\n";
        first = false;
        // The key goes out unescaped, so it must contain no quotes or backslashes; dump() escapes
        // the values.
        out += indent + "  \"" + it.key() + "\": ";
        // Only children are spread over lines, by recursion with a deeper indent; any other
        // member, components included, becomes one compact line.
        if (it.key() == "children") {
            out += "[\n";
            for (std::size_t i = 0; i < it.value().size(); ++i) {
                writeObject(out, it.value()[i], indent + "    ");
                out += i + 1 < it.value().size() ? ",\n" : "\n";
            }
            out += indent + "  ]";
        } else {
            out += it.value().dump();
        }
    }
    out += "\n" + indent + "}";
}

// Indices run through each root and then its children, so root 1 is 10 and its children are 11 to
// 19. Child names repeat under every root, which is why a root names its target by path, as in
// "Root1/Child0". That target comes later in the file than the root itself, while the children
// point back to their root. The leading // line is not standard JSON, so the reader has to accept
// comments.
std::string generatedScene() {
    std::string out = "// Generated: " + std::to_string(kRoots) + " roots with " + std::to_string(kChildrenPerRoot) +
                      " children each.\n{\n  \"objects\": [\n";
    int index = 0;
    for (int r = 0; r < kRoots; ++r) {
        std::string rootName = "Root" + std::to_string(r);
        nlohmann::ordered_json root = moverObject(rootName, index++, rootName + "/Child0");
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        for (int c = 0; c < kChildrenPerRoot; ++c)
            children.push_back(moverObject("Child" + std::to_string(c), index++, rootName));
        root["children"] = std::move(children);
        writeObject(out, root, "    ");
        out += r + 1 < kRoots ? ",\n" : "\n";
    }
    return out + "  ]\n}\n";
}

// A content root of its own under the temporary folder, removed afterwards.
class GeneratedContent {
public:
    GeneratedContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // writable buffer.
        if (mkdtemp(pattern.data())) folder_ = pattern;
        std::filesystem::create_directories(root() / "Scenes");
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(root() / "Scenes/Generated.json") << generatedScene();
    }
    ~GeneratedContent() {
        // With an error code, a failed removal is reported in ec and not thrown out of the
        // destructor, which would end the program.
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    std::filesystem::path root() const { return folder_ / "content"; }

private:
    std::filesystem::path folder_;
};

void BM_LoadScene2000Objects(benchmark::State& state) {
    // Declaration order matters: the world is destroyed first, then the resources, and the folder
    // is deleted last.
    GeneratedContent content;
    Resources resources(content.root());
    World world;
    installSceneSource(world, resources);
    for (auto _ : state) {
        bool loaded = world.loadSceneNow("Generated");
        state.PauseTiming();
        // The scene is looked up only if the load succeeded.
        if (!loaded || world.sceneNamed("Generated")->rootCount() != kRoots) {
            state.SkipWithError("the generated scene did not load");
            break;
        }
        // Unloading, untimed, lets the next pass load the scene afresh without objects piling up.
        world.unloadSceneNow("Generated");
        state.ResumeTiming();
    }
    state.counters["objects"] = kRoots * (1 + kChildrenPerRoot);
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
