/*
 * Carries out saves and finds as jobs on the worker thread. A job checks the endpoint, builds the
 * request, performs it, reads the answer into an outcome, redacts the error text and posts the
 * caller's handler with that outcome.
 */
#include "game/services/RestObjectStore.hpp"

#include "engine/platform/Platform.hpp"
#include "game/services/Redaction.hpp"
#include "game/services/RestRequests.hpp"

namespace corvane {

RestObjectStore::RestObjectStore(RestEndpoint endpoint, std::unique_ptr<HttpTransport> transport, MainThreadPost post)
    : endpoint_(std::move(endpoint)), transport_(std::move(transport)), post_(std::move(post)) {}

// The endpoint is copied, not moved, into the first argument: transportOptions() reads it in the
// same argument list, and the order of evaluation is unspecified.
RestObjectStore::RestObjectStore(RestEndpoint endpoint, MainThreadPost post)
    : RestObjectStore(endpoint, Platform::current().openHttpTransport(transportOptions(endpoint)), std::move(post)) {}

// Quitting must not wait out a slow or silent server: the request in flight ends now.
RestObjectStore::~RestObjectStore() { transport_->cancel(); }

std::string RestObjectStore::redacted(std::string message) const {
    return redactSecrets(std::move(message), {endpoint_.restKey, endpoint_.applicationId});
}

void RestObjectStore::save(BackendObject object, SaveHandler done) {
    worker_.submit([this, object = std::move(object), done = std::move(done)]() mutable {
        SaveOutcome outcome;
        // Checked inside the job, so a settings error reaches `done` by the same posted path as a
        // failed request.
        if (auto problem = endpoint_.problem()) {
            outcome.error = "backend settings: " + *problem;
        } else {
            outcome = readSaveResponse(object, transport_->perform(buildSaveRequest(endpoint_, object)));
        }
        if (outcome.error) outcome.error = redacted(*outcome.error);
        // The posted closure holds its own handler and outcome and no `this`, so it does not need
        // the store to exist when it runs.
        post_([done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
    });
}

void RestObjectStore::find(BackendQuery query, FindHandler done) {
    worker_.submit([this, query = std::move(query), done = std::move(done)]() mutable {
        FindOutcome outcome;
        if (auto problem = endpoint_.problem()) {
            outcome.error = "backend settings: " + *problem;
        } else {
            outcome = readFindResponse(query, transport_->perform(buildFindRequest(endpoint_, query)));
        }
        if (outcome.error) outcome.error = redacted(*outcome.error);
        post_([done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
    });
}

}  // namespace corvane
