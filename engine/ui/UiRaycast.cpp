/*
 * Walks the draw list from its end, so the first graphic that passes the tests is the frontmost.
 * Items that fail are skipped, letting the point reach what lies behind them.
 */
#include "engine/ui/UiRaycast.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiDrawList.hpp"

namespace corvane {

std::optional<UiHit> raycastUi(const World& world, glm::vec2 screen) {
    std::vector<UiDrawItem> items = collectUiDrawList(world);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->groups.blocksRaycasts || !it->canvas->isScreenSpace()) continue;
        glm::vec2 canvasPoint = it->canvas->screenToCanvas(screen);
        // The size is checked separately so that an empty clip rejects even a point on its corner.
        if (it->clip && !(it->clip->size.x > 0 && it->clip->size.y > 0 && it->clip->contains(canvasPoint))) continue;
        auto local = it->frame.canvasToLocal(canvasPoint);
        if (local && it->frame.rect.contains(*local))
            return UiHit{&it->graphic->gameObject(), it->graphic, canvasPoint};
    }
    return std::nullopt;
}

}  // namespace corvane
