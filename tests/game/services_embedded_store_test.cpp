// The embedded object store: create and update by id, queries with a condition and an order, the
// shipped topic table, persistence across restarts, and damaged input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/log/Log.hpp"
#include "game/services/EmbeddedObjectStore.hpp"
#include "services/ServiceTestSupport.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

using testing::postTo;
using testing::pumpUntil;

// Runs EmbeddedObjectStore against a real database file in a scratch folder. The fixture's save
// and find turn the store's callbacks into blocking calls by pumping the World until the
// completion has arrived; tests that care when or on which thread a completion runs call the store
// directly. Completions reach a test only while the World is stepped, so a call that is not
// followed by a pump or a step shows no result. Calling open again on the same folder plays the
// part of a restart, because the database file stays in place.
constexpr const char* kSeed = R"({
  // comments are allowed in shipped tables
  "topic":   [ {"version": 1, "msg": "old",   "OsAnd": true,  "OsIos": true},
               {"version": 3, "msg": "new",   "OsAnd": true,  "OsIos": false},
               {"version": 2, "msg": "ios",   "OsAnd": false, "OsIos": true},
               {"version": 9, "msg": "one",   "OsAnd": 1,     "OsIos": 1},
               {"msg": "unversioned",         "OsAnd": true} ],
  "topicJp": [ {"version": 5, "msg": "jp", "OsAnd": true} ]
})";

class ServicesEmbeddedStore : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing here creates this subfolder, so the store has to make it, and a test may delete
        // it whole without touching the scratch folder itself.
        folder = scratch / "data";
        open(kSeed);
    }
    void TearDown() override { store.reset(); }
    // An empty db means the default file, and a seed of nullopt means the shipped table cannot be
    // read. The loader keeps its own copy of the seed, so it does not depend on this call still
    // running.
    void open(std::optional<std::string> seed, std::filesystem::path db = {}) {
        // Closes the old store first; with the assignment alone the new one would be built while
        // the old one still had the database open.
        store.reset();
        store = std::make_unique<EmbeddedObjectStore>(
            db.empty() ? folder / "backend.sqlite" : db, "Topics/topics", [seed] { return seed; }, postTo(world));
    }
    // If the completion never comes, the failure is recorded and a default outcome returned, so
    // the caller does not read an empty optional.
    SaveOutcome save(BackendObject object) {
        std::optional<SaveOutcome> got;
        store->save(std::move(object), [&](const SaveOutcome& o) { got = o; });
        EXPECT_TRUE(pumpUntil(world, [&] { return got.has_value(); }));
        return got.value_or(SaveOutcome{});
    }
    FindOutcome find(BackendQuery query) {
        std::optional<FindOutcome> got;
        store->find(std::move(query), [&](const FindOutcome& o) { got = o; });
        EXPECT_TRUE(pumpUntil(world, [&] { return got.has_value(); }));
        return got.value_or(FindOutcome{});
    }
    // Sets no condition and no order field, so the query matches the whole class.
    static BackendQuery all(std::string cls) {
        BackendQuery q;
        q.className = std::move(cls);
        return q;
    }
    // Reduces a result to its msg values in the order returned; an object without one shows as
    // "?".
    static std::vector<std::string> messages(const FindOutcome& o) {
        std::vector<std::string> out;
        for (auto& object : o.objects) out.push_back(object.fields.value("msg", "?"));
        return out;
    }

    // Members are destroyed in reverse order: the store goes before the World it posts to, and the
    // folder is removed last.
    ScratchDir scratch;
    std::filesystem::path folder;
    World world;
    std::unique_ptr<EmbeddedObjectStore> store;
};

TEST_F(ServicesEmbeddedStore, FirstSaveCreatesLaterSavesUpdateTheSameObject) {
    BackendObject record("playrecode");
    record.set("n_playCnt", 1);
    record.set("a_scene", "s01");

    // Calls the store directly because the flag must be looked at between the call and the first
    // pump, which the save helper would hide.
    std::optional<std::thread::id> ranOn;
    bool done = false;
    store->save(record, [&](const SaveOutcome& o) {
        ranOn = std::this_thread::get_id();
        record.objectId = o.object.objectId;
        done = true;
    });
    EXPECT_FALSE(done) << "a completion never runs inside the call";
    ASSERT_TRUE(pumpUntil(world, [&] { return done; }));
    EXPECT_EQ(ranOn, std::this_thread::get_id()) << "completions run on the main thread";
    ASSERT_EQ(record.objectId.size(), 10u);

    // Sends only the changed field, so the a_scene value checked below can come only from the
    // stored object.
    BackendObject update("playrecode");
    update.objectId = record.objectId;
    update.set("n_playCnt", 2);
    SaveOutcome second = save(update);
    ASSERT_FALSE(second.error) << *second.error;
    EXPECT_EQ(second.object.objectId, record.objectId);

    FindOutcome rows = find(all("playrecode"));
    ASSERT_FALSE(rows.error);
    ASSERT_EQ(rows.objects.size(), 1u) << "no second object";
    EXPECT_EQ(rows.objects[0].objectId, record.objectId);
    EXPECT_EQ(rows.objects[0].fields["n_playCnt"], 2);
    EXPECT_EQ(rows.objects[0].fields["a_scene"], "s01") << "fields not sent keep their stored value";
}

