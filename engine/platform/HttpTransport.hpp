// One HTTP exchange as the online services need it, and the transport that carries it out. The
// platform makes transports (`Platform::openHttpTransport`); the real one lives in backends/net.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct HttpRequest {
    std::string method;  // "GET", "POST", "PUT"
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
};

struct HttpResponse {
    long status = 0;  // 0 when no response arrived
    std::string body;
    std::optional<std::string> transportError;  // connection, TLS, timeout, size or cancel failure
};

struct HttpTransportOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::string caFile;  // trust anchors in PEM used instead of the system's store; empty: the system's
    // A reply body longer than this is a transport error: a server that never stops sending must not
    // grow the game without bound.
    std::size_t maxBodyBytes = std::size_t{4} << 20;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Blocks until the exchange ends; called on the services worker thread only.
    virtual HttpResponse perform(const HttpRequest& request) = 0;
    // From any thread: ends the exchange in flight at once (it fails as cancelled) and fails every
    // later one without sending it. Used when the game quits.
    virtual void cancel() = 0;
};

using HttpTransportMaker = std::function<std::unique_ptr<HttpTransport>(const HttpTransportOptions&)>;

// A transport for platforms without a network client: every exchange fails, nothing is sent.
std::unique_ptr<HttpTransport> makeOfflineHttpTransport();

}  // namespace corvane
