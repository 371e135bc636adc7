// The event table and the registry of every unit's rows.
#include "game/events/EventTable.hpp"

#include <algorithm>

#include "game/events/Eventer.hpp"

namespace corvane {

namespace {
// A static inside a function is built on first call, so units can register during static
// initialisation in any order and still find the list ready.
std::vector<void (*)(EventTable&)>& registeredFills() {
    static std::vector<void (*)(EventTable&)> fills;
    return fills;
}
}  // namespace

// Only stores the pointer; the fill itself runs when shared() is first called.
EventRows::EventRows(void (*fill)(EventTable&)) { registeredFills().push_back(fill); }

// The first row under a key wins. A later one is dropped and noted as, for example,
// "drawContinue/1".
bool EventTable::insert(std::string eventId, int parameterCount, Handler handler) {
    auto key = std::make_pair(std::move(eventId), parameterCount);
    if (handlers_.contains(key)) {
        duplicates_.push_back(key.first + "/" + std::to_string(parameterCount));
        return false;
    }
    handlers_.emplace(std::move(key), std::move(handler));
    return true;
}

void EventTable::add(std::string eventId, Handler0 handler) {
    insert(std::move(eventId), 0, [h = std::move(handler)](Eventer& e, const std::vector<std::string>&) { h(e); });
}

void EventTable::add(std::string eventId, Handler1 handler) {
    // The argument is read without a size check, so a caller must pass as many strings as the
    // count it looked the handler up with.
    insert(std::move(eventId), 1,
           [h = std::move(handler)](Eventer& e, const std::vector<std::string>& a) { h(e, a[0]); });
}

void EventTable::add(std::string eventId, Handler2 handler) {
    insert(std::move(eventId), 2,
           [h = std::move(handler)](Eventer& e, const std::vector<std::string>& a) { h(e, a[0], a[1]); });
}

void EventTable::addWhole(std::string eventId, WholeHandler handler) {
    // Copied because insert takes eventId by move. The type is noted only if the row went in, so a
    // dropped duplicate can't change the type of the first.
    std::string id = eventId;
    if (insert(std::move(eventId), 1,
               [h = std::move(handler)](Eventer& e, const std::vector<std::string>& a) { h(e, Eventer::toInt(a[0])); }))
        typed_[{std::move(id), 1}] = {Argument::WholeNumber};
}

void EventTable::addNumber(std::string eventId, NumberHandler handler) {
    std::string id = eventId;
    if (insert(std::move(eventId), 1, [h = std::move(handler)](Eventer& e, const std::vector<std::string>& a) {
            h(e, Eventer::toFloat(a[0]));
        }))
        typed_[{std::move(id), 1}] = {Argument::Number};
}

std::vector<EventTable::Argument> EventTable::argumentsOf(std::string_view eventId, int parameterCount) const {
    const auto it = typed_.find(std::make_pair(std::string(eventId), parameterCount));
    if (it != typed_.end()) return it->second;
    // A negative count turned into size_t would be enormous, so it is raised to 0 and gives an
    // empty list.
    return std::vector<Argument>(static_cast<std::size_t>(std::max(parameterCount, 0)), Argument::Text);
}

const EventTable::Handler* EventTable::find(std::string_view eventId, int parameterCount) const {
    const auto it = handlers_.find(std::make_pair(std::string(eventId), parameterCount));
    return it == handlers_.end() ? nullptr : &it->second;
}

const EventTable& EventTable::shared() {
    // Filled once; an EventRows constructed after this first call adds nothing to the table.
    static const EventTable table = [] {
        EventTable t;
        for (auto fill : registeredFills()) fill(t);
        return t;
    }();
    return table;
}

}  // namespace corvane
