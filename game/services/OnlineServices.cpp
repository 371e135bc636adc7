/*
 * Picks and builds the object store for a world when store is first called. Settings given through
 * useSettings win; otherwise makeStore loads them from the environment and disk, then keeps them.
 */
#include "game/services/OnlineServices.hpp"

#include "engine/platform/Platform.hpp"
#include "engine/resources/Resources.hpp"
#include "game/core/LogUtils.hpp"
#include "game/services/EmbeddedObjectStore.hpp"
#include "game/services/RestObjectStore.hpp"

namespace corvane {

OnlineServices::~OnlineServices() = default;

OnlineServices* OnlineServices::current() {
    World* world = World::current();
    if (!world) {
        LogUtils::error("online services: no world is running");
        return nullptr;
    }
    return &world->subsystem<OnlineServices>();
}

void OnlineServices::useSettings(ServiceSettings settings) {
    settings_ = std::move(settings);
    // Dropping the store makes the next store() call build one from the new settings; references
    // obtained earlier become invalid.
    store_.reset();
}

MainThreadPost OnlineServices::mainThreadPost() {
    // Captures the world rather than this object, so the function depends only on the world's
    // lifetime.
    return [&world = world_](std::function<void()> fn) { world.post(std::move(fn)); };
}

ObjectStore& OnlineServices::store() {
    if (!store_) store_ = makeStore();
    return *store_;
}

std::unique_ptr<ObjectStore> OnlineServices::makeStore() {
    Platform& platform = Platform::current();
    if (!settings_) settings_ = ServiceSettings::load(platform.environment(), *FileSystem::disk());
    if (settings_->backend == BackendKind::Rest) {
        // A problem is only logged; the REST store is still made.
        if (auto problem = settings_->rest.problem())
            LogUtils::error("online services: the REST backend cannot be used: {}", *problem);
        return std::make_unique<RestObjectStore>(settings_->rest, mainThreadPost());
    }
    // Without a usable file the path is empty, which the embedded store reports as an error on
    // each request.
    std::filesystem::path database =
        platform.dataFolder().prepareFile(EMBEDDED_DATABASE).value_or(std::filesystem::path());
    return std::make_unique<EmbeddedObjectStore>(
        database, std::string(TOPIC_TABLE), [] { return Resources::instance().loadText(TOPIC_TABLE); },
        mainThreadPost());
}

}  // namespace corvane
