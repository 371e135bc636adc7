/*
 * Gathers helpers for scene objects, tables, images and materials; those that take an object or
 * image do nothing on null. The child functions touch direct children only, while the material and
 * raycast functions walk the whole subtree through forEachDescendant and leave the starting object
 * alone. The fades just append a step to a sequence that the caller owns.
 */
#include "game/util/TobelUtils.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/CsvReader.hpp"
#include "game/core/LogUtils.hpp"
#include "game/util/GirlMeshColorSetting.hpp"

namespace corvane::TobelUtils {
namespace {

// Goes depth first, each object before its own children; the starting object is never passed to
// fn.
template <class Fn>
void forEachDescendant(GameObject* go, Fn&& fn) {
    for (GameObject* child : go->children()) {
        fn(child);
        forEachDescendant(child, fn);
    }
}

// Picks one flag by round and state: round 2 when cleared reads clearColorRound02. Any round other
// than 1 or 2 gives false, so every part then takes the new material.
bool keepsOwnMaterial(const GirlMeshColorSetting& s, int round, bool clear) {
    if (round == 1) return clear ? s.clearColorRound01 : s.startColorRound01;
    if (round == 2) return clear ? s.clearColorRound02 : s.startColorRound02;
    return false;
}

}  // namespace

GameObject* showChildObject(GameObject* go, const std::string& name) {
    if (!go) return nullptr;
    // Siblings keep their state, unlike in showSimpleSprite, and the search stops at the first
    // match.
    for (GameObject* child : go->children()) {
        if (child->name() == name) {
            child->setActive(true);
            return child;
        }
    }
    return nullptr;
}

GameObject* showSimpleSprite(GameObject* go, const std::string& name) {
    if (!go) return nullptr;
    GameObject* last = nullptr;
    for (GameObject* child : go->children()) {
        bool match = child->name() == name;
        // Every child is set, so a name that matches none leaves them all off.
        child->setActive(match);
        if (match) last = child;
    }
    return last;
}

void hideSimpleSprite(GameObject* go, const std::string&) { hideAllChildren(go); }

void hideAllChildren(GameObject* go) {
    if (!go) return;
    for (GameObject* child : go->children()) child->setActive(false);
}

void deleteAllChildren(GameObject* go) {
    if (!go) return;
    for (GameObject* child : go->children()) go->world().destroy(child);
}

void addPositionX(GameObject* go, float x) {
    if (!go) return;
    glm::vec3 p = go->transform().localPosition();
    p.x += x;
    go->transform().setLocalPosition(p);
}

}  // namespace corvane::TobelUtils

namespace corvane::TobelUtils {

std::vector<std::vector<std::string>> loadCsvList(const std::string& path) {
    LogUtils::info("loadCsvList={}", path);
    std::optional<std::string> text = Resources::instance().loadText(path);
    if (!text) {
        LogUtils::error("loadCsvList: no text resource \"{}\"", path);
        return {};
    }
    // An empty resource gives the same empty list as a missing one, but without an error in the
    // log.
    if (text->empty()) return {};
    return CsvTable::parse(*text).toLists();
}

void imageFadeIn(Sequence& seq, Image* image, float dt) {
    // A null image adds no step at all, so the sequence does not wait dt in its place.
    if (image) seq.append(tween::fade(*image, 1, dt));
}

void imageFadeOut(Sequence& seq, Image* image, float dt) {
    if (image) seq.append(tween::fade(*image, 0, dt));
}

void applyImageToAlpha(Image* image) {
    if (image) image->setColor(image->color().withAlpha(0));
}

void applyMaterial(GameObject* t, const std::string& material, const std::vector<std::string>& colorTags) {
    if (!t) return;
    forEachDescendant(t, [&](GameObject* child) {
        SpriteMesh* mesh = child->getComponent<SpriteMesh>();
        // A listed tag spares only this mesh; the walk still enters its children, which are judged
        // by their own tags.
        if (mesh && std::find(colorTags.begin(), colorTags.end(), child->tag()) == colorTags.end())
            mesh->setSharedMaterial(material);
    });
}

void applyMaterial(GameObject* t, const std::string& material, int round, bool clear) {
    if (!t) return;
    forEachDescendant(t, [&](GameObject* child) {
        SpriteMesh* mesh = child->getComponent<SpriteMesh>();
        if (!mesh) return;
        const GirlMeshColorSetting* setting = child->getComponent<GirlMeshColorSetting>();
        // The setting must sit on the same object as the mesh: one on a parent has no effect, and
        // a part without one takes the material.
        if (!setting || !keepsOwnMaterial(*setting, round, clear)) mesh->setSharedMaterial(material);
    });
}

void raycastTargetSet(GameObject* obj, bool target) {
    if (!obj) return;
    forEachDescendant(obj, [&](GameObject* child) {
        for (Image* image : child->getComponents<Image>()) image->raycastTarget = target;
    });
}

std::string getAppVersion() { return Platform::current().device().appVersion(); }

void openUrl(const std::string& url) { Platform::current().urls().open(url); }

}  // namespace corvane::TobelUtils
