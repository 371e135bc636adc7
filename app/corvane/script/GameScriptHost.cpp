/*
 * Carries out the commands of a playthrough script on a running world and answers its conditions.
 * Commands that play the game feed pointer or key input, click a control or start a chapter, then
 * step frames so that the game has reacted before the next command. A command returns an empty
 * string when it worked and otherwise the reason it did not. Conditions go through `holds`, which
 * also fills `seen` with what was found, as text for a failure message. The state of the whole
 * game can be written out as JSON or compared with a stored reference.
 */
#include "app/corvane/script/GameScriptHost.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/corvane/script/StateReference.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/QuadCollider.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Letterbox.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/TableReader.hpp"
#include "game/items/DropObject.hpp"
#include "game/items/ItemDisp.hpp"
#include "game/items/ItemDragDrop.hpp"
#include "game/items/RoulettePanel.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/MainController.hpp"
#include "game/main/MsgBallon.hpp"
#include "game/main/MsgPanel.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/services/OnlineServices.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/SceneUtils.hpp"

namespace corvane::script {
namespace {

// The canvas that the coordinates of `tap` refer to; the letterbox maps it onto the actual screen,
// so a script does not depend on the screen size.
constexpr glm::vec2 kReferenceCanvas{640, 1136};

// A condition's text as the parser has already admitted it.
ExpectedText expectedTextOf(const std::vector<std::string>& words) {
    return std::get<ExpectedText>(readExpectedText(words, true));
}

std::string drawingStateName(GameManager::DrawingState s) {
    switch (s) {
        case GameManager::DrawingState::Not: return "Not";
        case GameManager::DrawingState::Watching: return "Watching";
        case GameManager::DrawingState::Drawing: return "Drawing";
        case GameManager::DrawingState::Reaction: return "Reaction";
    }
    return "?";
}

// The text form that `pref` conditions compare with. A float is printed with six decimals and then
// trimmed: 0.500000 becomes "0.5", and 2.000000 becomes "2." and then "2". Whole numbers skip the
// trimming, so 10 stays "10".
std::string prefText(const PreferenceStore::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        std::string s = std::to_string(*f);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    return std::get<std::string>(v);
}

// Keeps the stored type, unlike prefText, so a state distinguishes the number 1 from the string
// "1".
nlohmann::json prefJson(const PreferenceStore::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    return std::get<std::string>(v);
}

}  // namespace

GameScriptHost::GameScriptHost(World& world, Renderer* renderer, double frameDuration)
    : world_(world), renderer_(renderer), driver_(world, frameDuration) {}

// Moves the game on by one frame. The taps, `press`, `key`, `drag` and `chapter` end with it, so
// their effect has had a frame to show before the next condition is tested.
void GameScriptHost::stepFrame() {
    // The embedded backend answers within the frame that follows a request, as on the fixed clock
    // everything else does.
    if (OnlineServices* services = world_.findSubsystem<OnlineServices>()) services->settle();
    driver_.frames(1);
}

void GameScriptHost::tapScreen(glm::vec2 screen) {
    auto& input = world_.subsystem<PointerInput>();
    glm::vec2 window = input.screenToWindow(screen);
    input.down(window);
    // Press and release fall in separate frames, so the game sees the pointer held for a frame;
    // both in one frame could pass unnoticed by code that looks at the pointer once per frame.
    stepFrame();
    input.up(window);
    stepFrame();
}

// Succeeds whatever lies at the point: a script learns whether the tap did anything from the
// conditions that follow.
std::string GameScriptHost::tap(double x, double y) {
    glm::vec2 screenSize = world_.subsystem<RenderSystem>().screenSize();
    Letterbox box(kReferenceCanvas, screenSize);
    tapScreen(box.canvasToScreen({static_cast<float>(x), static_cast<float>(y)}));
    return {};
}

// Clicks a control by name through the event system, with no screen point involved. The reasons
// for refusal are told apart, so that a failed script shows whether the object was missing, was no
// control, was disabled or took no click.
std::string GameScriptHost::press(const std::string& name) {
    GameObject* target = world_.find(name);
    if (!target) return "no active object \"" + name + "\"";
    auto* control = target->getComponent<Selectable>();
    if (!control) return "\"" + name + "\" is not a control";
    if (!control->isInteractable()) return "\"" + name + "\" is not interactable";
    if (!world_.subsystem<EventSystem>().click(*target)) return "\"" + name + "\" took no click";
    stepFrame();
    return {};
}

// Taps the spot where the main camera shows the object, so the tap takes the same way as a
// player's finger, unlike `press`.
std::string GameScriptHost::tapObject(const std::string& name) {
    GameObject* target = world_.find(name);
    if (!target) return "no active object \"" + name + "\"";
    Camera* camera = Camera::main(world_);
    if (!camera) return "no main camera";
    glm::vec3 centre = target->transform().position();
    // A collider may sit away from its object's origin, and the collider is what a tap has to hit.
    if (auto* box = target->getComponent<BoxCollider>()) centre = target->transform().transformPoint(box->center);
    glm::vec3 screen = camera->worldToScreenPoint(centre);
    glm::vec2 size = world_.subsystem<RenderSystem>().screenSize();
    // A depth of zero or less means the point is behind the camera, where the projected x and y
    // mean nothing.
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y)
        return "\"" + name + "\" is not in view";
    tapScreen({screen.x, screen.y});
    return {};
}

