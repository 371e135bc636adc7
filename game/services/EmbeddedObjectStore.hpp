// The object store that needs no network: a SQLite database in the player's data folder. Saved
// objects stay on this machine; the topic classes are filled from the table shipped with the game,
// refreshed each time the store opens. Work runs on the services worker thread, like the remote
// store, so both behave the same to the game.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/services/ObjectStore.hpp"
#include "game/services/RequestWorker.hpp"

struct sqlite3;

namespace corvane {

class EmbeddedObjectStore : public ObjectStore {
public:
    // `seedName` names `seedJson` in error messages. The seed is a JSON object from class name to
    // an array of field objects; its objects replace those of an earlier seed.
    EmbeddedObjectStore(std::filesystem::path databasePath, std::string seedName, std::string seedJson,
                        MainThreadPost post);
    ~EmbeddedObjectStore() override;

    void save(BackendObject object, SaveHandler done) override;
    void find(BackendQuery query, FindHandler done) override;

private:
    // Opens and seeds the database on first use; the reason when it cannot.
    std::optional<std::string> ensureOpen();
    std::optional<std::string> seed();
    SaveOutcome saveNow(BackendObject object);
    FindOutcome findNow(const BackendQuery& query);
    std::string newObjectId();

    struct Closer {
        void operator()(sqlite3* db) const;
    };

    const std::filesystem::path databasePath_;
    const std::string seedName_;
    std::string seedJson_;
    MainThreadPost post_;
    // Worker thread only:
    std::unique_ptr<sqlite3, Closer> db_;
    std::optional<std::string> openError_;
    bool openTried_ = false;
    RequestWorker worker_;  // last: joined before the database closes
};

}  // namespace corvane
