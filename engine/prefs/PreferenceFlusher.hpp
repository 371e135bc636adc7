// Commits what a frame wrote to the preference store at the end of that frame: one transaction per
// frame, however many keys it wrote, and none in a frame that wrote nothing.
#pragma once

#include "engine/core/World.hpp"
#include "engine/prefs/PreferenceStore.hpp"

namespace corvane {

class PreferenceFlusher : public Subsystem {
public:
    explicit PreferenceFlusher(World&) {}

    void frame(World&, FramePhase phase) override {
        if (phase != FramePhase::Render) return;
        PreferenceStore& store = PreferenceStore::instance();
        if (store.hasPendingChanges()) store.commit();
    }
};

}  // namespace corvane
