/*
 * Builds tweens for a group's alpha and an element's canvas position. Alpha goes through a getter
 * and a setter, while the move has its own tween type, whose capture fixes both ends before apply
 * interpolates between them.
 */
#include "engine/ui/UiTweens.hpp"

#include <glm/common.hpp>

#include "engine/tween/Tweens.hpp"

namespace corvane::tween {
namespace {

class CanvasMoveTween final : public Tween {
public:
    CanvasMoveTween(RectTransform& element, glm::vec2 to, double duration, Ease ease)
        : Tween(Ref<Object>(&element), duration, ease), element_(element), to_(to) {}

private:
    void capture(bool relative) override {
        from_ = element_.canvasPosition();
        // From 10 with a target of 5, a relative move ends at 15 and an absolute one at 5.
        end_ = relative ? from_ + to_ : to_;
    }
    // glm::mix does not clamp, so an eased value above 1 carries the element past its end.
    void apply(double eased) override { element_.setCanvasPosition(glm::mix(from_, end_, static_cast<float>(eased))); }

    RectTransform& element_;
    glm::vec2 to_, from_{0, 0}, end_{0, 0};
};

}  // namespace

TweenPtr canvasGroupAlpha(CanvasGroup& group, float to, double duration, Ease ease) {
    CanvasGroup* g = &group;
    return value(
        Ref<Object>(g), [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, to, duration, ease);
}

TweenPtr canvasMove(RectTransform& element, glm::vec2 to, double duration, Ease ease) {
    return std::make_unique<CanvasMoveTween>(element, to, duration, ease);
}

}  // namespace corvane::tween
