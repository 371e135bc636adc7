// The host's dispatch by (id, parameter count) and what handlers address.
#include "game/events/Eventer.hpp"

#include "engine/render/Camera.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/events/EventTable.hpp"
#include "game/main/ScriptNumbers.hpp"

namespace corvane {

namespace {
// Connects cut-list event ids to handler code. At program start a factory is installed in
// EventDispatch, which builds an Eventer for a given stage. From then on fire looks up a handler
// and runs it with this object as host. The handler builds its steps through seq or freeSeq and
// reaches scene objects through the accessors below, whose EventError travels back up to fire and
// ends there as a log line and a false result.
[[maybe_unused]] const bool installed = [] {
    EventDispatch::install([](EventStage& stage) { return std::make_unique<Eventer>(stage); });
    return true;
}();

template <class T>
T& require(T* thing, const char* what) {
    if (!thing) throw EventError(std::string("the main scene has no ") + what);
    return *thing;
}
}  // namespace

// The parameter count is part of the lookup key, so one id can reach different handlers with one
// and with two strings. Whatever a handler changed before it threw stays changed; exceptions other
// than EventError pass through to the caller.
bool Eventer::fire(std::string_view eventId, const std::vector<std::string>& param) {
    const EventTable::Handler* handler = EventTable::shared().find(eventId, static_cast<int>(param.size()));
    if (!handler) {
        LogUtils::error("no handler for event {} with {} parameter(s)", eventId, param.size());
        return false;
    }
    try {
        (*handler)(*this, param);
    } catch (const EventError& e) {
        LogUtils::error("event {}: {}", eventId, e.what());
        return false;
    }
    return true;
}

// Takes the stage's single event sequence, whereas freeSeq creates its own in the world and so can
// run beside the event's steps.
Steps Eventer::seq() { return Steps(stage.getEventSeq(), stage, true); }
Steps Eventer::freeSeq() { return Steps(Sequence::create(&stage.world()), stage, false); }

Transform& Eventer::camera() { return require(stage.camera(), "camera").transform(); }
Transform& Eventer::frameCamera() { return require(stage.frameCamera(), "frame camera").transform(); }
GameObject& Eventer::roomObjects() { return require(stage.roomObjects(), "room objects"); }
RoomObjectManager& Eventer::roomObjectManager() { return require(stage.roomObjectManager(), "room object manager"); }
MsgPanel& Eventer::msgPanel() { return require(stage.msgPanel(), "message panel"); }
GirlWorld& Eventer::girlWorld() { return require(stage.getGirlWorld(), "current picture world"); }

// Without an AudioManager the sound is skipped and the event goes on.
void Eventer::playSE(std::string_view name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(std::string(name));
}

// Throws instead of returning a default, so a mistyped number in a handler stops that event rather
// than acting as zero.
int Eventer::toInt(const std::string& text) {
    if (const std::optional<int> v = parseScriptInt(text)) return *v;
    throw EventError("expected a whole number, found \"" + text + "\"");
}

float Eventer::toFloat(const std::string& text) {
    if (const std::optional<float> v = parseScriptFloat(text)) return *v;
    throw EventError("expected a number, found \"" + text + "\"");
}

}  // namespace corvane
