// The store's in-app review: ask for a review ticket, then launch the rating dialog with it.
// Both complete later, on the main thread; the outcome only says whether the step worked.
#pragma once

#include <functional>

namespace corvane {

class ReviewService {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~ReviewService() = default;
    virtual bool isAvailable() const = 0;
    // Asks for a ticket; `done(false)` when the platform has no review service or refuses.
    virtual void requestReview(Done done) = 0;
    // Shows the rating dialog for the ticket of the last successful request.
    virtual void launchReview(Done done) = 0;
};

}  // namespace corvane
