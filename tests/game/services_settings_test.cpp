// The services settings: the file of this user, the environment over it, and errors that name
// the place but never a value.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.hpp"
#include "engine/platform/testing/TestPlatform.hpp"
#include "engine/resources/FileSystem.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/services/ServiceSettings.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {
namespace {

// Nothing is set in the environment, so these are the built-in defaults: 5 s to connect and 15 s
// in all. The error test below expects the same numbers when a setting is rejected.
TEST(ServicesSettings, NothingConfiguredMeansTheEmbeddedStore) {
    TestEnvironment env;
    ServiceSettings s = ServiceSettings::load(env, *FileSystem::disk());
    EXPECT_EQ(s.backend, BackendKind::Embedded);
    EXPECT_EQ(s.rest.connectTimeoutMs, 5000);
    EXPECT_EQ(s.rest.totalTimeoutMs, 15000);
}

TEST(ServicesSettings, TheFileOfThisUserAndTheEnvironmentOverIt) {
    ScratchDir home;
    // The output stream does not create folders, so they must exist before the file is written.
    std::filesystem::create_directories(home / "config/corvane");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before load() reads it. Its lines vary on purpose: a comment, an indent, a trailing note,
    // and an equals sign with and without spaces.
    std::ofstream(home / "config/corvane/services.conf") << "# the studio's server\n"
                                                            "backend = rest\n"
                                                            "backend_url = https://backend.test/parse\n"
                                                            "  backend_application_id = file-app   # trailing note\n"
                                                            "backend_rest_key=file-key\n"
                                                            "backend_timeout_ms = 8000\n";
    TestEnvironment env;
    // HOME leads nowhere, so the file can be found only if XDG_CONFIG_HOME is preferred.
    env.set("HOME", "/nowhere");
    env.set("XDG_CONFIG_HOME", (home / "config").string());
    env.set("CORVANE_BACKEND_REST_KEY", "env-key");
    env.set("CORVANE_BACKEND_CONNECT_TIMEOUT_MS", "1200");
    ASSERT_EQ(ServiceSettings::filePath(env), home / "config/corvane/services.conf");

    ServiceSettings s = ServiceSettings::load(env, *FileSystem::disk());
    EXPECT_EQ(s.backend, BackendKind::Rest);
    EXPECT_EQ(s.rest.serverUrl, "https://backend.test/parse");
    EXPECT_EQ(s.rest.applicationId, "file-app");
    // The key is in both places and the environment wins. The total timeout is only in the file
    // and the connect timeout only in the environment, so the two sources are merged setting by
    // setting.
    EXPECT_EQ(s.rest.restKey, "env-key");
    EXPECT_EQ(s.rest.totalTimeoutMs, 8000);
    EXPECT_EQ(s.rest.connectTimeoutMs, 1200);

    // Without XDG_CONFIG_HOME the path falls back to .config under HOME. Only the path is checked
    // here; no file exists there.
    env.unset("XDG_CONFIG_HOME");
    env.set("HOME", home.path().string());
    EXPECT_EQ(ServiceSettings::filePath(env), home / ".config/corvane/services.conf");
}

TEST(ServicesSettings, ErrorsNameTheLineAndTheSettingButNeverTheValue) {
    DebugDefine::LOG_LEVEL = LogLevel::Error;
    TestEnvironment env;
    env.set("CORVANE_BACKEND_TIMEOUT_MS", "soon-secret-3");
    LogCapture log;
    // The text is passed in directly, and the name beside it is used only to label messages. Each
    // bad line is reported and skipped, and its setting keeps the default.
    ServiceSettings s = ServiceSettings::parse(
        "backend = cloud-secret-1\n"
        "\n"
        "  backend_rest_key secret-2\n"
        "backend_connect_timeout_ms = -5\n"
        "backend_colour = red\n",
        "services.conf", env);
    EXPECT_EQ(s.backend, BackendKind::Embedded);
    EXPECT_EQ(s.rest.restKey, "");
    EXPECT_EQ(s.rest.connectTimeoutMs, 5000);
    EXPECT_EQ(s.rest.totalTimeoutMs, 15000);
    // Positions are line and column from 1. The blank second line is counted, and the third line's
    // error is at column 3 because of its two-space indent. Errors in the file come first, then
    // those in the environment, which name the variable instead of a position.
    std::vector<std::string> expected{
        "services.conf:1:1: setting \"backend\" expects embedded or rest",
        "services.conf:3:3: expected \"name = value\"",
        "services.conf:4:1: setting \"backend_connect_timeout_ms\" expects a positive whole number of milliseconds",
        "services.conf:5:1: unknown setting \"backend_colour\"",
        "services settings: CORVANE_BACKEND_TIMEOUT_MS: setting \"backend_timeout_ms\" expects a positive whole "
        "number of milliseconds",
    };
    std::vector<std::string> got;
    for (auto& line : log.lines()) got.push_back(line.text);
    EXPECT_EQ(got, expected);
    // Three of the bad values contain this word and no setting name does, so finding it in a
    // message means a value was leaked.
    for (auto& line : got) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

}  // namespace
}  // namespace corvane
