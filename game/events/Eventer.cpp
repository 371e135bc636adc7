// The host's dispatch by (id, parameter count) and what handlers address.
#include "game/events/Eventer.hpp"

#include "game/audio/AudioManager.hpp"
#include "game/events/EventTable.hpp"
#include "game/main/MainController.hpp"
#include "game/main/ScriptNumbers.hpp"
#include "game/core/LogUtils.hpp"

namespace corvane {

namespace {
[[maybe_unused]] const bool installed = [] {
    InstalledMaker<EventDispatch>::set([](MainController& mc) { return std::make_unique<Eventer>(mc); });
    return true;
}();

template <class T>
T& require(T* thing, const char* what) {
    if (!thing) throw EventError(std::string("the main scene has no ") + what);
    return *thing;
}
}  // namespace

bool Eventer::fire(std::string_view eventId, const std::vector<std::string>& param) {
    const EventTable::Handler* handler = EventTable::shared().find(eventId, static_cast<int>(param.size()));
    if (!handler) {
        LogUtils::error("no handler for event " + std::string(eventId) + " with " + std::to_string(param.size()) +
                        " parameter(s)");
        return false;
    }
    try {
        (*handler)(*this, param);
    } catch (const EventError& e) {
        LogUtils::error("event " + std::string(eventId) + ": " + e.what());
        return false;
    }
    return true;
}

Steps Eventer::seq() { return Steps(mc.getEventSeq(), mc, true); }
Steps Eventer::freeSeq() { return Steps(Sequence::create(&mc.world()), mc, false); }

Transform& Eventer::camera() { return require(mc.camera.get(), "camera").transform(); }
Transform& Eventer::frameCamera() { return require(mc.frameCamera.get(), "frame camera").transform(); }
GameObject& Eventer::roomObjects() { return require(mc.RoomObject.get(), "room objects"); }
RoomObjectManager& Eventer::roomObjectManager() { return require(mc.roomObjectManager.get(), "room object manager"); }
MsgPanel& Eventer::msgPanel() { return require(mc.msgPanel.get(), "message panel"); }
GirlWorld& Eventer::girlWorld() { return require(mc.getGirlWorld(), "current picture world"); }
DrawingPort* Eventer::drawing(std::string_view what) { return mc.drawingFor(what); }

void Eventer::playSE(std::string_view name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(std::string(name));
}

int Eventer::toInt(const std::string& text) {
    if (const std::optional<int> v = parseScriptInt(text)) return *v;
    throw EventError("expected a whole number, found \"" + text + "\"");
}

float Eventer::toFloat(const std::string& text) {
    if (const std::optional<float> v = parseScriptFloat(text)) return *v;
    throw EventError("expected a number, found \"" + text + "\"");
}

}  // namespace corvane
