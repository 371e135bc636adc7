// The object store on a REST backend server. Requests run one at a time on the services worker
// thread; their outcomes are posted to the main thread. Error messages never carry the keys.
#pragma once

#include <memory>

#include "engine/platform/HttpTransport.hpp"
#include "game/services/ObjectStore.hpp"
#include "game/services/RequestWorker.hpp"
#include "game/services/RestEndpoint.hpp"

namespace corvane {

class RestObjectStore : public ObjectStore {
public:
    // `transport` is used on the worker thread only.
    RestObjectStore(RestEndpoint endpoint, std::unique_ptr<HttpTransport> transport, MainThreadPost post);
    // Over the platform's transport with the endpoint's timeouts and trust anchors.
    RestObjectStore(RestEndpoint endpoint, MainThreadPost post);
    // Cancels the request in flight and drops the queued ones.
    ~RestObjectStore() override;

    void save(BackendObject object, SaveHandler done) override;
    void find(BackendQuery query, FindHandler done) override;

private:
    std::string redacted(std::string message) const;

    const RestEndpoint endpoint_;
    std::unique_ptr<HttpTransport> transport_;
    MainThreadPost post_;
    RequestWorker worker_;  // last: joined before the transport goes
};

}  // namespace corvane
