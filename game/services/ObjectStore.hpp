// The cloud backend as the game sees it: an object store that saves objects of named classes and
// answers queries, asynchronously. Every completion runs on the main thread (queued through the
// world's post queue) so handlers may touch game state; none runs inside the call that started it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/services/BackendObject.hpp"
#include "game/services/BackendQuery.hpp"

namespace corvane {

struct SaveOutcome {
    std::optional<std::string> error;  // set when the save failed
    BackendObject object;              // on success: the saved object with its id
};

struct FindOutcome {
    std::optional<std::string> error;
    std::vector<BackendObject> objects;  // in the query's order
};

// How a store hands a completion to the main thread; `World::post` in the game.
using MainThreadPost = std::function<void(std::function<void()>)>;

class ObjectStore {
public:
    using SaveHandler = std::function<void(const SaveOutcome&)>;
    using FindHandler = std::function<void(const FindOutcome&)>;

    virtual ~ObjectStore() = default;

    // Creates the object when it has no id, otherwise updates the object with that id (every
    // field sent is rewritten). Updating an id the store does not hold is an error.
    virtual void save(BackendObject object, SaveHandler done) = 0;
    virtual void find(BackendQuery query, FindHandler done) = 0;
    // Blocks until the work handed over so far has finished and its completions are queued for the
    // main thread, so that a run on the fixed clock sees them in the next frame. A store that talks
    // to a server does not wait: its answers take the time the network takes.
    virtual void settle() {}
};

}  // namespace corvane
