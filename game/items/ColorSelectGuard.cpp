// The colour choice block; see ColorSelectGuard.hpp.
#include "game/items/ColorSelectGuard.hpp"

#include "game/items/RoulettePanel.hpp"

namespace corvane {

// Lets one colour choice through and refuses further ones until a timed sequence clears tapBlock.
// Both ways of choosing test that flag first and restart the timer through blockFor.
CORVANE_REGISTER_COMPONENT(ColorSelectGuard);

void ColorSelectGuard::blockFor(double seconds) {
    tapBlock = true;
    // Without this, a pending 0.3 s timer would end a new 2 s block early.
    if (unblock_) unblock_->kill();
    unblock_ = Sequence::create(&world());
    unblock_->appendInterval(seconds).appendCallback([self = Ref<ColorSelectGuard>(this)] {
        if (self) self->tapBlock = false;
    });
    unblock_->linkTo(this);
}

std::optional<std::string> ColorSelectGuard::drawSelect(RoulettePanel& roulette, const Chosen& chosen) {
    if (tapBlock) return std::nullopt;
    // Set before the wheel stops, so a call arriving during stopRoulette is already refused.
    tapBlock = true;
    std::string colorId = roulette.stopRoulette();
    if (colorId.empty()) {
        blockFor(EMPTY_BLOCK_SECONDS);
        return colorId;
    }
    blockFor(CHOSEN_BLOCK_SECONDS);
    if (chosen) chosen(colorId);
    return colorId;
}

bool ColorSelectGuard::onSelectColor(const std::string& colorId, const Chosen& chosen) {
    if (tapBlock) return true;
    blockFor(CHOSEN_BLOCK_SECONDS);
    if (chosen) chosen(colorId);
    return true;
}

}  // namespace corvane
