// The keys the game reacts to, per world: backends queue presses as they arrive; at the start of
// the next frame they become that frame's presses, which components read during the frame.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/World.hpp"

namespace corvane {

enum class Key { Space, Enter, Escape, Left, Right };

// The key of a name as the window names it ("Space", "Return", "Escape", "Left", "Right"); none
// for a key the game does not react to.
inline std::optional<Key> keyNamed(std::string_view name) {
    if (name == "Space") return Key::Space;
    if (name == "Return") return Key::Enter;
    if (name == "Escape") return Key::Escape;
    if (name == "Left") return Key::Left;
    if (name == "Right") return Key::Right;
    return std::nullopt;
}

class KeyInput : public Subsystem {
public:
    explicit KeyInput(World&) {}

    void press(Key key) { queued_.push_back(key); }

    // The presses of this frame, oldest first.
    const std::vector<Key>& pressesThisFrame() const { return current_; }
    bool wasPressed(Key key) const { return std::find(current_.begin(), current_.end(), key) != current_.end(); }

    void frame(World&, FramePhase phase) override {
        if (phase != FramePhase::Input) return;
        current_.swap(queued_);
        queued_.clear();
    }

private:
    std::vector<Key> queued_;
    std::vector<Key> current_;
};

}  // namespace corvane
