// The play-record upload and the topic query through ServerUtils: the record's fields, the
// create-then-update behaviour and the topic classes on the embedded store, and every failure of
// the REST backend ending in one "send error" line that holds no key and no push token.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/core/DeadEntity.hpp"
#include "game/game_data_fixture.hpp"
#include "game/services/EmbeddedObjectStore.hpp"
#include "game/services/OnlineServices.hpp"
#include "game/services/RestObjectStore.hpp"
#include "game/services/ServerUtils.hpp"
#include "game/services/SystemLanguageNumber.hpp"
#include "services/FakeHttpServer.hpp"
#include "services/PlayRecordChecks.hpp"

namespace corvane {
namespace {

using testing::CannedReply;
using testing::FakeHttpServer;
using testing::ReceivedRequest;

// Follows an upload from the game's state to its visible results. ServerUtils builds a record from
// preferences, device details and the list of deaths, and passes it to whichever object store
// OnlineServices holds; the fixture swaps in an embedded or a REST one. Results are then read from
// the captured log, the saved user id and the fake server's request list. Much of the input is
// static state, so a test sets it before calling ServerUtils, and completions need the World to be
// pumped.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/tests/services/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name store, used in the tests below, comes from the base fixture and holds the preferences;
// the object stores made here belong to OnlineServices.
class ServicesPlayRecord : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        DebugDefine::LOG_LEVEL = LogLevel::Debug;  // "send success" is an info line
        platform.device().platform = "Linux";
    }
    // The seed is read here and copied into the loader, so the store never touches the fixture
    // file. Completions go through the main thread queue of the same OnlineServices that owns the
    // store.
    void useEmbeddedStore() {
        std::string seed = readFixture("topics_fixture.json");
        world.subsystem<OnlineServices>().useStore(std::make_unique<EmbeddedObjectStore>(
            data / "backend.sqlite", "topics_fixture", [seed] { return std::optional<std::string>(seed); },
            world.subsystem<OnlineServices>().mainThreadPost()));
    }
    void useRestStore(const std::string& url) {
        RestEndpoint e;
        e.serverUrl = url;
        e.applicationId = kAppId;
        e.restKey = kRestKey;
        e.connectTimeoutMs = 1000;
        // Short, so that a server that never answers ends in a timeout well before uploadAndWait
        // gives up.
        e.totalTimeoutMs = 400;
        world.subsystem<OnlineServices>().useStore(std::make_unique<RestObjectStore>(
            e, testing::curlFor(e), world.subsystem<OnlineServices>().mainThreadPost()));
    }

    // These three values are unlikely to turn up in a log line by chance, so finding one there
    // means it leaked.
    static constexpr const char* kAppId = "app-5be0aa";
    static constexpr const char* kRestKey = "rest-7f31c9";
    static constexpr const char* kToken = "push-token-d41e";

    ScratchDir data;
    World world;
};

TEST_F(ServicesPlayRecord, RecordHoldsEveryFieldInOrder) {
    platform.device().language = "fr-FR";  // the device's language, not the game's
    platform.device().platform = "Android";
    platform.device().version = "2.3.1";
    // English has the number 10 and French 14, so the 14 expected in m_lang can only come from the
    // device setting.
    LangUtils::langCurrent = LangUtils::LANGUAGE::ENGLISH;
    PrefUtils::saveMaxRound(2);
    PrefUtils::saveMaxDay(5);
    PrefUtils::savePlayCnt(9);
    PrefUtils::saveDrawCnt(8);
    PrefUtils::saveDeadCnt(7);
    PrefUtils::savePrivateOpen(true);
    PrefUtils::savePushToken(kToken);
    // Five entries are listed but b_comp is expected to be 25: one owned out of four, with
    // dead_common left out. Counting it would give one of five, which is 20.
    for (const char* id : {"dead_common", "dead_a", "dead_b", "dead_c", "dead_d"}) {
        DeadEntity d;
        d.id = id;
        GameManager::listDead.push_back(d);
    }
    PrefUtils::saveDeadHave("dead_b", true);

    BackendObject record = ServerUtils::buildUserRecord();
    EXPECT_EQ(record.className, "playrecode");
    EXPECT_EQ(record.objectId, "") << "a fresh installation sends no id";
    // Comparing the dumped text checks the order and the value types as well as the values. There
    // is no a_scene here, since no scenario is loaded yet.
    EXPECT_EQ(record.fields.dump(),
              R"({"m_os":"Android","m_lang":14,"m_appVer":"2.3.1","a_round":2,"a_day":5,"n_playCnt":9,)"
              R"("n_drawCnt":8,"n_deadCnt":7,"b_clear":1,"b_comp":25,"z_token":"push-token-d41e"})");

    PrefUtils::saveUserId("Stored1234");
    PrefUtils::savePrivateOpen(false);
    // Once a scenario id is available, a_scene appears between a_day and n_playCnt, not at the
    // end.
    ServerUtils::loadedScenarioId = [] { return std::optional<std::string>("day05_s02"); };
    record = ServerUtils::buildUserRecord();
    EXPECT_EQ(record.objectId, "Stored1234");
    EXPECT_EQ(record.fields["b_clear"], 0);
    std::vector<std::string> order;
    for (auto& [name, value] : record.fields.items()) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"m_os", "m_lang", "m_appVer", "a_round", "a_day", "a_scene", "n_playCnt",
                                               "n_drawCnt", "n_deadCnt", "b_clear", "b_comp", "z_token"}));
    EXPECT_EQ(record.fields["a_scene"], "day05_s02");
}

