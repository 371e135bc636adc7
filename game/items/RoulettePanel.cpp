// The colour wheel's opening, stop and close; see RoulettePanel.hpp.
#include "game/items/RoulettePanel.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"

namespace corvane {

// Runs a colour wheel from opening to choice. setColors paints the segments and keeps their ids,
// startRoulette shows and spins the wheel, and stopRoulette turns the current angle into a
// segment, returns its id at once and leaves the closing animation to tweens. Segment i stands for
// colorIds[i], so the colours must be set before a stop. An empty result means that nothing was
// chosen. The panel's object is active only while the wheel is in use, and the closing paths
// deactivate it.
CORVANE_REGISTER_COMPONENT(RoulettePanel);

namespace {

ParticleEmitter* particleOf(Image& segment) {
    return segment.gameObject().getComponentInChildren<ParticleEmitter>(true);
}

void playSe(std::string_view name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(std::string(name));
}

}  // namespace

void RoulettePanel::reflect(Reflector& r) {
    r.field("baseImage", baseImage);
    r.field("colors", colors);
    r.field("ColorLifeImage", ColorLifeImage);
    r.field("selectRingImage", selectRingImage);
    r.field("cg", cg);
}

int RoulettePanel::segmentIndexAt(float degrees) {
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 on the next line.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    // Turns the scale by half a circle, and by half a segment so that angles round to the nearest
    // segment centre. With segments of 45 degrees, 0 gives 202.5 and index 4, while 180 gives
    // 382.5, wrapped to 22.5, and index 0.
    float b = a + 180 + SEGMENT_DEGREES / 2;
    // At exactly 360 the pointer is on the boundary into segment 0; counting it as a ninth segment
    // would make a full palette miss.
    if (b >= 360) b -= 360;
    return static_cast<int>(b / SEGMENT_DEGREES);
}

void RoulettePanel::setColors(const std::vector<std::string>& ids) {
    colorIds = ids;
    if (ids.size() > colors.size())
        LogUtils::warning("RoulettePanel: a palette of {} colours on {} segments", ids.size(), colors.size());
    // Stops at the shorter list. With 3 ids on 8 segments the other 5 keep their look, and
    // stopRoulette counts them as misses.
    for (std::size_t i = 0; i < ids.size() && i < colors.size(); ++i) {
        Image* segment = colors[i].get();
        if (!segment) continue;
        const Color c = GameManager::colorConverter(ids[i]);
        segment->setColor(c);
        // The last stop shrank the segments to 0; without this they would stay invisible at the
        // next opening.
        segment->transform().setLocalScale({1, 1, 1});
        if (ParticleEmitter* particle = particleOf(*segment)) particle->setColor(c);
    }
}

void RoulettePanel::startRoulette(float speedSec) {
    gameObject().setActive(true);
    // hideAnime leaves the alpha at 0.
    if (cg) cg->alpha = 1;
    // A spin left over from an earlier opening would turn the wheel together with the new one.
    if (seqRotate) seqRotate->kill();
    if (Image* base = baseImage.get()) {
        Transform& wheel = base->transform();
        wheel.setLocalScale({0, 0, 0});
        seqRotate = Sequence::create(&world());
        // speedSec is the time of one full turn, so a larger value spins more slowly. Linear
        // easing keeps the speed even across the loops.
        seqRotate->append(tween::localRotateBy(wheel, {0, 0, -360}, speedSec, Ease::Linear)).setLoops(-1);
        // The opening has its own sequence; inside the endless spin it would be repeated on every
        // turn.
        auto open = Sequence::create(&world());
        open->append(tween::scale(wheel, glm::vec3(1.2f, 1.2f, 1), 0.5)).append(tween::scale(wheel, glm::vec3(1), 0.2));
    }
    if (Image* ring = selectRingImage.get()) {
        Transform& t = ring->transform();
        t.setLocalScale({10, 10, 10});
        ring->setColor({1, 1, 1, 0});
        auto zoom = Sequence::create(&world());
        // The ring waits while the wheel grows, then closes in from ten times its size as it fades
        // in, and rests after 1.1 seconds.
        zoom->appendInterval(0.5)
            .append(tween::scale(t, glm::vec3(0.9f, 0.9f, 1), 0.5))
            .join(tween::fade(*ring, 1, 0.5))
            .append(tween::scale(t, glm::vec3(1), 0.1));
    }
}

std::string RoulettePanel::stopRoulette() {
    Image* base = baseImage.get();
    if (!base) {
        LogUtils::error("RoulettePanel: no wheel to stop");
        return "";
    }
    Transform& wheel = base->transform();
    const int index = segmentIndexAt(wheel.localEulerAngles().z);
    // A miss is an index beyond the palette or the segments, or a segment whose image is gone.
    Image* chosen = index < static_cast<int>(colorIds.size()) && index < static_cast<int>(colors.size())
                        ? colors[index].get()
                        : nullptr;
    if (!chosen) {
        playSe(AudioDefine::SE_PALETE_FAULT);
        auto shake = Sequence::create(&world());
        // The shake touches only the scale, and seqRotate is not killed on this path, so the wheel
        // spins on and can be stopped again.
        shake->append(tween::scale(wheel, 0.5f, 0.1)).append(tween::scale(wheel, 1.0f, 0.1));
        return "";
    }
    const std::string colorId = colorIds[index];
    if (Image* life = ColorLifeImage.get()) {
        life->setColor(GameManager::colorConverter(colorId));
        life->gameObject().setActive(false);
    }
    if (seqRotate) seqRotate->kill();

    for (const Ref<Image>& other : colors) {
        Image* segment = other.get();
        // The chosen segment is spared: it keeps its particles for the flight and shrinks at the
        // end of it.
        if (!segment || segment == chosen) continue;
        auto shrink = Sequence::create(&world());
        shrink->append(tween::scale(segment->transform(), 0.0f, 0.5));
        stopParticle(*segment);
    }

    Transform& s = chosen->transform();
    // Taken before the flight, whose path ends at the local origin and not at the segment's place
    // in the wheel.
    const glm::vec3 home = s.localPosition();

    if (Image* ring = selectRingImage.get()) {
        auto zoomOut = Sequence::create(&world());
        zoomOut->appendInterval(0.2)
            .append(tween::scale(ring->transform(), 5.0f, 0.2))
            .join(tween::fade(*ring, 0, 0.2));
    }

    // The id is returned before any of this plays. The turn to the centre, pause, growth and
    // flight take 0.1 + 0.2 + 0.3 + 0.5 = 1.1 seconds, and only then does the panel deactivate.
    auto fly = Sequence::create(&world());
    fly->append(tween::localRotate(wheel, {0, 0, segmentCentre(index)}, 0.1, Ease::Linear))
        .appendInterval(0.2)
        .append(tween::scale(s, 2.0f, 0.3))
        .append(
            tween::localPath(s, {{-300, 0, 0}, {0, 250, 0}, {200, 0, 0}, {0, -150, 0}, {0, 0, 0}}, 0.5, Ease::Linear))
        .join(tween::scale(s, 0.0f, 0.5))
        .appendCallback([self = Ref<RoulettePanel>(this), segment = Ref<Image>(chosen), home] {
            if (Image* seg = segment.get()) {
                if (self) self->stopParticle(*seg);
                // The segment is at scale 0 by now, so the jump home is not seen, and the next
                // opening finds it in place.
                seg->transform().setLocalPosition(home);
            }
            if (self) self->gameObject().setActive(false);
        });
    return colorId;
}

void RoulettePanel::stopParticle(Image& segment) {
    if (ParticleEmitter* particle = particleOf(segment)) particle->stop();
}

void RoulettePanel::hideAnime() {
    if (seqRotate && seqRotate->isPlaying()) seqRotate->kill();
    auto fade = Sequence::create(&world());
    if (cg) fade->append(tween::canvasGroupAlpha(*cg, 0, 0.5));
    // Runs after the fade, since deactivating the panel earlier would cut the fade off. Without a
    // cg this callback is the whole sequence.
    fade->appendCallback([self = Ref<RoulettePanel>(this)] {
        if (self) self->gameObject().setActive(false);
    });
}

// Closes without a fade and leaves seqRotate for the next startRoulette to kill.
void RoulettePanel::hide() { gameObject().setActive(false); }

}  // namespace corvane
