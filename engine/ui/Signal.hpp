// A list of listeners called in the order they were added: button clicks, value changes, reveal
// notices. Listeners may add or remove listeners (themselves included) while being called; the
// change takes effect from the next emit.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace corvane {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a token for `disconnect`.
    int connect(Listener listener) {
        int token = nextToken_++;
        listeners_.emplace_back(token, std::move(listener));
        return token;
    }
    void disconnect(int token) {
        std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void emit(Args... args) const {
        auto snapshot = listeners_;
        for (auto& [token, fn] : snapshot) fn(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
};

}  // namespace corvane