namespace {

// Steps of the finger between the row and the target, and frames it rests there before letting go
// (the drop area tests the spot under it at most once a frame).
constexpr int kDragSteps = 12;
constexpr int kRestFrames = 3;

// Searches depth first and returns the first match; the root itself is not tested. An inactive
// child is skipped with everything under it, so a hit is active all the way up to the root.
GameObject* findBelow(GameObject& root, std::string_view name) {
    for (GameObject* child : root.children()) {
        if (!child->activeSelf()) continue;
        if (child->name() == name) return child;
        if (GameObject* hit = findBelow(*child, name)) return hit;
    }
    return nullptr;
}

// An item counts only if its row can be dragged at the moment: a row without the drag component,
// or with it disabled, is passed over as if the item were not there.
ItemDisp* inventoryRow(World& world, const std::string& itemId) {
    for (ItemDisp* row : world.findObjectsOfType<ItemDisp>()) {
        const ItemEntity* e = row->getItemEntity();
        const ItemDragDrop* drag = row->gameObject().getComponent<ItemDragDrop>();
        if (e && e->id == itemId && drag && drag->enabled()) return row;
    }
    return nullptr;
}

// The surface in the room that shows what `frame` films.
GameObject* pictureSurface(World& world, const Camera& frame) {
    // Camera and sprite are matched by the render texture they share. An empty texture is ruled
    // out first, since sprites without one would otherwise match it. The quad collider is required
    // because `drag` treats the surface as a unit square.
    for (SpriteRenderer* sprite : world.findObjectsOfType<SpriteRenderer>())
        if (!frame.targetTexture.empty() && sprite->renderTexture == frame.targetTexture &&
            sprite->gameObject().getComponent<QuadCollider>())
            return &sprite->gameObject();
    return nullptr;
}

// A point of `target`'s collider face that the frame camera sees and whose ray strikes `target`
// first: its centre unless something in front hides it or it is out of view, else the first point
// of a grid over the face that shows. A quad's face is its unit square, a box's the face at its
// centre; the centre when nothing of it shows.
glm::vec3 visiblePointOf(World& world, const Camera& frame, GameObject& target) {
    // These defaults describe a quad: a unit square around its origin. A box replaces them below,
    // and a target with neither collider is answered with its position, without a test of what is
    // visible.
    glm::vec3 centre{0, 0, 0};
    glm::vec2 extent{1, 1};
    if (auto* box = target.getComponent<BoxCollider>()) {
        centre = box->center;
        extent = {box->size.x, box->size.y};
    } else if (!target.getComponent<QuadCollider>()) {
        return target.transform().position();
    }
    // True when the point lies in front of the camera and inside its view, and the ray through it
    // meets the target before anything else.
    auto shows = [&](const glm::vec3& p) {
        const glm::vec3 viewport = frame.worldToViewportPoint(p);
        if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return false;
        const auto hit = Physics::raycast(world, frame.viewportPointToRay({viewport.x, viewport.y}));
        return hit && hit->gameObject() == &target;
    };
    const glm::vec3 middle = target.transform().transformPoint(centre);
    if (shows(middle)) return middle;
    constexpr int kSteps = 4;  // a grid of 9 × 9 points inside the face
    for (int i = -kSteps; i <= kSteps; ++i)
        for (int j = -kSteps; j <= kSteps; ++j) {
            // The factor 0.45 keeps the grid just inside the edges, which reach to 0.5 of the
            // extent. For a width of 2 the points run from -0.9 to 0.9 in steps of 0.225. The scan
            // starts at the corner with the lowest x and y, so the point found is the first that
            // shows, not the one nearest the centre.
            const glm::vec3 local = centre + glm::vec3(extent.x * 0.45f * i / kSteps, extent.y * 0.45f * j / kSteps, 0);
            const glm::vec3 p = target.transform().transformPoint(local);
            if (shows(p)) return p;
        }
    // Still gives a point when nothing shows; `drag` then checks whether it is at least within the
    // view.
    return middle;
}

}  // namespace

