// One HTTP exchange as the REST backend needs it, and the transport that carries it out.
#pragma once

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
    std::optional<std::string> transportError;  // connection, TLS or timeout failure
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Blocks until the exchange ends; called on the services worker thread only.
    virtual HttpResponse perform(const HttpRequest& request) = 0;
};

}  // namespace corvane
