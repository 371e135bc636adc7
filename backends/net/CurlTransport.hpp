// The HTTP transport over libcurl: peer certificate and host name always verified, connect and
// total timeouts, http and https only, no redirects, the reply body capped. One handle, reused for
// keep-alive; the exchange runs in a multi handle so that `cancel` can wake it at once. libcurl is
// loaded and the handles made on the first exchange, on the caller's (worker) thread.
#pragma once

#include <atomic>
#include <string>

#include "engine/platform/HttpTransport.hpp"

namespace corvane {

struct CurlLibrary;

class CurlTransport : public HttpTransport {
public:
    explicit CurlTransport(HttpTransportOptions options);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    HttpResponse perform(const HttpRequest& request) override;
    void cancel() override;

private:
    bool openHandles(std::string& error);

    HttpTransportOptions options_;
    const CurlLibrary* lib_ = nullptr;
    void* easy_ = nullptr;               // CURL*
    std::atomic<void*> multi_{nullptr};  // CURLM*, read by `cancel` from another thread
    std::atomic<bool> cancelled_{false};
};

}  // namespace corvane