// Letter case is ignored, and both "-" and "_" separate the region. Chinese depends on what
// follows: Hans or CN gives 40, Hant, TW or HK gives 41, and a bare zh gives 6. The older code iw
// gives the same 17 as he. An unknown or empty code gives 42, while 0 is a real result, for af,
// and not a sign of failure.
TEST_F(ServicesPlayRecord, SystemLanguageNumbers) {
    struct Case {
        const char* code;
        int number;
    } cases[] = {
        {"fr", 14},      {"FR-ca", 14}, {"en", 10},      {"ja", 22},    {"ko", 23},    {"ru", 30}, {"pt_BR", 28},
        {"zh-Hans", 40}, {"zh_CN", 40}, {"zh-Hant", 41}, {"zh-TW", 41}, {"zh-HK", 41}, {"zh", 6},  {"nb", 26},
        {"iw", 17},      {"he", 17},    {"vi", 39},      {"af", 0},     {"xx", 42},    {"", 42},
    };
    for (const Case& c : cases) EXPECT_EQ(systemLanguageNumber(c.code), c.number) << c.code;
}

TEST_F(ServicesPlayRecord, EmbeddedStoreCreatesThenUpdatesOneRecord) {
    useEmbeddedStore();
    LogCapture log;
    // The store passed here is the preference store, where the id from the first upload is kept
    // for the second.
    testing::checkUploadsCreateThenUpdateOneRecord(world, store, log);
}

TEST_F(ServicesPlayRecord, EmbeddedStoreAnswersTopicQueriesByLanguageAndPlatform) {
    useEmbeddedStore();
    testing::checkTopicQueries(world, platform);
}