TEST_F(ServicesEmbeddedStore, SettledWorkHasItsCompletionQueuedForTheNextDrain) {
    std::optional<FindOutcome> got;
    store->find(all("topic"), [&](const FindOutcome& o) { got = o; });
    store->settle();
    EXPECT_FALSE(got.has_value()) << "completions still wait for the main thread";
    // A single step is used on purpose: pumpUntil steps repeatedly and would hide a completion
    // that was posted late.
    world.step(0);
    ASSERT_TRUE(got.has_value()) << "one frame brings it";
    EXPECT_EQ(got->objects.size(), 5u);
}

TEST_F(ServicesEmbeddedStore, UpdatingAnUnknownIdFailsAndCreatesNothing) {
    BackendObject record("playrecode");
    record.objectId = "Missing123";
    record.set("n_playCnt", 1);
    SaveOutcome o = save(record);
    ASSERT_TRUE(o.error);
    EXPECT_NE(o.error->find("not found"), std::string::npos) << *o.error;
    // An update must not turn into a create, so the class stays empty after the failure.
    EXPECT_TRUE(find(all("playrecode")).objects.empty());
}

// For "OsAnd" true the matches have versions 1, 3 and none, which gives new, old, unversioned:
// descending, with the object lacking the field last. Entry "one" has version 9 and would lead if
// the number 1 counted as true. A class that does not exist gives an empty list without an error,
// and a query without an order returns the table's own order.
TEST_F(ServicesEmbeddedStore, QueriesFilterByEqualityAndOrderNewestFirst) {
    struct Case {
        BackendQuery query;
        std::vector<std::string> expected;
    } cases[] = {
        {{"topic", "OsAnd", true, "version"}, {"new", "old", "unversioned"}},  // 1 is not true
        {{"topic", "OsIos", true, "version"}, {"ios", "old"}},
        {{"topic", "OsAnd", false, "version"}, {"ios"}},
        {{"topicJp", "OsAnd", true, "version"}, {"jp"}},
        {{"topicKo", "OsAnd", true, "version"}, {}},
        {all("topic"), {"old", "new", "ios", "one", "unversioned"}},
    };
    for (const Case& c : cases) {
        FindOutcome o = find(c.query);
        ASSERT_FALSE(o.error) << *o.error;
        EXPECT_EQ(messages(o), c.expected) << c.query.className << " " << c.query.whereJson();
    }
}

TEST_F(ServicesEmbeddedStore, ReopeningKeepsSavedObjectsAndRefreshesTheShippedTopics) {
    BackendObject record("playrecode");
    record.set("n_playCnt", 7);
    std::string id = save(record).object.objectId;

    // The new table replaces all shipped classes, not just those it names: topicJp is absent from
    // it and must be gone, while the saved playrecode object stays.
    open(R"({"topic": [ {"version": 4, "msg": "replaced", "OsAnd": true} ]})");
    EXPECT_EQ(messages(find({"topic", "OsAnd", true, "version"})), std::vector<std::string>{"replaced"});
    EXPECT_TRUE(find(all("topicJp")).objects.empty());
    FindOutcome saved = find(all("playrecode"));
    ASSERT_EQ(saved.objects.size(), 1u);
    EXPECT_EQ(saved.objects[0].objectId, id);
    EXPECT_EQ(saved.objects[0].fields["n_playCnt"], 7);

    LogCapture log;
    open(std::nullopt);  // the shipped table is missing: the last topics stay
    EXPECT_EQ(messages(find({"topic", "OsAnd", true, "version"})), std::vector<std::string>{"replaced"});
    // Read after a find has been answered, when the store has finished opening.
    EXPECT_TRUE(log.contains(LogLevel::Error, "Topics/topics could not be read"));
}

TEST_F(ServicesEmbeddedStore, ADamagedTopicTableIsLoggedWithItsPositionAndSavingStillWorks) {
    struct Case {
        std::string seed;
        std::string logged;
    } cases[] = {
        {"{\n  \"topic\": [ {\"version\": 1,, } ]\n}", "Topics/topics: line 2, column 28: expected JSON"},
        {R"({"topic": {"version": 1}})", "Topics/topics: class \"topic\": expected a list of objects"},
        {R"({"topic": [ {"version": 1}, 5 ]})", "Topics/topics: class \"topic\", entry 2: expected an object"},
        {"[]", "Topics/topics: expected an object from class name to a list of objects"},
    };
    for (const Case& c : cases) {
        // The store lets go of its database before the folder is deleted. Without the deletion,
        // topics from an earlier open would still be there and the empty result below would prove
        // nothing.
        store.reset();
        std::filesystem::remove_all(folder);
        LogCapture log;
        open(c.seed);
        BackendObject record("playrecode");
        record.set("n_playCnt", 1);
        EXPECT_FALSE(save(record).error) << c.seed;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.logged)) << c.seed;
        // A table is taken whole or not at all: in the third case the valid first entry is dropped
        // along with the bad second one.
        EXPECT_TRUE(find(all("topic")).objects.empty()) << c.seed;
    }
}

TEST_F(ServicesEmbeddedStore, AnUnusableDatabaseFailsEachRequestWithTheReason) {
    std::filesystem::create_directories(folder);
    // A regular file stands where the database path needs a folder, so the database below it
    // cannot be created.
    std::filesystem::path blocker = folder / "not-a-folder";
    { std::ofstream(blocker) << "x"; }
    open(kSeed, blocker / "backend.sqlite");
    BackendObject record("playrecode");
    SaveOutcome saved = save(record);
    ASSERT_TRUE(saved.error);
    EXPECT_NE(saved.error->find("cannot open"), std::string::npos) << *saved.error;
    // The store object still exists and answers, so a query gets an error of its own instead of an
    // empty success.
    FindOutcome found = find(all("topic"));
    ASSERT_TRUE(found.error);
}

}  // namespace
}  // namespace corvane
