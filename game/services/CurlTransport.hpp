// The HTTP transport over libcurl: peer certificate and host name always verified, connect and
// total timeouts, http and https only, no redirects. One handle, reused for keep-alive.
#pragma once

#include <string>

#include "game/services/HttpTransport.hpp"

namespace corvane {

struct CurlTransportOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::string caFile;  // trust anchors in PEM used instead of the system's store; empty: the system's
};

class CurlTransport : public HttpTransport {
public:
    explicit CurlTransport(CurlTransportOptions options);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    HttpResponse perform(const HttpRequest& request) override;

private:
    CurlTransportOptions options_;
    void* handle_ = nullptr;  // CURL*
};

}  // namespace corvane
