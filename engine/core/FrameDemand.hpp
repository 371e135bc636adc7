// Whether the world has anything to animate: a platform that can sleep until the next input asks
// this before waiting. Subsystems and components that change over time without input (tweens,
// reveals, particles, routines waiting on time) add a source that says so; a one-off change
// requests a single frame. Ambient sources (endless loops that only keep the screen alive) ask for
// frames at a lower rate, while no other source is busy.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace corvane {

class FrameDemand : public Subsystem {
public:
    using Source = std::function<bool(const World&)>;

    explicit FrameDemand(World& world) : world_(world) {}

    void addSource(Source source) { sources_.push_back({{}, false, std::move(source)}); }
    // A source of a component: asked only while its object is active, dropped once it is destroyed.
    void addSource(const Component& owner, std::function<bool()> busy) {
        sources_.push_back(
            {Ref<const Component>(&owner), true, [busy = std::move(busy)](const World&) { return busy(); }});
    }
    void addAmbientSource(Source source) { ambient_.push_back(std::move(source)); }
    // Asks for at least one more frame, e.g. after something changed outside the frame loop.
    void requestFrame() { requested_ = true; }

    // True when a frame was requested since the last one or some source is busy.
    bool needsFrames() const {
        if (requested_) return true;
        for (const Entry& e : sources_) {
            if (e.owned && !(e.owner && e.owner->gameObject().activeInHierarchy())) continue;
            if (e.busy(world_)) return true;
        }
        return false;
    }

    // True when some ambient source is busy.
    bool needsAmbientFrames() const {
        return std::any_of(ambient_.begin(), ambient_.end(), [this](const Source& s) { return s(world_); });
    }

    void frame(World&, FramePhase phase) override {
        if (phase != FramePhase::Input) return;
        requested_ = false;
        std::erase_if(sources_, [](const Entry& e) { return e.owned && !e.owner; });
    }

private:
    struct Entry {
        Ref<const Component> owner;
        bool owned;
        Source busy;
    };
    World& world_;
    std::vector<Entry> sources_;
    std::vector<Source> ambient_;
    bool requested_ = false;
};

}  // namespace corvane
