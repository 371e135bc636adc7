// The object store that needs no network: a SQLite database in the player's data folder. Saved
// objects stay on this machine; the topic classes are filled from the table shipped with the game,
// refreshed each time the store opens. Work runs on the services worker thread, like the remote
// store, so both behave the same to the game.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/SqliteDatabase.hpp"
#include "game/services/ObjectStore.hpp"
#include "game/services/RequestWorker.hpp"

namespace corvane {

class EmbeddedObjectStore : public ObjectStore {
public:
    // The shipped table: a JSON object from class name to a list of field objects (comments
    // allowed), or none when it cannot be read. Called once, on the worker thread.
    using SeedSource = std::function<std::optional<std::string>()>;

    // `seedName` names the table in error messages; its objects replace those of an earlier seed.
    EmbeddedObjectStore(std::filesystem::path databasePath, std::string seedName, SeedSource seedSource,
                        MainThreadPost post);
    ~EmbeddedObjectStore() override;

    void save(BackendObject object, SaveHandler done) override;
    void find(BackendQuery query, FindHandler done) override;
    void settle() override { worker_.waitIdle(); }

private:
    // Opens and seeds the database on first use; the reason when it cannot.
    std::optional<std::string> ensureOpen();
    std::optional<std::string> seed(const std::string& text);
    SaveOutcome saveNow(BackendObject object);
    FindOutcome findNow(const BackendQuery& query);
    std::string newObjectId();

    const std::filesystem::path databasePath_;
    const std::string seedName_;
    SeedSource seedSource_;
    MainThreadPost post_;
    // Worker thread only:
    SqliteDatabase db_;
    std::optional<std::string> openError_;
    bool openTried_ = false;
    RequestWorker worker_;  // last: joined before the database closes
};

}  // namespace corvane