// Drags an inventory row onto an object that is seen only through the picture in the room. The
// target is filmed by the frame camera, whose image lies on a surface that the main camera sees,
// so its position has to pass through both cameras to become a place for the finger. Everything is
// looked up and checked before the pointer goes down, so a refused drag leaves no input behind.
std::string GameScriptHost::drag(const std::string& item, const std::string& target) {
    ItemDisp* row = inventoryRow(world_, item);
    if (!row) return "no draggable inventory row for \"" + item + "\"";
    auto* rowRect = row->gameObject().getComponent<RectTransform>();
    Canvas* canvas = row->gameObject().getComponentInParent<Canvas>();
    if (!rowRect || !canvas) return "the row of \"" + item + "\" is not on a canvas";

    auto* mc = world_.findObjectOfType<MainController>();
    GirlWorld* picture = mc ? mc->getGirlWorld() : nullptr;
    // Searching under the picture's own root keeps an object of the same name in the room from
    // being taken instead. Without a picture world the name is looked up in the whole world.
    GameObject* spot = picture ? findBelow(picture->gameObject(), target) : world_.find(target);
    if (!spot) return "no picture-world object \"" + target + "\"";
    Camera* frame = DropObject::findFrameCamera(world_);
    Camera* main = Camera::main(world_);
    GameObject* surface = frame ? pictureSurface(world_, *frame) : nullptr;
    if (!frame || !main || !surface) return "no picture to drag onto (FrameCamera, main camera, surface)";

    // Into the frame camera's view, onto the surface at that texture point, out through the main camera.
    const glm::vec3 viewport = frame->worldToViewportPoint(visiblePointOf(world_, *frame, *spot));
    // Viewport coordinates run from 0 to 1, the surface's own from -0.5 to 0.5 around its centre:
    // a viewport point of (0.75, 0.5) lies at (0.25, 0) on the surface.
    const glm::vec3 onSurface = surface->transform().transformPoint({viewport.x - 0.5f, viewport.y - 0.5f, 0});
    const glm::vec3 screen = main->worldToScreenPoint(onSurface);
    const glm::vec2 size = world_.subsystem<RenderSystem>().screenSize();
    // The finger sits below the point the drop tests.
    const glm::vec2 finger{screen.x, screen.y - static_cast<float>(GameDefine::DROP_ITEM_Y_HOSEI)};
    // Both projections are tested: the target must be in the frame camera's view, and the finger,
    // after its offset, must still be on the screen.
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1 || screen.z <= 0 ||
        finger.x < 0 || finger.y < 0 || finger.x > size.x || finger.y > size.y)
        return "\"" + target + "\" is not in view on the picture";

    auto& input = world_.subsystem<PointerInput>();
    const glm::vec2 from = canvas->canvasToScreen(rowRect->canvasPosition());
    input.down(input.screenToWindow(from));
    stepFrame();
    for (int i = 1; i <= kDragSteps; ++i) {
        // Moves in equal parts, one per frame: step 6 of 12 is halfway, and step 12 is exactly the
        // finger's goal. A single jump would give code that follows the drag no movement to see in
        // between.
        input.move(input.screenToWindow(from + (finger - from) * (static_cast<float>(i) / kDragSteps)));
        stepFrame();
    }
    for (int i = 0; i < kRestFrames; ++i) stepFrame();
    // Lets go at the spot where the finger has rested, so the drop is decided by the target
    // already found under it.
    input.up(input.screenToWindow(finger));
    stepFrame();
    return {};
}

std::string GameScriptHost::key(const std::string& name) {
    const std::optional<Key> key = keyNamed(name);
    if (!key) return "no key \"" + name + "\"";
    world_.subsystem<KeyInput>().press(*key);
    stepFrame();
    return {};
}

