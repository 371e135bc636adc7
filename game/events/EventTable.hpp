// The event host's table: one handler per (event id, parameter count). A parameter is a string, or
// for a handler added with addWhole or addNumber a number that the table reads from the cut list's
// text (an event that cannot read it fails as a handler's fault does); the content check reads the
// same types back. Each unit of handlers (the shared families, the day set-ups, one unit per day) registers its own
// rows with a static EventRows; the shared table holds every registered row.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

class Eventer;

class EventTable {
public:
    using Handler = std::function<void(Eventer&, const std::vector<std::string>&)>;
    using Handler0 = std::function<void(Eventer&)>;
    using Handler1 = std::function<void(Eventer&, const std::string&)>;
    using Handler2 = std::function<void(Eventer&, const std::string&, const std::string&)>;
    using WholeHandler = std::function<void(Eventer&, int)>;
    using NumberHandler = std::function<void(Eventer&, float)>;

    enum class Argument { Text, WholeNumber, Number };

    void add(std::string eventId, Handler0 handler);
    void add(std::string eventId, Handler1 handler);
    void add(std::string eventId, Handler2 handler);
    // One parameter, a whole number ("3", "-1") or any number ("0.5").
    void addWhole(std::string eventId, WholeHandler handler);
    void addNumber(std::string eventId, NumberHandler handler);

    // The handler of exactly that name (case included) and parameter count, or none.
    const Handler* find(std::string_view eventId, int parameterCount) const;
    // What each parameter of that row takes (Text for every one of an unknown row).
    std::vector<Argument> argumentsOf(std::string_view eventId, int parameterCount) const;
    std::size_t size() const { return handlers_.size(); }
    // Rows registered twice under one name and count (the later one was dropped).
    const std::vector<std::string>& duplicates() const { return duplicates_; }

    // The table of every unit's registered rows, filled on first use.
    static const EventTable& shared();

private:
    bool insert(std::string eventId, int parameterCount, Handler handler);

    std::map<std::pair<std::string, int>, Handler, std::less<>> handlers_;
    std::map<std::pair<std::string, int>, std::vector<Argument>, std::less<>> typed_;  // rows taking numbers
    std::vector<std::string> duplicates_;
};

// A unit's rows: `static const EventRows rows([](EventTable& t) { t.add(...); ... });`
struct EventRows {
    explicit EventRows(void (*fill)(EventTable&));
};

}  // namespace corvane
