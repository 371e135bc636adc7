// The colour wheel: eight segments of 45 degrees, filled from the placed item's palette, turning
// at the item's speed until the player stops it. The segment under the pointer gives the colour;
// a segment beyond the palette is a miss and the wheel shakes and turns on. A chosen segment grows,
// flies off along a curve and the panel closes about 1.1 s after the stop.
//
// Geometry: with a the wheel's rotation about the view axis (0 up to 360), b = a + 202.5 (less 360
// from 360 up) and the segment is the integer part of b / 45, so segment i is centred at wheel
// rotation 180 + 45 i: at rotation 0 the pointer is on segment 4.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"

namespace corvane {

class RoulettePanel : public Component {
    CORVANE_COMPONENT(RoulettePanel)
public:
    static constexpr int SEGMENT_COUNT = 8;
    static constexpr float SEGMENT_DEGREES = 45;

    Ref<Image> baseImage;
    std::vector<Ref<Image>> colors;
    Ref<Image> ColorLifeImage;
    Ref<Image> selectRingImage;
    std::vector<std::string> colorIds;
    Ref<CanvasGroup> cg;
    SequenceRef seqRotate;

    void reflect(Reflector& r) override;

    // The segment under the pointer at wheel rotation `degrees` about the view axis.
    static int segmentIndexAt(float degrees);
    // The wheel rotation that puts the pointer on the centre of segment `index`.
    static float segmentCentre(int index) { return 180 + SEGMENT_DEGREES * index; }

    void setColors(const std::vector<std::string>& ids);
    // Opens the panel with the wheel turning once every `speedSec` seconds.
    void startRoulette(float speedSec);
    // Stops on the segment under the pointer and returns its colour id; "" for a miss, after which
    // the wheel keeps turning.
    std::string stopRoulette();
    // Fades out over 0.5 s, then the panel is inactive.
    void hideAnime();
    void hide();

private:
    void stopParticle(Image& segment);
};

}  // namespace corvane
