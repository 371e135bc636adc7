// The HTTP transport over libcurl: peer certificate and host name always verified, connect and
// total timeouts, http and https only, no redirects, the reply body capped. One handle, reused for
// keep-alive; the exchange runs in a multi handle so that `cancel` can wake it at once.
#pragma once

#include <atomic>

#include "engine/platform/HttpTransport.hpp"

namespace corvane {

class CurlTransport : public HttpTransport {
public:
    explicit CurlTransport(HttpTransportOptions options);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    HttpResponse perform(const HttpRequest& request) override;
    void cancel() override;

private:
    HttpTransportOptions options_;
    void* easy_ = nullptr;   // CURL*
    void* multi_ = nullptr;  // CURLM*
    std::atomic<bool> cancelled_{false};
};

}  // namespace corvane
