// The play-record and topic behaviour that every backend must show, written once: the unit tests
// run it on the embedded store, the integration test on a real REST server. The caller sets up
// the game state (test platform, preference store) and the world's online services.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/platform/testing/TestPlatform.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/services/ServerUtils.hpp"
#include "services/ServiceTestSupport.hpp"

namespace corvane::testing {

// Starts an upload and steps the world until `log` records its outcome; "send success",
// "send error" or "no outcome" when none came in time.
inline std::string uploadAndWait(World& world, const LogCapture& log, double wallSeconds = 20) {
    size_t seen = log.lines().size();
    ServerUtils::postUserRecord();
    auto outcome = [&]() -> std::string {
        std::vector<LogCapture::Line> lines = log.lines();
        for (size_t i = seen; i < lines.size(); ++i) {
            if (lines[i].text.starts_with("send success")) return "send success";
            if (lines[i].text.starts_with("send error")) return "send error";
        }
        return {};
    };
    pumpUntil(
        world, [&] { return !outcome().empty(); }, wallSeconds);
    std::string result = outcome();
    return result.empty() ? "no outcome" : result;
}

// Every stored play record, through the game's store.
inline std::vector<BackendObject> allPlayRecords(World& world) {
    BackendQuery query;
    query.className = std::string(ServerUtils::CLASS_PLAY_RECORD);
    std::optional<FindOutcome> got;
    ServerUtils::find(query, [&](const FindOutcome& o) { got = o; });
    EXPECT_TRUE(pumpUntil(
        world, [&] { return got.has_value(); }, 20));
    if (!got) return {};
    EXPECT_FALSE(got->error) << got->error.value_or("");
    return got->objects;
}

inline std::vector<std::string> topicMessages(World& world, std::string* className = nullptr) {
    BackendQuery query = ServerUtils::createTopicQuery();
    if (className) *className = query.className;
    std::optional<FindOutcome> got;
    ServerUtils::find(query, [&](const FindOutcome& o) { got = o; });
    EXPECT_TRUE(pumpUntil(
        world, [&] { return got.has_value(); }, 20));
    std::vector<std::string> out;
    if (!got) return out;
    EXPECT_FALSE(got->error) << got->error.value_or("");
    for (const BackendObject& o : got->objects) out.push_back(o.fields.value("msg", "?"));
    return out;
}

// A fresh installation's first upload creates the record and keeps its id; the next one updates
// that object in place. "a_scene" appears once a scenario has been loaded.
inline void checkUploadsCreateThenUpdateOneRecord(World& world, PreferenceStore& prefs, const LogCapture& log) {
    ServerUtils::loadedScenarioId = nullptr;
    ASSERT_EQ(PrefUtils::loadUserId(), "");
    PrefUtils::savePlayCnt(1);
    PrefUtils::saveMaxDay(0);
    PrefUtils::saveMaxRound(1);
    PrefUtils::savePushToken("");
    prefs.flush();

    ASSERT_EQ(uploadAndWait(world, log), "send success");
    std::string id = prefs.getString(PrefUtils::KEY_USER_ID);
    ASSERT_FALSE(id.empty()) << "the new object's id is stored under " << PrefUtils::KEY_USER_ID;
    EXPECT_FALSE(prefs.hasPendingChanges()) << "the store is flushed after a success";
    std::vector<BackendObject> records = allPlayRecords(world);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].objectId, id);
    EXPECT_EQ(records[0].fields.value("n_playCnt", -1), 1);
    EXPECT_FALSE(records[0].fields.contains("a_scene")) << "no scenario has been loaded yet";

    PrefUtils::savePlayCnt(2);
    PrefUtils::saveDrawCnt(4);
    PrefUtils::saveDeadCnt(3);
    PrefUtils::saveMaxDay(2);
    ServerUtils::loadedScenarioId = [] { return std::optional<std::string>("day02_s03"); };
    ASSERT_EQ(uploadAndWait(world, log), "send success");
    EXPECT_EQ(prefs.getString(PrefUtils::KEY_USER_ID), id);
    records = allPlayRecords(world);
    ASSERT_EQ(records.size(), 1u) << "no second object";
    EXPECT_EQ(records[0].objectId, id);
    EXPECT_EQ(records[0].fields.value("n_playCnt", -1), 2);
    EXPECT_EQ(records[0].fields.value("n_drawCnt", -1), 4);
    EXPECT_EQ(records[0].fields.value("n_deadCnt", -1), 3);
    EXPECT_EQ(records[0].fields.value("a_day", -1), 2);
    EXPECT_EQ(records[0].fields.value("a_scene", ""), "day02_s03");
    ServerUtils::loadedScenarioId = nullptr;
}

// The topic class follows the language in force and the flag follows the platform; newest first.
// Expects the objects of tests/services/topics_fixture.json.
inline void checkTopicQueries(World& world, TestPlatform& platform) {
    using LangUtils::LANGUAGE;
    struct Case {
        LANGUAGE lang;
        const char* platformName;
        std::string className;
        std::vector<std::string> messages;
    } cases[] = {
        {LANGUAGE::JAPANESE, "Android", "topicJp", {"jp-4 both", "jp-1 both"}},
        {LANGUAGE::JAPANESE, "IPhonePlayer", "topicJp", {"jp-4 both", "jp-2 ios", "jp-1 both"}},
        {LANGUAGE::KOREA, "Linux", "topicKo", {"ko-7 android", "ko-6 both"}},
        {LANGUAGE::KOREA, "IPhonePlayer", "topicKo", {"ko-6 both"}},
        {LANGUAGE::ENGLISH, "Linux", "topic", {"en-5 android", "en-2 both", "en-1 both"}},
        {LANGUAGE::ENGLISH, "IPhonePlayer", "topic", {"en-3 ios", "en-2 both", "en-1 both"}},
        {LANGUAGE::RUSSIAN, "Android", "topic", {"en-5 android", "en-2 both", "en-1 both"}},
        {LANGUAGE::ZH_TW, "Android", "topic", {"en-5 android", "en-2 both", "en-1 both"}},
    };
    LANGUAGE before = LangUtils::langCurrent;
    std::string platformBefore = platform.device().platform;
    for (const Case& c : cases) {
        LangUtils::langCurrent = c.lang;
        platform.device().platform = c.platformName;
        std::string className;
        std::vector<std::string> messages = topicMessages(world, &className);
        EXPECT_EQ(className, c.className) << LangUtils::languageName(c.lang);
        EXPECT_EQ(messages, c.messages) << LangUtils::languageName(c.lang) << " on " << c.platformName;
    }
    LangUtils::langCurrent = before;
    platform.device().platform = platformBefore;
}

}  // namespace corvane::testing
