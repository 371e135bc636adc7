// The day-3 world's start by round and cage state, and the fades of the animals into the cage.
#include "game/events/GirlWorldDay03.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

// Chooses at start what the sky scene shows and later cross-fades the animals frame by frame.
// Whoever creates the world sets birdcageState first; startWorld then reads it together with the
// round and the saved cage colour. In round 1 the cat and bird frames are switched on but fully
// transparent, and fadeAnme brings them in and out by name. In later rounds the cat places are
// active instead, and the two position lookups tie item ids and hit areas to them.
CORVANE_REGISTER_COMPONENT(GirlWorldDay03);

namespace {

constexpr double FRAME_FADE_SECONDS = 0.5;

// Only red, green and blue are taken from the colour; the frames always get alpha 0, ready for
// fadeAnme to bring one in. Children without a sprite are passed over.
void tintFrames(GameObject* group, const Color& color) {
    if (!group) return;
    for (GameObject* frame : group->children())
        if (auto* sprite = frame->getComponent<SpriteRenderer>()) sprite->setColor({color.r, color.g, color.b, 0});
}

}  // namespace

void GirlWorldDay03::reflect(Reflector& r) {
    GirlWorld::reflect(r);
    r.field("birdcage", birdcage);
    r.field("birdcageAnimals", birdcageAnimals);
    r.field("birdcageFronts", birdcageFronts);
    r.field("girlHandPoint", girlHandPoint);
    r.field("effectHikkaki", effectHikkaki);
    r.field("effectBird", effectBird);
    r.field("hitGirlHand", hitGirlHand);
    r.field("hitGround", hitGround);
    r.field("hitGroundAttack", hitGroundAttack);
    r.field("hitSky", hitSky);
    r.field("hitCat01", hitCat01);
    r.field("hitCat02", hitCat02);
    r.field("hitCat03", hitCat03);
    r.field("PosiCat01", PosiCat01);
    r.field("PosiCat02", PosiCat02);
    r.field("PosiCat03", PosiCat03);
    r.field("CatAnime", CatAnime);
    r.field("BirdAnime", BirdAnime);
}

void GirlWorldDay03::startWorld() {
    setActive(effectHikkaki, false);
    setActive(effectBird, false);
    setActive(hitGround, true);
    setActive(hitGroundAttack, false);

    const bool firstRound = PrefUtils::loadRound() == 1;
    for (const Ref<GameObject>* place : {&hitCat01, &hitCat02, &hitCat03}) setActive(*place, !firstRound);
    setActive(CatAnime, firstRound);
    setActive(BirdAnime, firstRound);
    // A fade starts from the alpha a frame has at that moment, so without this the frames would
    // all be visible before the first fade.
    if (firstRound) {
        setFadeColorCat({1, 1, 1, 0});
        setFadeColorBird({1, 1, 1, 0});
    }

    switch (birdcageState) {
        case BirdcageState::BirdClose: showCage("Bird", "Close"); break;
        // The null animal makes showCage hide every animal, which leaves the cage open and empty.
        case BirdcageState::Break: showCage(nullptr, "Open"); break;
        case BirdcageState::CatClose: showCage("Cat", "Close"); break;
        default: setActive(birdcage, false);
    }
}

// The cage itself is activated first, as its parts could not be seen under an inactive parent. One
// front is shown at a time, and only that front is tinted with the colour saved for "birdcage";
// the animal keeps its own.
void GirlWorldDay03::showCage(const char* animal, const char* front) {
    setActive(birdcage, true);
    if (animal)
        TobelUtils::showSimpleSprite(birdcageAnimals.get(), animal);
    else
        TobelUtils::hideAllChildren(birdcageAnimals.get());
    GameObject* shown = TobelUtils::showSimpleSprite(birdcageFronts.get(), front);
    if (auto* sprite = shown ? shown->getComponent<SpriteRenderer>() : nullptr)
        sprite->setColor(GameManager::colorConverter(PrefUtils::loadItemSaveColor("birdcage")));
}

// Ids must match exactly. Null can mean an unknown id or a position that is not bound, so callers
// have to check.
GameObject* GirlWorldDay03::getCatPosition(const std::string& itemId) const {
    if (itemId == "cat01") return PosiCat01.get();
    if (itemId == "cat02") return PosiCat02.get();
    if (itemId == "cat03") return PosiCat03.get();
    return nullptr;
}

GameObject* GirlWorldDay03::getHitPosition(const GameObject* hit) const {
    // Needed before the comparisons: an unbound hit area also yields null, so a null hit would
    // match it and return a cat position.
    if (!hit) return nullptr;
    if (hit == hitCat01.get()) return PosiCat01.get();
    if (hit == hitCat02.get()) return PosiCat02.get();
    if (hit == hitCat03.get()) return PosiCat03.get();
    return nullptr;
}

void GirlWorldDay03::setFadeColorCat(const Color& color) { tintFrames(CatAnime.get(), color); }

void GirlWorldDay03::setFadeColorBird(const Color& color) { tintFrames(BirdAnime.get(), color); }

// With "01" and "02", frame 01 goes to alpha 0 while 02 goes to 1, both within the same half
// second. A name that is empty, not found or without a sprite is skipped, and the other fade still
// runs.
void GirlWorldDay03::fadeAnme(GameObject* group, const std::string& before, const std::string& after) {
    if (!group) return;
    SequenceRef seq = Sequence::create(&world());
    bool started = false;
    // Both fades run at the same time.
    auto fadeFrame = [&](const std::string& name, float alpha) {
        if (name.empty()) return;
        GameObject* frame = group->findChild(name);
        auto* sprite = frame ? frame->getComponent<SpriteRenderer>() : nullptr;
        if (!sprite) return;
        // An inactive frame would fade unseen. The frame that fades out is not switched off
        // afterwards; it stays active at alpha 0.
        frame->setActive(true);
        TweenPtr t = tween::fade(*sprite, alpha, FRAME_FADE_SECONDS);
        // join runs a tween beside the one added before it, so the first fade that exists must be
        // appended. When `before` is empty, that is the fade of `after`.
        if (started)
            seq->join(std::move(t));
        else
            seq->append(std::move(t));
        started = true;
    };
    fadeFrame(before, 0);
    fadeFrame(after, 1);
    seq->linkTo(&gameObject());
}

// Cat and bird frames share their names, so one pair drives both groups; each call builds its own
// sequence, and the two run side by side.
void GirlWorldDay03::fadeAnimeAnimals(const std::string& before, const std::string& after) {
    fadeAnme(CatAnime.get(), before, after);
    fadeAnme(BirdAnime.get(), before, after);
}

}  // namespace corvane
