/*
 * Hands tokens and messages to subscribed handlers in subscription order. Both kinds of
 * subscription draw ids from one counter, so a single id is enough for unsubscribe to search both
 * lists.
 */
#include "engine/platform/PushMessaging.hpp"

#include <algorithm>

namespace corvane {

int PushMessaging::subscribeToken(TokenHandler handler) {
    int id = nextId_++;
    tokenHandlers_.push_back({id, handler});
    if (!lastToken_.empty()) handler(lastToken_);
    return id;
}

int PushMessaging::subscribeMessage(MessageHandler handler) {
    int id = nextId_++;
    messageHandlers_.push_back({id, handler});
    std::vector<PushData> waiting;
    // Emptying the member first means each waiting message is replayed once, even if the handler
    // calls back into this object.
    waiting.swap(waitingMessages_);
    for (const PushData& data : waiting) handler(data);
    return id;
}

void PushMessaging::unsubscribe(int id) {
    std::erase_if(tokenHandlers_, [id](const auto& s) { return s.id == id; });
    std::erase_if(messageHandlers_, [id](const auto& s) { return s.id == id; });
}

void PushMessaging::deliverToken(const std::string& token) {
    // Stored before delivery, so a handler subscribed from within another handler receives the new
    // token from subscribeToken; the copied list does not contain it.
    lastToken_ = token;
    // A handler may unsubscribe (its screen closes) while we deliver.
    auto handlers = tokenHandlers_;
    // A handler removed during this round is still called from the copy.
    for (const auto& s : handlers) s.handler(token);
}

void PushMessaging::deliverMessage(const PushData& data) {
    if (messageHandlers_.empty()) {
        waitingMessages_.push_back(data);
        return;
    }
    auto handlers = messageHandlers_;
    for (const auto& s : handlers) s.handler(data);
}

}  // namespace corvane
