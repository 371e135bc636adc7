// Push messaging: registration tokens and messages carrying a string dictionary.
//
// Screens subscribe and unsubscribe handlers. Implementations deliver on the main thread. The last
// token is handed to every new token handler, and messages that arrive while no message handler is
// subscribed (a message that launched the game) wait for the first one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corvane {

using PushData = std::map<std::string, std::string>;

class PushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushData& data)>;

    virtual ~PushMessaging() = default;

    // Each returns an id for `unsubscribe`.
    int subscribeToken(TokenHandler handler);
    int subscribeMessage(MessageHandler handler);
    void unsubscribe(int id);

protected:
    void deliverToken(const std::string& token);
    void deliverMessage(const PushData& data);

private:
    template <class Handler>
    struct Subscription {
        int id;
        Handler handler;
    };

    int nextId_ = 1;
    std::vector<Subscription<TokenHandler>> tokenHandlers_;
    std::vector<Subscription<MessageHandler>> messageHandlers_;
    std::string lastToken_;
    std::vector<PushData> waitingMessages_;
};

}  // namespace corvane