TEST_F(ServicesPlayRecord, AFreshInstallUploadsAndListsTheShippedTopicsWithoutNetwork) {
    ASSERT_TRUE(Resources::instance().setContentRoot(std::string(CORVANE_SOURCE_DIR) + "/content"));
    // This test calls no useStore, so OnlineServices sets up its own store. The device has to be
    // installed before the first upload, because its data folder decides where the database file
    // goes.
    TestPlatform device{DataFolder(data.path())};
    Platform::install(&device);
    LogCapture log;

    EXPECT_EQ(testing::uploadAndWait(world, log, 5), "send success");
    EXPECT_FALSE(PrefUtils::loadUserId().empty());
    EXPECT_TRUE(std::filesystem::exists(data / std::string(OnlineServices::EMBEDDED_DATABASE)));
    // The language selects the topic class, so the loop covers the shipped list of each of the
    // three languages.
    for (auto lang : {LangUtils::LANGUAGE::ENGLISH, LangUtils::LANGUAGE::JAPANESE, LangUtils::LANGUAGE::KOREA}) {
        LangUtils::langCurrent = lang;
        std::optional<FindOutcome> got;
        ServerUtils::find(ServerUtils::createTopicQuery(), [&](const FindOutcome& o) { got = o; });
        ASSERT_TRUE(testing::pumpUntil(
            world, [&] { return got.has_value(); }, 5));
        ASSERT_FALSE(got->error) << *got->error;
        ASSERT_EQ(got->objects.size(), 3u) << LangUtils::languageName(lang);
        for (size_t i = 0; i < got->objects.size(); ++i) {
            const auto& fields = got->objects[i].fields;
            // Newest first: index 0 must be version 3, index 1 version 2 and index 2 version 1.
            EXPECT_EQ(fields.value("version", 0), 3 - static_cast<int>(i));
            EXPECT_TRUE(fields["msg"].is_string() && fields["date"].is_string() && fields["clearFlg"].is_boolean());
        }
    }
    for (const LogCapture::Line& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    // The device is local to this test, so the fixture's platform is put back before the device is
    // destroyed.
    Platform::install(&platform);
}

TEST_F(ServicesPlayRecord, TheDebugSwitchSendsNothing) {
    // The server would accept an upload and hand out an id, so one that slipped through would show
    // in the request list, the log and the saved user id.
    FakeHttpServer server([](const ReceivedRequest&) { return CannedReply{201, R"({"objectId":"x1"})"}; });
    useRestStore(server.url());
    DebugDefine::DEBUG_SERVER_LINK_OFF = true;
    LogCapture log;
    ServerUtils::postUserRecord();
    // The condition is never true, so this pumps for the full time and gives a stray request the
    // chance to arrive.
    testing::pumpUntil(
        world, [] { return false; }, 0.2);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(PrefUtils::loadUserId(), "");
}

// The cases cover an unreadable success, an error status, a reply that repeats the secrets,
// silence, and a closed port. The last one checks only the "send error: " prefix, as the wording
// of a refused connection is not fixed here.
TEST_F(ServicesPlayRecord, EveryFailureLogsOneSendErrorAndChangesNothing) {
    struct Case {
        const char* name;
        std::optional<CannedReply> reply;  // none: nothing listens on the port
        std::string reason;
    } cases[] = {
        {"malformed response", CannedReply{200, "{\"updatedAt\": [}"}, "malformed response"},
        {"HTTP 500", CannedReply{500, R"({"code":1,"error":"internal"})"}, "HTTP 500"},
        {"echoing server", CannedReply{500, std::string(R"({"error":")") + kAppId + kRestKey + kToken + "\"}"},
         "HTTP 500"},
        {"never answers", CannedReply{0, "", true}, "timed out"},
        {"nothing listening", std::nullopt, "send error: "},
    };
    DebugDefine::LOG_LEVEL = LogLevel::Error;  // as shipped: failures still reach the log
    for (const Case& c : cases) {
        PrefUtils::saveUserId("Known12345");
        PrefUtils::savePushToken(kToken);
        // Writes out the id and token just saved, so that a pending change seen after the upload
        // can come only from the upload.
        store.flush();
        auto before = store.keys();

        std::string url;
        std::unique_ptr<FakeHttpServer> server;
        if (c.reply) {
            server = std::make_unique<FakeHttpServer>([&](const ReceivedRequest&) { return *c.reply; });
            url = server->url();
        } else {
            // The temporary server lives until the end of this statement, long enough to yield an
            // address on a port that was really in use.
            url = FakeHttpServer([](const ReceivedRequest&) { return CannedReply{}; }).url();  // closed again
        }
        useRestStore(url);
        // Starts after the store has been swapped, so the count below covers the upload alone.
        LogCapture log;
        EXPECT_EQ(testing::uploadAndWait(world, log, 5), "send error") << c.name;
        testing::pumpUntil(
            world, [] { return false; }, 0.05);  // nothing else arrives later

        std::vector<LogCapture::Line> lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_TRUE(lines[0].text.starts_with("send error: ")) << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << c.name << ": " << lines[0].text;
        // In the echoing case the reply contains all three, so the line must not quote that reply
        // as it stands.
        for (const char* secret : {kAppId, kRestKey, kToken})
            EXPECT_EQ(lines[0].text.find(secret), std::string::npos) << c.name << ": " << lines[0].text;
        EXPECT_EQ(PrefUtils::loadUserId(), "Known12345") << c.name;
        EXPECT_FALSE(store.hasPendingChanges()) << c.name;
        EXPECT_EQ(store.keys(), before) << c.name;
        if (server) {
            ASSERT_EQ(server->requests().size(), 1u) << c.name << ": sent once, never retried";
            // The known id makes this an update, and its failure must not lead to a second request
            // that creates a new object.
            EXPECT_EQ(server->requests()[0].target, "/classes/playrecode/Known12345") << c.name;
        }
    }
}

// The id is still empty when both records are built, so both are sent as creations. The server
// numbers its replies, Made1 and then Made2, and each completion saves its id over the previous
// one.
TEST_F(ServicesPlayRecord, OfTwoCreatingUploadsTheLastToCompleteKeepsItsId) {
    FakeHttpServer server([n = 0](const ReceivedRequest&) mutable {
        return CannedReply{201, "{\"objectId\":\"Made" + std::to_string(++n) + "\"}"};
    });
    useRestStore(server.url());
    LogCapture log;
    ServerUtils::postUserRecord();
    ServerUtils::postUserRecord();
    ASSERT_TRUE(testing::pumpUntil(
        world, [&] { return PrefUtils::loadUserId() == "Made2"; }, 5));
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method + sent[1].method, "POSTPOST") << "both left before either completed";
}

}  // namespace
}  // namespace corvane