std::string GameScriptHost::screenshot(const std::string& file) {
    if (!renderer_) return "no renderer to take a screenshot with";
    // Draws the world now instead of relying on the last frame, because a headless run steps its
    // frames with a renderer that draws nothing.
    renderer_->render(world_);
    if (!renderer_->capture(file)) return "could not write " + file;
    return {};
}

std::string GameScriptHost::chapter(int day, int round) {
    // Both checks come before startChapter, so a refused command leaves the game where it was.
    if (!ScenarioDirector::getIndexForDay(day, round))
        return "no chapter of day " + std::to_string(day) + ", round " + std::to_string(round) + " in the index";
    if (!FadeManager::Instance()) return "the game has not started (no scene fader)";
    SceneUtils::startChapter(day, round);
    stepFrame();
    return {};
}

std::string GameScriptHost::setPref(const std::string& key, const std::string& value) {
    PreferenceStore& store = PreferenceStore::instance();
    // The spelling decides the stored type: "3" is stored as an int, "3.0" as a float and "abc" as
    // a string. The test for a point keeps "3.0" out of the int branch even if the int parser
    // would accept it.
    if (const std::optional<int> whole = Entity::tryParseInt(value); whole && value.find('.') == std::string::npos)
        store.setInt(key, *whole);
    else if (const std::optional<float> number = Entity::tryParseFloat(value))
        store.setFloat(key, *number);
    else
        store.setString(key, value);
    PrefUtils::save();
    return {};
}

// Writes the full state, whereas matchesReference first reduces it with comparableState, so the
// two files need not hold the same fields.
std::string GameScriptHost::writeState(const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + file;
    out << state().dump(2) << "\n";
    return out ? std::string() : "cannot write " + file;
}

// Sets the folder that `state` conditions resolve their file names against, and whether they write
// the files instead of comparing.
void GameScriptHost::useReferences(std::filesystem::path folder, bool update) {
    referenceFolder_ = std::move(folder);
    updateReferences_ = update;
}

// Finds the text a condition expects: the words themselves, an interface text in the current
// language by its key, or the line in a given row of a cut list. The last two let one script serve
// several languages. When there is no such text it returns none and puts the reason into `seen`,
// which callers pass on as the failure.
std::optional<std::string> GameScriptHost::shownText(const ExpectedText& expected, std::string& seen) const {
    if (expected.from == ExpectedText::From::Words) return expected.value;
    if (expected.from == ExpectedText::From::Key) {
        // The key is checked against the known names first, so that a mistyped key is reported as
        // such and not as a difference in the text shown.
        if (std::find(LangUtils::KEY_NAMES.begin(), LangUtils::KEY_NAMES.end(), expected.value) ==
            LangUtils::KEY_NAMES.end()) {
            seen = "no interface text " + expected.value;
            return std::nullopt;
        }
        return LangUtils::Get(expected.value);
    }
    const std::string list = GameDefine::PATH_SCENARIO + expected.value;
    const std::optional<std::string> text = Resources::instance().loadText(list);
    if (!text) {
        seen = "no cut list " + list;
        return std::nullopt;
    }
    const Table<CutInfoEntity> table = readTable<CutInfoEntity>(list, *text);
    if (!table.ok()) {
        seen = table.errors.front().format();
        return std::nullopt;
    }
    const std::string row = "row " + std::to_string(expected.row) + " of " + list;
    if (static_cast<std::size_t>(expected.row) > table.records.size()) {
        seen = "no " + row + ", it has " + std::to_string(table.records.size());
        return std::nullopt;
    }
    // Rows are counted from 1, so row 3 is records[2]; in a list of two rows it has already been
    // refused above with "it has 2".
    const CutInfoEntity& cut = table.records[expected.row - 1];
    // A row that shows no words cannot be expected on the screen. Refusing it here tells a wrong
    // row number from a wrong text.
    if (!CutInfoEntity::isTextType(cut.type) || cut.shownText().empty()) {
        seen = row + " shows no line (type " + cut.type + ")";
        return std::nullopt;
    }
    return cut.shownText();
}

