/*
 * Collects the play record from the device, the preferences and the game state, uploads it through
 * the current online services, and builds and runs the topic query. The user id in the preferences
 * links one upload to the next: buildUserRecord() reads it, and a successful postUserRecord()
 * stores it.
 */
#include "game/services/ServerUtils.hpp"

#include "engine/platform/Platform.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/services/OnlineServices.hpp"
#include "game/services/Redaction.hpp"
#include "game/services/SystemLanguageNumber.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane::ServerUtils {

BackendObject buildUserRecord() {
    DeviceInfo& device = Platform::current().device();
    BackendObject record{std::string(CLASS_PLAY_RECORD)};
    record.set("m_os", device.platformName());
    record.set("m_lang", systemLanguageNumber(device.systemLanguage()));
    record.set("m_appVer", TobelUtils::getAppVersion());
    record.set("a_round", PrefUtils::loadMaxRound());
    record.set("a_day", PrefUtils::loadMaxDay());
    // Calling an empty std::function throws, so it is tested first. With no scenario loaded,
    // "a_scene" is left out rather than sent empty.
    if (loadedScenarioId) {
        if (std::optional<std::string> scenario = loadedScenarioId()) record.set("a_scene", *scenario);
    }
    record.set("n_playCnt", PrefUtils::loadPlayCnt());
    record.set("n_drawCnt", PrefUtils::loadDrawCnt());
    record.set("n_deadCnt", PrefUtils::loadDeadCnt());
    record.set("b_clear", PrefUtils::loadPrivateOpen() ? 1 : 0);
    record.set("b_comp", GameManager::getDeadCompPer());
    record.set("z_token", PrefUtils::loadPushToken());
    record.objectId = PrefUtils::loadUserId();
    return record;
}

void postUserRecord() {
    if (DebugDefine::DEBUG_SERVER_LINK_OFF) return;
    OnlineServices* services = OnlineServices::current();
    if (!services) return;
    BackendObject record = buildUserRecord();
    // The token is copied out before the record is moved into the save; the callback needs it to
    // keep it out of the log.
    std::string token = record.fields["z_token"].get<std::string>();
    services->store().save(std::move(record), [token = std::move(token)](const SaveOutcome& outcome) {
        if (outcome.error) {
            // The stored id stays: the next upload updates the same object, or creates the first.
            LogUtils::error("send error: {}", redactSecrets(*outcome.error, {token}));
            return;
        }
        LogUtils::info("send success");
        // After a first upload this is the new id, which turns the next upload into an update.
        // After an update the same id is written again.
        PrefUtils::saveUserId(outcome.object.objectId);
        PrefUtils::save();
    });
}

BackendQuery createTopicQuery() {
    BackendQuery query;
    query.className = std::string(CLASS_TOPIC);
    // Japanese reads the class "topicJp", Korean "topicKo" and every other language plain "topic".
    switch (LangUtils::getCurrentLang()) {
        case LangUtils::LANGUAGE::JAPANESE: query.className += "Jp"; break;
        case LangUtils::LANGUAGE::KOREA: query.className += "Ko"; break;
        default: break;
    }
    // Every platform but iOS, desktops included, takes the "OsAnd" flag.
    query.equalField = Platform::current().device().platformName() == PLATFORM_IOS ? "OsIos" : "OsAnd";
    query.equalValue = true;
    query.descendingField = std::string(TOPIC_ORDER_FIELD);
    return query;
}

void find(BackendQuery query, ObjectStore::FindHandler done) {
    OnlineServices* services = OnlineServices::current();
    // Without services the query is dropped and `done` is never called, so a caller must not
    // depend on an answer.
    if (!services) return;
    services->store().find(std::move(query), std::move(done));
}

}  // namespace corvane::ServerUtils
