// One colour choice at a time for the drawing command panel: a choice blocks further ones for 2 s
// (an empty stop of the wheel for 0.3 s), so two stops in quick succession charge the item's life
// cost once. The block is cleared by a free sequence, so it runs out even while the panel is hidden.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"

namespace corvane {

class RoulettePanel;

class ColorSelectGuard : public Component {
    CORVANE_COMPONENT(ColorSelectGuard)
public:
    static constexpr double CHOSEN_BLOCK_SECONDS = 2.0;
    static constexpr double EMPTY_BLOCK_SECONDS = 0.3;

    using Chosen = std::function<void(const std::string& colorId)>;

    bool tapBlock = false;

    // The brush button: none while blocked. Otherwise stops `roulette` and returns what it gave;
    // a colour id is handed to `chosen` first, and "" (a miss) only blocks for a moment.
    std::optional<std::string> drawSelect(RoulettePanel& roulette, const Chosen& chosen);
    // A colour picked directly: handed to `chosen` unless a choice is being processed. True either way.
    bool onSelectColor(const std::string& colorId, const Chosen& chosen);

private:
    void blockFor(double seconds);

    SequenceRef unblock_;
};

}  // namespace corvane
