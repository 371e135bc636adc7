// The game's use of the cloud backend: the anonymous play record of this installation (created on
// the first upload, updated in place afterwards) and the query for the news topics.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/services/ObjectStore.hpp"

namespace corvane::ServerUtils {

inline constexpr std::string_view CLASS_PLAY_RECORD = "playrecode";
inline constexpr std::string_view CLASS_TOPIC = "topic";
inline constexpr std::string_view TOPIC_ORDER_FIELD = "version";
// The platform name that selects the iOS topic flag.
inline constexpr std::string_view PLATFORM_IOS = "IPhonePlayer";

// The scenario id that the scenario director has loaded, none before the first since launch.
// The director installs it (it lives above this layer); unset reads as none.
inline std::function<std::optional<std::string>()> loadedScenarioId;

// The play record with the current values, fields in the order the backend expects; its object
// id is the stored user id (empty on a fresh installation).
BackendObject buildUserRecord();

// Saves the play record in the background. On completion (main thread): "send success", the
// object id stored as the user id and the preferences flushed; or "send error: " and the reason,
// and nothing changes. Does nothing while DebugDefine::DEBUG_SERVER_LINK_OFF is set. Never retried.
void postUserRecord();

// The topics for the language in force and this platform, newest "version" first.
BackendQuery createTopicQuery();
// Runs `query` on the current world's store; `done` runs on the main thread.
void find(BackendQuery query, ObjectStore::FindHandler done);

}  // namespace corvane::ServerUtils
