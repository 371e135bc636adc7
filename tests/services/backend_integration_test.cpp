// The online services against a real backend server, run by run_backend_integration.sh, which
// starts the server and passes its address, the test's certificate and a handle to stop and
// restart the server. The keys come from the settings file it wrote, as in the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "backends/net/CurlTransport.hpp"
#include "engine/platform/desktop/DesktopServices.hpp"
#include "engine/resources/FileSystem.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/front/GameStateReset.hpp"
#include "game/services/OnlineServices.hpp"
#include "services/PlayRecordChecks.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

// One capture for the whole run: every line the game logs, checked for keys at the end.
LogCapture* wholeLog = nullptr;

std::string requiredEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) {
        ADD_FAILURE() << name << " is not set: run this test through run_backend_integration.sh";
        return {};
    }
    return value;
}

void control(const std::string& command) {
    std::string line = requiredEnv("CORVANE_IT_CONTROL") + " " + command;
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

class ServicesBackend : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::install(&prefs);
        Platform::install(&platform);
        resetGameState();
        DebugDefine::LOG_LEVEL = LogLevel::Debug;  // "send success" is an info line
        platform.device().platform = "Linux";
        platform.httpTransports = [](const HttpTransportOptions& o) { return std::make_unique<CurlTransport>(o); };
        settings = ServiceSettings::load(DesktopEnvironment(), *FileSystem::disk());
        ASSERT_EQ(settings.backend, BackendKind::Rest);
        ASSERT_FALSE(settings.rest.problem()) << *settings.rest.problem();
        world.subsystem<OnlineServices>().useSettings(settings);
    }
    void TearDown() override {
        resetGameState();
        Platform::install(nullptr);
        PreferenceStore::install(nullptr);
    }

    ScratchDir data;
    TestPlatform platform{DataFolder(data.path())};
    PreferenceStore prefs;
    ServiceSettings settings;
    World world;
};

TEST_F(ServicesBackend, UploadsCreateThenUpdateOneRecord) {
    testing::checkUploadsCreateThenUpdateOneRecord(world, prefs, *wholeLog);
}

TEST_F(ServicesBackend, TopicQueriesByLanguageAndPlatform) { testing::checkTopicQueries(world, platform); }

TEST_F(ServicesBackend, AStoppedServerLosesOneUploadAndTheNextUpdatesTheSameObject) {
    const std::string token = "it-token-restart";  // marks this test's record among the others
    PrefUtils::savePushToken(token);
    PrefUtils::savePlayCnt(10);
    ASSERT_EQ(testing::uploadAndWait(world, *wholeLog), "send success");
    const std::string id = PrefUtils::loadUserId();
    ASSERT_FALSE(id.empty());

    control("stop-server");
    PrefUtils::savePlayCnt(11);
    prefs.flush();
    auto before = prefs.keys();
    size_t seen = wholeLog->lines().size();
    ASSERT_EQ(testing::uploadAndWait(world, *wholeLog), "send error");
    std::vector<LogCapture::Line> lines = wholeLog->lines();
    ASSERT_EQ(lines.size(), seen + 1) << "one line and nothing else";
    EXPECT_TRUE(lines.back().text.starts_with("send error: ")) << lines.back().text;
    EXPECT_EQ(PrefUtils::loadUserId(), id);
    EXPECT_EQ(prefs.keys(), before);
    EXPECT_FALSE(prefs.hasPendingChanges());
    // The game goes on: frames keep running with nothing more from the services.
    testing::pumpUntil(
        world, [] { return false; }, 0.2);
    EXPECT_EQ(wholeLog->lines().size(), seen + 1);

    control("start-server");
    PrefUtils::savePlayCnt(12);
    ASSERT_EQ(testing::uploadAndWait(world, *wholeLog), "send success");
    EXPECT_EQ(PrefUtils::loadUserId(), id);

    std::optional<FindOutcome> mine;
    ServerUtils::find({"playrecode", "z_token", token, ""}, [&](const FindOutcome& o) { mine = o; });
    ASSERT_TRUE(testing::pumpUntil(
        world, [&] { return mine.has_value(); }, 20));
    ASSERT_FALSE(mine->error) << *mine->error;
    ASSERT_EQ(mine->objects.size(), 1u) << "the restart did not make a second object";
    EXPECT_EQ(mine->objects[0].objectId, id);
    EXPECT_EQ(mine->objects[0].fields.value("n_playCnt", -1), 12);
}

TEST_F(ServicesBackend, TlsIsVerified) {
    ServiceSettings tls = settings;
    tls.rest.serverUrl = requiredEnv("CORVANE_IT_TLS_URL");

    // Without the test's certificate among the trust anchors the handshake must fail.
    world.subsystem<OnlineServices>().useSettings(tls);
    size_t seen = wholeLog->lines().size();
    ASSERT_EQ(testing::uploadAndWait(world, *wholeLog), "send error");
    std::vector<LogCapture::Line> lines = wholeLog->lines();
    ASSERT_EQ(lines.size(), seen + 1) << "one line and nothing else";
    EXPECT_NE(lines.back().text.find("certificate"), std::string::npos) << lines.back().text;
    EXPECT_EQ(PrefUtils::loadUserId(), "");

    tls.rest.caFile = requiredEnv("CORVANE_IT_CA_FILE");
    world.subsystem<OnlineServices>().useSettings(tls);
    EXPECT_EQ(testing::uploadAndWait(world, *wholeLog), "send success");
    EXPECT_FALSE(PrefUtils::loadUserId().empty());
}

// Captures the whole run's log, prints it for the harness's key check and checks it here too.
class WholeRunLog : public ::testing::Environment {
public:
    void SetUp() override {
        Log::setThreshold(LogLevel::Debug);
        wholeLog = new LogCapture();
    }
    void TearDown() override {
        ServiceSettings settings = ServiceSettings::load(DesktopEnvironment(), *FileSystem::disk());
        std::vector<LogCapture::Line> lines = wholeLog->lines();
        delete wholeLog;
        wholeLog = nullptr;
        for (const LogCapture::Line& line : lines) {
            std::cout << "log: " << logLevelName(line.level) << ": " << line.text << "\n";
            for (const std::string& key : {settings.rest.applicationId, settings.rest.restKey})
                EXPECT_EQ(line.text.find(key), std::string::npos) << "a key reached the log";
        }
    }
};

const auto* registered = ::testing::AddGlobalTestEnvironment(new WholeRunLog);

}  // namespace
}  // namespace corvane
