// The scene and template check; see SceneFiles.hpp.
#include "app/corvane-content/SceneFiles.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "app/corvane-content/Lint.hpp"
#include "app/corvane-content/PackMedia.hpp"
#include "backends/sdl/render/MaterialLibrary.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/JsonDocument.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace corvane::content {

namespace fs = std::filesystem;

namespace {

// "Scenes/TitleScene", "Templates/Main/Balloon": the resource path of each JSON file of the folder.
std::vector<std::string> jsonResourcesUnder(const fs::path& contentDir, const char* folder, bool recursive) {
    std::vector<std::string> paths;
    // Passing ec to the iterators keeps a missing folder from throwing: construction sets ec, the
    // loop body never runs and the list comes back empty.
    std::error_code ec;
    auto add = [&](const fs::directory_entry& entry) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") return;
        fs::path relative = entry.path().lexically_relative(contentDir);
        // The content folder and the extension are both stripped, so
        // contentDir/Templates/Main/Balloon.json gives "Templates/Main/Balloon", with forward
        // slashes on every platform.
        paths.push_back(relative.replace_extension().generic_string());
    };
    if (recursive)
        for (auto it = fs::recursive_directory_iterator(contentDir / folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            add(*it);
    else
        for (auto it = fs::directory_iterator(contentDir / folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            add(*it);
    // Directory iterators promise no order, so the sort is what makes the problems come out in the
    // same sequence on each run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Checks scene and template files one at a time through run(). One instance must serve all of
// them, because the cache of materials and controllers and the set of reported lines work across
// files.
class SceneFileCheck {
public:
    SceneFileCheck(const Resources& resources, std::vector<std::string>& errors)
        : resources_(resources), media_(resources), errors_(errors) {}

    void run(const std::string& path) {
        // The loader stops at its first fault and names a template's fault at every use: one line each.
        if (std::optional<std::string> error = checkSceneFile(path, resources_))
            add(error->substr(0, error->find('\n')));
        // The walk follows even when the loader found a fault, so the names in the rest of the
        // file are still checked in the same run.
        walkFile(path);
    }

private:
    // The resources the strings of a JSON file name; one that does not parse is its loader's finding.
    void walkFile(const std::string& path) {
        const auto file = resources_.resolve(path, ResourceKind::Text);
        const auto text = resources_.loadText(path);
        if (!file || !text) return;
        std::string ignored;
        if (auto doc = JsonDocument::parse(*text, file->generic_string(), ignored)) walk(*doc, doc->root(), "");
    }

    // The whole line is the key: a template fault met again through another scene gives identical
    // text and is dropped, while the same missing image named at two positions gives two lines.
    void add(std::string line) {
        if (reported_.insert(line).second) errors_.push_back(std::move(line));
    }

    // The elements of an array are named by the array's key.
    void walk(const JsonDocument& doc, const JsonValue& value, std::string_view key) {
        if (value.isString()) checkNamed(doc, value, key);
        // For "sprites": ["Textures/a", "Textures/b"] both strings are checked under the key
        // "sprites". Inside an object each member brings its own key instead.
        for (const JsonValue& item : value.items()) walk(doc, item, value.isArray() ? key : item.key());
    }

    void checkNamed(const JsonDocument& doc, const JsonValue& value, std::string_view key) {
        const std::string path(value.asString());
        const std::string at = doc.where(value) + ": ";
        // The key is lowered so that "material" and "sharedMaterial" both match the searches
        // below. The lambda takes unsigned char because std::tolower is undefined for negative
        // char values.
        std::string field(key);
        std::transform(field.begin(), field.end(), field.begin(), [](unsigned char c) { return std::tolower(c); });
        // A string without one of these prefixes counts as an ordinary value and is passed over;
        // the comparison is case-sensitive.
        if (!path.starts_with("Textures/") && !path.starts_with("Audio/") && !path.starts_with("Fonts/")) return;
        // The field is tested before the prefix, since a material or controller may also lie under
        // Textures/. In the other order it would be checked as an image.
        if (field.find("material") != std::string::npos) {
            if (const std::string& problem = textResourceProblem(path, "material"); !problem.empty()) add(at + problem);
        } else if (field.find("controller") != std::string::npos) {
            if (const std::string& problem = textResourceProblem(path, "animator controller"); !problem.empty())
                add(at + problem);
        } else if (path.starts_with("Textures/")) {
            // Existence comes first, so a missing file is reported as "no image" and imageProblem
            // is asked only about one that is there.
            if (!media_.imageExists(path))
                add(at + "no image " + path);
            else if (const std::string& problem = media_.imageProblem(path); !problem.empty())
                add(at + problem);
        } else if (path.starts_with("Audio/")) {
            if (!media_.soundExists(path))
                add(at + "no sound " + path);
            else if (const std::string& problem = media_.soundProblem(path); !problem.empty())
                add(at + problem);
        } else if (path.starts_with("Fonts/") && !resources_.exists(path, ResourceKind::Font)) {
            // A font is tested for existence only; its contents are not read here.
            add(at + "no font " + path);
        }
    }

    // Why the material or controller at `path` cannot be used, or empty; read once, with its own loader.
    const std::string& textResourceProblem(const std::string& path, const std::string& kind) {
        if (auto known = textResources_.find(path); known != textResources_.end()) return known->second;
        std::string problem;
        const auto text = resources_.loadText(path);
        const auto file = resources_.resolve(path, ResourceKind::Text);
        // The capture has to exist before the loader below runs, because what the loader logs
        // becomes the problem text.
        LogCapture log;
        if (!text || !file)
            problem = "no " + kind + " " + path;
        else if (kind == "material")
            sdl::MaterialLibrary(resources_).look(path);
        else if (!AnimatorController::parse(*text, file->generic_string()) && log.lines().empty())
            problem = kind + " " + path + " does not load";
        // The result of look() is not used, so for a material a logged line is the only sign of
        // failure. Only the first line is kept, and a problem already set above wins over the log.
        if (problem.empty() && !log.lines().empty()) problem = kind + " " + path + ": " + log.lines().front().text;
        // References to std::map elements stay valid when others are inserted, so this one
        // survives the walk below, which can add entries, and callers may hold it.
        std::string& known = textResources_.emplace(path, std::move(problem)).first->second;
        // A controller's clips name the sprites they swap in.
        if (known.empty() && kind == "animator controller") walkFile(path);
        return known;
    }

    const Resources& resources_;
    PackMedia media_;
    // Resource path to problem text; an empty text means the resource was read and can be used.
    std::map<std::string, std::string> textResources_;
    std::vector<std::string>& errors_;
    std::set<std::string> reported_;
};

}  // namespace

void checkSceneFiles(const fs::path& contentDir, std::vector<std::string>& errors) {
    LogCapture quiet;  // what the loaders log is reported here, as lint lines
    const Resources resources(contentDir);
    SceneFileCheck check(resources, errors);
    // Scenes are taken from the top level of their folder only, templates from all subfolders.
    // Both loops share one check, so nothing is reported twice between them.
    for (const std::string& path : jsonResourcesUnder(contentDir, "Scenes", false)) check.run(path);
    for (const std::string& path : jsonResourcesUnder(contentDir, "Templates", true)) check.run(path);
}

}  // namespace corvane::content
