// The girl's animation and colouring.
#include "game/main/Girl.hpp"

#include <algorithm>

#include "engine/core/Reflector.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

// Plays the girl's animations through the Animator found on her own object and recolours her by
// material or tint. The animator is looked up once on awake, so playing before that, or without
// one, only logs an error.
CORVANE_REGISTER_COMPONENT(Girl);

void Girl::reflect(Reflector& r) {
    r.field("grayMaterial", grayMaterial);
    r.field("colorBlack", colorBlack);
}

void Girl::awake() { animator = gameObject().getComponent<Animator>(); }

void Girl::playAnime(const std::string& anime) {
    if (Animator* a = animator.get())
        a->play(anime);
    else
        LogUtils::error("girl {} has no animator for state {}", gameObject().name(), anime);
}

void Girl::playAnimeSmooth(const std::string& trigger) {
    if (Animator* a = animator.get())
        a->setTrigger(trigger);
    else
        LogUtils::error("girl {} has no animator for trigger {}", gameObject().name(), trigger);
}

// Differs from the clear variant only in the last flag; both pass the saved round. A girl without
// a gray material is left as she is.
void Girl::applyGirlColorNotClear() {
    if (!grayMaterial.empty()) TobelUtils::applyMaterial(&gameObject(), grayMaterial, PrefUtils::loadRound(), false);
}

void Girl::applyGirlColorClear() {
    if (!grayMaterial.empty()) TobelUtils::applyMaterial(&gameObject(), grayMaterial, PrefUtils::loadRound(), true);
}

// The tint is applied even when there is no gray material. The empty tag list exempts no mesh, so
// every sprite mesh below her goes dark.
void Girl::applyGirlColorBlack() {
    if (!grayMaterial.empty()) TobelUtils::applyMaterial(&gameObject(), grayMaterial, std::vector<std::string>{});
    setColorDark(&gameObject(), colorBlack, {});
}

// `t` itself is never tinted, only what lies below it.
void Girl::setColorDark(GameObject* t, const Color& color, const std::vector<std::string>& colorTags) {
    if (!t) return;
    for (GameObject* child : t->children()) {
        SpriteMesh* mesh = child->getComponent<SpriteMesh>();
        if (mesh && std::find(colorTags.begin(), colorTags.end(), child->tag()) == colorTags.end())
            mesh->setColor(color);
        // Runs for exempt children too: a tag protects only the object that bears it, not its
        // descendants.
        setColorDark(child, color, colorTags);
    }
}

}  // namespace corvane
