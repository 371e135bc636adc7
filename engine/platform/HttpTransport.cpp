/*
 * Supplies the transport that sends nothing: each exchange returns at once with status 0, an empty
 * body and transportError set, so cancel has nothing to end.
 */
#include "engine/platform/HttpTransport.hpp"

namespace corvane {
namespace {

class OfflineHttpTransport : public HttpTransport {
public:
    HttpResponse perform(const HttpRequest&) override {
        HttpResponse response;
        response.transportError = "this platform has no network client";
        return response;
    }
    void cancel() override {}
};

}  // namespace

std::unique_ptr<HttpTransport> makeOfflineHttpTransport() { return std::make_unique<OfflineHttpTransport>(); }

}  // namespace corvane
