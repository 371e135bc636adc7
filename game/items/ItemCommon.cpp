// Looks, colour, reveal and hide of an item picture; see ItemCommon.hpp.
#include "game/items/ItemCommon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/ItemEntity.hpp"
#include "game/core/LogUtils.hpp"

namespace corvane {

// Shows one of several sprites as the item's look and animates its mask when it is coloured or
// hidden. setPosition picks the look for a spot and remembers the spot's name, setColor tints and
// then starts the reveal, and clearColor ends by deactivating the whole object. Both animations
// are routines stepping the same mask, and they start only while the object is active in the
// hierarchy.
CORVANE_REGISTER_COMPONENT(ItemCommon);

namespace {

// Ten steps of 0.1 added up in floats land a hair beside 0 and 1.
constexpr float kCutoffSlack = 1e-4f;

}  // namespace

void ItemCommon::reflect(Reflector& r) {
    r.field("sprites", sprites);
    r.field("hits", hits);
    r.field("mask", mask);
    r.field("basePosition", basePosition);
}

void ItemCommon::start() {
    // The item's own hit areas stay off until drawFinish switches them on.
    setHitActive(false);
    if (SpriteMask* m = mask.get()) m->alphaCutoff = 1;
}

void ItemCommon::setHitActive(bool active) {
    for (const Ref<GameObject>& hit : hits)
        if (GameObject* h = hit.get()) h->setActive(active);
}

void ItemCommon::setOrder(int order) {
    // The first sprite counts as the current look until setPosition chooses another.
    currentSprite = sprites.empty() ? Ref<SpriteRenderer>() : sprites.front();
    for (const Ref<SpriteRenderer>& sprite : sprites)
        if (SpriteRenderer* s = sprite.get()) s->sortingOrder = order;
}

void ItemCommon::setPosition(const std::string& position, const ItemEntity& e) {
    // A repeated spot name changes nothing, so hoverStep can call this on every step without
    // switching sprites again.
    if (position == prevPosition) return;
    const std::string* wanted = e.spriteNameFor(position);
    bool matched = false;
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        SpriteRenderer* s = sprite.get();
        if (!s) continue;
        const bool on = wanted && s->gameObject().name() == *wanted;
        s->gameObject().setActive(on);
        if (on) {
            currentSprite = sprite;
            matched = true;
        }
    }
    // No sprite bears the wanted name, or the item has no rule for this spot, so the loop above
    // switched all of them off. The first sprite with the default name is shown instead; if there
    // is none, all stay off and currentSprite keeps its earlier value.
    if (!matched)
        for (const Ref<SpriteRenderer>& sprite : sprites)
            if (SpriteRenderer* s = sprite.get(); s && s->gameObject().name() == e.defaultObjName) {
                s->gameObject().setActive(true);
                currentSprite = sprite;
                break;
            }
    prevPosition = position;
}

void ItemCommon::setColor(const std::string& colorId) {
    const Color c = GameManager::colorConverter(colorId);
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        SpriteRenderer* s = sprite.get();
        if (!s) continue;
        s->setColor(c);
        for (GameObject* child : s->gameObject().children())
            if (auto* childSprite = child->getComponent<SpriteRenderer>()) childSprite->setColor(c);
    }
    // An inactive item still takes the new colour and only skips the reveal.
    if (gameObject().activeInHierarchy()) startRoutine(revealColor());
}

// Unlike setColor, this leaves child sprites untouched and starts no reveal.
void ItemCommon::setDirectColor(const std::string& colorId) {
    const Color c = GameManager::colorConverter(colorId);
    for (const Ref<SpriteRenderer>& sprite : sprites)
        if (SpriteRenderer* s = sprite.get()) s->setColor(c);
}

void ItemCommon::clearColor() {
    if (!gameObject().activeInHierarchy()) {
        LogUtils::warning("ItemCommon: {} is inactive and cannot be hidden", gameObject().name());
        return;
    }
    startRoutine(hideColor());
}

void ItemCommon::drawFinish() { setHitActive(true); }

// Switches looks by exact name without updating currentSprite or prevPosition; an unknown name
// turns all sprites off.
void ItemCommon::setType(const std::string& name) {
    for (const Ref<SpriteRenderer>& sprite : sprites)
        if (SpriteRenderer* s = sprite.get()) s->gameObject().setActive(s->gameObject().name() == name);
}

void ItemCommon::setSpriteDirect(const std::string& name) { setType(name); }

Routine ItemCommon::revealColor() {
    if (!mask) {
        LogUtils::warning("ItemCommon: {} has no mask to reveal its colour", gameObject().name());
        co_return;
    }
    mask->alphaCutoff = 0;
    mask->setEnabled(true);
    for (;;) {
        // Checked again after each wait, since the mask may have gone in the meantime.
        if (!mask) co_return;
        mask->alphaCutoff += kMaskStep;
        // The first step runs at once and the tenth ends the loop, so there are nine waits of 0.01
        // s. The slack lets a sum such as 0.99995 count as 1 instead of costing an eleventh step.
        if (mask->alphaCutoff >= 1 - kCutoffSlack) {
            mask->alphaCutoff = 1;
            mask->setEnabled(false);
            co_return;
        }
        co_await seconds(kMaskStepSeconds);
    }
}

Routine ItemCommon::hideColor() {
    if (!mask) {
        LogUtils::warning("ItemCommon: {} has no mask and hides at once", gameObject().name());
        gameObject().setActive(false);
        co_return;
    }
    mask->alphaCutoff = 1;
    mask->setEnabled(true);
    for (;;) {
        if (!mask) co_return;
        mask->alphaCutoff -= kMaskStep;
        if (mask->alphaCutoff <= kCutoffSlack) {
            mask->alphaCutoff = 0;
            mask->setEnabled(false);
            // Deactivated last, when the mask has already been reset and disabled.
            gameObject().setActive(false);
            co_return;
        }
        co_await seconds(kMaskStepSeconds);
    }
}

}  // namespace corvane
