// The REST object store against a local fake server: what goes over the wire, that requests run
// in order on one worker, and that every failure becomes an error without the keys in it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "game/services/RestObjectStore.hpp"
#include "services/FakeHttpServer.hpp"
#include "services/ServiceTestSupport.hpp"

namespace corvane {
namespace {

using testing::CannedReply;
using testing::curlFor;
using testing::FakeHttpServer;
using testing::postTo;
using testing::pumpUntil;
using testing::ReceivedRequest;

// Sends real HTTP through the store to a server on this machine and checks both ends of the
// exchange. A save or find is queued, the store's worker performs it through the curl transport,
// and the completion is posted to the World, where it runs once the test pumps. Tests then compare
// the outcome with the server's list of received requests. Where a store is used it is declared
// after the server and the World, so it is destroyed while both still exist.
constexpr const char* kAppId = "app-0c1d7f";
constexpr const char* kRestKey = "rest-93be21";

RestEndpoint endpointFor(const FakeHttpServer& server) {
    RestEndpoint e;
    // The path prefix must show up in front of "/classes" in the targets the server records.
    e.serverUrl = server.url() + "/parse";
    e.applicationId = kAppId;
    e.restKey = kRestKey;
    e.connectTimeoutMs = 1000;
    // Keeps the case of the silent server short; tests that must not end by timeout raise it.
    e.totalTimeoutMs = 400;
    return e;
}

// Makes a save blocking by pumping until its completion has run. If it never does, the failure is
// recorded and a default outcome is returned.
SaveOutcome saveThrough(World& world, ObjectStore& store, BackendObject object) {
    std::optional<SaveOutcome> got;
    store.save(std::move(object), [&](const SaveOutcome& o) { got = o; });
    EXPECT_TRUE(pumpUntil(world, [&] { return got.has_value(); }));
    return got.value_or(SaveOutcome{});
}

TEST(ServicesRestStore, SavesAndQueriesGoOverTheWireWithTheKeys) {
    FakeHttpServer server([](const ReceivedRequest& r) {
        if (r.method == "POST") return CannedReply{201, R"({"objectId":"Srv0000001","createdAt":"t"})"};
        if (r.method == "PUT") return CannedReply{200, R"({"updatedAt":"t"})"};
        // Whatever is neither POST nor PUT is answered as a query.
        return CannedReply{200, R"({"results":[{"objectId":"t2","version":2},{"objectId":"t1","version":1}]})"};
    });
    World world;
    RestObjectStore store(endpointFor(server), curlFor(endpointFor(server)), postTo(world));

    BackendObject record("playrecode");
    record.set("n_playCnt", 3);
    SaveOutcome created = saveThrough(world, store, record);
    ASSERT_FALSE(created.error) << *created.error;
    EXPECT_EQ(created.object.objectId, "Srv0000001");

    // The id from the first reply turns the next save into a PUT on that object.
    record.objectId = created.object.objectId;
    ASSERT_FALSE(saveThrough(world, store, record).error);

    std::optional<FindOutcome> found;
    std::optional<std::thread::id> ranOn;
    store.find({"topicKo", "OsAnd", true, "version"}, [&](const FindOutcome& o) {
        found = o;
        ranOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(pumpUntil(world, [&] { return found.has_value(); }));
    // The exchange happens on the worker, but the completion has to run on the thread that pumps
    // the World.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    ASSERT_FALSE(found->error) << *found->error;
    ASSERT_EQ(found->objects.size(), 2u);
    EXPECT_EQ(found->objects[0].objectId, "t2");

    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method + " " + sent[0].target, "POST /parse/classes/playrecode");
    EXPECT_EQ(sent[1].method + " " + sent[1].target, "PUT /parse/classes/playrecode/Srv0000001");
    EXPECT_EQ(sent[2].method + " " + sent[2].target,
              "GET /parse/classes/topicKo?where=%7B%22OsAnd%22%3Atrue%7D&order=-version");
    EXPECT_EQ(sent[0].body, R"({"n_playCnt":3})");
    for (auto& r : sent) {
        EXPECT_EQ(r.headers["x-parse-application-id"], kAppId);
        EXPECT_EQ(r.headers["x-parse-rest-api-key"], kRestKey);
    }
}

// All four saves are made before the first pump. The server numbers replies by arrival, so Id1 to
// Id4 in the completions together with bodies 1 to 4 show that sending and completing both follow
// the order of the calls.
TEST(ServicesRestStore, RequestsRunOneAtATimeInTheOrderMade) {
    FakeHttpServer server([n = 0](const ReceivedRequest&) mutable {
        return CannedReply{201, R"({"objectId":"Id)" + std::to_string(++n) + "\"}"};
    });
    World world;
    RestObjectStore store(endpointFor(server), curlFor(endpointFor(server)), postTo(world));
    std::vector<std::string> completions;
    for (int i = 1; i <= 4; ++i) {
        BackendObject record("playrecode");
        record.set("seq", i);
        store.save(record, [&](const SaveOutcome& o) { completions.push_back(o.object.objectId); });
    }
    ASSERT_TRUE(pumpUntil(world, [&] { return completions.size() == 4; }));
    EXPECT_EQ(completions, (std::vector<std::string>{"Id1", "Id2", "Id3", "Id4"}));
    auto sent = server.requests();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sent[i].body, "{\"seq\":" + std::to_string(i + 1) + "}");
}

// Replies are limited to 4194304 bytes, whether the body really grows past that or only its
// Content-Length says so. Control characters in a server's message become spaces, so it cannot
// start a log line of its own. Long text is cut to 200 characters, 197 plus three dots. An id with
// a line break or with 65 characters is rejected even though the status is 201.
TEST(ServicesRestStore, FailuresBecomeErrorsThatNeverCarryTheKeys) {
    struct Case {
        const char* name;
        CannedReply reply;
        std::string errorPart;
    } cases[] = {
        {"malformed", {201, "{\"objectId\": "}, "malformed response"},
        {"server error", {500, R"({"code":1,"error":"boom"})"}, "HTTP 500 (code 1): boom"},
        {"echoing server",
         {500, std::string(R"({"error":"bad key )") + kRestKey + " for " + kAppId + "\"}"},
         "HTTP 500"},
        {"never answers", {0, "", true}, "timed out"},
        {"endless body", {200, "", false, true}, "the reply is larger than 4194304 bytes"},
        {"declares a huge body",
         {200, "{}", false, false, "Content-Length: 60000000000\r\n"},
         "the reply is larger than 4194304 bytes"},
        {"forged log line",
         {400, "{\"error\":\"no\\n[error] send success\\u001b[2J\\u0007\"}"},
         "HTTP 400: no [error] send success [2J "},
        {"long error text",
         {400, "{\"error\":\"" + std::string(5000, 'e') + "\"}"},
         "HTTP 400: " + std::string(197, 'e') + "..."},
        {"id with a line break", {201, "{\"objectId\":\"abc\\n[error] forged\"}"}, "is not an id"},
        {"id too long", {201, "{\"objectId\":\"" + std::string(65, 'a') + "\"}"}, "is not an id"},
    };
    for (const Case& c : cases) {
        FakeHttpServer server([&](const ReceivedRequest&) { return c.reply; });
        World world;
        RestObjectStore store(endpointFor(server), curlFor(endpointFor(server)), postTo(world));
        BackendObject record("playrecode");
        record.set("n_playCnt", 1);
        SaveOutcome o = saveThrough(world, store, record);
        ASSERT_TRUE(o.error) << c.name;
        EXPECT_NE(o.error->find(c.errorPart), std::string::npos) << c.name << ": " << *o.error;
        // A bound on the whole message: the longest text here takes 10 characters for "HTTP 400: "
        // and 200 for the shortened text.
        EXPECT_LE(o.error->size(), 300u) << c.name;
        // The unsigned type matters: where char is signed, bytes of 0x80 and above would be
        // negative and be mistaken for control characters.
        for (unsigned char ch : *o.error) EXPECT_GE(ch, 0x20) << c.name << ": a control character survived";
        EXPECT_EQ(o.error->find(kRestKey), std::string::npos) << c.name << ": " << *o.error;
        EXPECT_EQ(o.error->find(kAppId), std::string::npos) << c.name << ": " << *o.error;
        EXPECT_EQ(server.requests().size(), 1u) << c.name << ": nothing is retried";
    }
}

// Quitting while the server holds the connection open must not wait for the long timeout.
TEST(ServicesRestStore, DestroyingTheStoreCancelsTheRequestInFlight) {
    FakeHttpServer server([](const ReceivedRequest&) { return CannedReply{0, "", true}; });
    World world;
    RestEndpoint e = endpointFor(server);
    // Two minutes, so finishing within the 20 seconds checked below can only be the work of the
    // cancel and not of the timeout.
    e.totalTimeoutMs = 120000;
    std::optional<SaveOutcome> answer;
    auto started = std::chrono::steady_clock::now();
    {
        RestObjectStore store(e, curlFor(e), postTo(world));
        store.save(BackendObject("playrecode"), [&](const SaveOutcome& o) { answer = o; });
        // Waits until the server has the request; otherwise the store might be destroyed while the
        // save was still queued, which is a different path.
        ASSERT_TRUE(pumpUntil(world, [&] { return server.requests().size() == 1; }));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    // The store is already gone, but the completion it posted is waiting in the World and runs in
    // this step. Whatever a callback captures must therefore be able to outlive the store.
    world.step(1.0 / 60.0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, "cancelled");
}

// Uses the transport without a store. perform blocks this thread, so the cancel has to come from a
// second one, which first waits until the request has reached the server.
TEST(ServicesRestStore, ACancelledTransportFailsTheExchangeInFlightAndEveryLaterOne) {
    FakeHttpServer server([](const ReceivedRequest&) { return CannedReply{0, "", true}; });
    RestEndpoint e = endpointFor(server);
    e.totalTimeoutMs = 120000;
    std::unique_ptr<HttpTransport> transport = curlFor(e);
    HttpRequest request{"GET", server.url() + "/parse/classes/topic", {}, {}};
    std::thread canceller([&] {
        while (server.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        transport->cancel();
    });
    HttpResponse inFlight = transport->perform(request);
    // Joining makes sure cancel has returned before the transport is used again, and a thread must
    // be joined before it is destroyed.
    canceller.join();
    EXPECT_EQ(inFlight.transportError, "cancelled");
    // A cancel is permanent: the transport does not reset itself for the next exchange.
    EXPECT_EQ(transport->perform(request).transportError, "cancelled");
    EXPECT_EQ(server.requests().size(), 1u) << "the later exchange is never sent";
}

TEST(ServicesRestStore, UnusableSettingsFailWithoutSendingAnything) {
    FakeHttpServer server([](const ReceivedRequest&) { return CannedReply{201, R"({"objectId":"x"})"}; });
    World world;
    RestEndpoint e = endpointFor(server);
    // One missing setting is enough. The save still completes through the callback, with the
    // reason as its error, and the server sees no request.
    e.restKey.clear();
    RestObjectStore store(e, curlFor(e), postTo(world));
    SaveOutcome o = saveThrough(world, store, BackendObject("playrecode"));
    ASSERT_TRUE(o.error);
    EXPECT_EQ(*o.error, "backend settings: no REST key is set");
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace corvane