// In update mode the reference is written and the condition holds if that worked; otherwise the
// current state is compared with the file. Both ways use the reduced state, so a reference just
// written matches the state it came from.
bool GameScriptHost::matchesReference(const std::string& file, std::string& seen) {
    const std::filesystem::path path = referenceFolder_ / file;
    const nlohmann::json current = comparableState(state());
    if (updateReferences_) {
        // Written whole and then moved in, so the languages of one script may share a reference.
        const std::filesystem::path written = path.string() + ".new";
        {
            // The enclosing block closes the stream before the rename, so that the file is
            // complete when it takes its final name.
            std::ofstream out(written, std::ios::binary | std::ios::trunc);
            out << current.dump(2) << "\n";
            if (!out) {
                seen = "cannot write " + written.string();
                return false;
            }
        }
        std::error_code ec;
        std::filesystem::rename(written, path, ec);
        if (ec) seen = "cannot write " + path.string();
        return !ec;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        seen = "no reference " + path.string() + " (--update-references writes it)";
        return false;
    }
    // With exceptions switched off, a malformed file gives a discarded value, so a damaged
    // reference fails the condition instead of ending the run.
    const nlohmann::json reference = nlohmann::json::parse(in, nullptr, false);
    if (reference.is_discarded()) {
        seen = path.string() + " is not JSON";
        return false;
    }
    const std::vector<std::string> differences = stateDifferences(reference, current);
    if (differences.empty()) return true;
    // The message is built by appending, so earlier text must go first. At most three differences
    // are spelled out: with five, the message ends in "and 2 more".
    seen.clear();
    for (std::size_t i = 0; i < differences.size() && i < 3; ++i) seen += (i ? "; " : "") + differences[i];
    if (differences.size() > 3) seen += "; and " + std::to_string(differences.size() - 3) + " more";
    return false;
}

// Gathers what a script can compare: scenes, progress, camera, scenario, the texts on show and the
// stored preferences. Things that are missing are handled in two ways: without a main camera the
// "camera" key is left out, while a missing scenario, message or balloon keeps its key with null
// or with "visible" false and an empty text.
nlohmann::json GameScriptHost::state() const {
    nlohmann::json j;
    j["scenes"] = world_.loadedSceneNames();
    j["day"] = PrefUtils::loadDay();
    j["round"] = PrefUtils::loadRound();
    j["endScenario"] = PrefUtils::loadEndScenario();
    j["life"] = GameManager::playerPower;
    j["continueCnt"] = GameManager::continueCnt;
    j["drawing"] = drawingStateName(GameManager::drawingState);
    if (Camera* camera = Camera::main(world_)) {
        glm::vec3 p = camera->transform().position();
        glm::vec3 r = camera->transform().eulerAngles();
        j["camera"] = {{"position", {p.x, p.y, p.z}}, {"rotation", {r.x, r.y, r.z}}};
    }
    const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    j["scenario"] = scenario ? nlohmann::json(scenario->scenarioId) : nlohmann::json();
    const MsgPanel* panel = world_.findObjectOfType<MsgPanel>();
    // "visible" below means that the panel was found and has a text object; the text itself may
    // still be empty.
    const Text* message = panel ? panel->text.get() : nullptr;
    j["message"] = {{"visible", message != nullptr}, {"text", message ? message->text : ""}};
    const MsgBallon* balloon = world_.findObjectOfType<MsgBallon>();
    const Text* said = balloon ? balloon->textMsg.get() : nullptr;
    j["balloon"] = {{"visible", said != nullptr}, {"text", said ? said->text : ""}};
    nlohmann::json prefs = nlohmann::json::object();
    PreferenceStore& store = PreferenceStore::instance();
    // Takes in each stored key that has a value, so a preference added to the game shows up in the
    // state without a change here.
    for (const std::string& key : store.keys())
        if (auto v = store.value(key)) prefs[key] = prefJson(*v);
    j["prefs"] = prefs;
    return j;
}

