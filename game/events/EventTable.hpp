// The event host's table: one handler per (event id, parameter count), every parameter a string.
// Each unit of handlers (the shared families, the day set-ups, one unit per day) registers its own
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

    void add(std::string eventId, Handler0 handler);
    void add(std::string eventId, Handler1 handler);
    void add(std::string eventId, Handler2 handler);

    // The handler of exactly that name (case included) and parameter count, or none.
    const Handler* find(std::string_view eventId, int parameterCount) const;
    std::size_t size() const { return handlers_.size(); }
    // Rows registered twice under one name and count (the later one was dropped).
    const std::vector<std::string>& duplicates() const { return duplicates_; }

    // The table of every unit's registered rows, filled on first use.
    static const EventTable& shared();

private:
    void insert(std::string eventId, int parameterCount, Handler handler);

    std::map<std::pair<std::string, int>, Handler, std::less<>> handlers_;
    std::vector<std::string> duplicates_;
};

// A unit's rows: `static const EventRows rows([](EventTable& t) { t.add(...); ... });`
struct EventRows {
    explicit EventRows(void (*fill)(EventTable&));
};

}  // namespace corvane
