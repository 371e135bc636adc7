// The online services of one world: the object store the game talks to, made on first use from
// the services settings (the embedded store unless the settings name the REST server). Owned by
// the world, so its worker thread ends before the world's post queue does.
#pragma once

#include <memory>

#include "engine/core/World.hpp"
#include "game/services/ObjectStore.hpp"
#include "game/services/ServiceSettings.hpp"

namespace corvane {

class OnlineServices : public Subsystem {
public:
    // The resource path of the topic table that fills the embedded store.
    static constexpr std::string_view TOPIC_TABLE = "Topics/topics";
    // Its database file in the data folder.
    static constexpr std::string_view EMBEDDED_DATABASE = "backend.sqlite";

    explicit OnlineServices(World& world) : world_(world) {}
    ~OnlineServices() override;

    // The services of the current world; none (after logging) when there is no world.
    static OnlineServices* current();

    ObjectStore& store();
    // Replaces the store (tests, tools); the next `store()` makes one from `settings` when none.
    void useStore(std::unique_ptr<ObjectStore> store) { store_ = std::move(store); }
    void useSettings(ServiceSettings settings);

    MainThreadPost mainThreadPost();
    // The store's settle, when a store has been made.
    void settle() {
        if (store_) store_->settle();
    }

private:
    std::unique_ptr<ObjectStore> makeStore();

    World& world_;
    std::optional<ServiceSettings> settings_;
    std::unique_ptr<ObjectStore> store_;
};

}  // namespace corvane