// Tests one condition against the game as it stands, without stepping a frame. The arguments are
// indexed without a check of their count, so each verb must arrive with all of its own.
bool GameScriptHost::holds(const Condition& c, std::string& seen) {
    const auto& a = c.args;
    if (c.verb == "scene") {
        seen = "loaded: ";
        for (const std::string& s : world_.loadedSceneNames()) seen += s + " ";
        return world_.isSceneLoaded(a[0]);
    }
    if (c.verb == "active") {
        seen = "not active";
        return world_.find(a[0]) != nullptr;
    }
    if (c.verb == "text") {
        GameObject* go = world_.find(a[0]);
        Text* text = go ? go->getComponent<Text>() : nullptr;
        if (!text) {
            seen = "no active text \"" + a[0] + "\"";
            return false;
        }
        // The words after the object's name say what is expected. If they lead to no text, `seen`
        // already holds the reason and must not be overwritten.
        const std::optional<std::string> expected = shownText(expectedTextOf({a.begin() + 1, a.end()}), seen);
        if (!expected) return false;
        seen = "shows \"" + text->text + "\"";
        // The whole text must be equal here, while `shows` accepts the words anywhere within a
        // text.
        return text->text == *expected;
    }
    if (c.verb == "shows") {
        // Some active text under a list's object holds the words, wherever its row lies.
        GameObject* go = world_.find(a[0]);
        seen = go ? "no active text under \"" + a[0] + "\" holds them" : "no active \"" + a[0] + "\"";
        if (!go) return false;
        // Inactive texts are passed over, so words in a hidden row do not count as shown.
        for (Text* text : go->getComponentsInChildren<Text>())
            if (text->gameObject().activeInHierarchy() && text->text.find(a[1]) != std::string::npos) return true;
        return false;
    }
    if (c.verb == "pref") {
        auto v = PreferenceStore::instance().value(a[0]);
        seen = v ? "holds " + prefText(*v) : "no such key";
        // The comparison is between texts, so the script must use the trimmed form: a stored 0.5
        // matches "0.5" but not "0.50".
        return v && prefText(*v) == a[1];
    }
    if (c.verb == "life") {
        seen = "life " + std::to_string(GameManager::playerPower);
        return std::to_string(GameManager::playerPower) == a[0];
    }
    if (c.verb == "timescale") {
        seen = "time scale " + std::to_string(world_.time().timeScale);
        const std::optional<float> wanted = Entity::tryParseFloat(a[0]);
        // The small tolerance allows for float rounding. A wanted value that is not a number makes
        // the condition fail.
        return wanted && std::abs(world_.time().timeScale - *wanted) < 0.001;
    }
    if (c.verb == "volume") {
        const AudioManager* audio = AudioManager::Instance();
        // The list must not be empty, because the first effect source is read below.
        if (!audio || !audio->_bgmSource || audio->_seSourceList.empty()) {
            seen = "no audio manager";
            return false;
        }
        // An effect plays at the volume of the effect channels, which all share one.
        const float volume = a[0] == "bgm" ? audio->_bgmSource->volume() : audio->_seSourceList.front()->volume();
        seen = a[0] + " volume " + std::to_string(volume);
        const std::optional<float> wanted = Entity::tryParseFloat(a[1]);
        return wanted && std::abs(volume - *wanted) < 0.01f;
    }
    if (c.verb == "drawing") {
        seen = "drawing " + drawingStateName(GameManager::drawingState);
        return drawingStateName(GameManager::drawingState) == a[0];
    }
    if (c.verb == "colour") {
        const RoulettePanel* wheel = world_.findObjectOfType<RoulettePanel>();
        // The condition holds only while the wheel is turning, since the angle of a wheel at rest
        // would say nothing about the moment to stop it. The checks run from left to right, each
        // guarding the pointer that the next one uses.
        const bool turning = wheel && wheel->seqRotate && wheel->seqRotate->isPlaying() && wheel->baseImage;
        if (!turning) {
            seen = "no colour wheel turns";
            return false;
        }
        const int segment = RoulettePanel::segmentIndexAt(wheel->baseImage->transform().localEulerAngles().z);
        // The index is checked at both ends before it is used, because a segment can lie outside
        // the list of colours.
        const bool coloured = segment >= 0 && segment < static_cast<int>(wheel->colorIds.size());
        seen =
            coloured ? "the pointer is on " + wheel->colorIds[segment] : "the pointer is on a segment without a colour";
        return coloured && wheel->colorIds[segment] == a[0];
    }
    if (c.verb == "log") {
        const ExpectedText form = expectedTextOf(a);
        const std::optional<std::string> expected = shownText(form, seen);
        if (!expected) return false;
        // Only a text that was looked up by key or row is repeated in the message; plain words
        // already stand in the script.
        seen = form.from == ExpectedText::From::Words ? "" : "looked for \"" + *expected + "\", ";
        seen += GameManager::logList.empty() ? "the play log is empty"
                                             : "last line \"" + GameManager::logList.back().val01 + "\"";
        // A match anywhere in the log is enough, although the message quotes only the last line.
        for (const CutInfoEntity& e : GameManager::logList)
            if (e.val01 == *expected) return true;
        return false;
    }
    if (c.verb == "state") return matchesReference(a[0], seen);
    // Reached only by a verb that none of the tests above knows, which counts as not holding.
    seen = "unknown condition";
    return false;
}

}  // namespace corvane::script
