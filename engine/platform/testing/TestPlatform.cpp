/*
 * Gives tests a platform whose effects stay in memory or in a per-process temporary folder. Screen
 * captures are recorded by a writer installed in the constructor, and the review service models a
 * ticket that a request grants and a launch uses up.
 */
#include "engine/platform/testing/TestPlatform.hpp"

#include <string>
#include <system_error>

#include <unistd.h>

namespace corvane {
namespace {

// One folder per process, removed when the process ends: ctest runs test programs side by side, and
// their saves and embedded stores must not meet.
struct ProcessFolder {
    std::filesystem::path path;
    ProcessFolder() {
        std::error_code ec;
        std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
        path = (ec ? std::filesystem::path("/tmp") : temp) / ("corvane-test-" + std::to_string(::getpid()));
    }
    ~ProcessFolder() {
        std::error_code ec;
        // The error_code overload does not throw on file errors; an exception leaving a destructor
        // would end the process.
        std::filesystem::remove_all(path, ec);
    }
};

std::filesystem::path defaultTestFolder() {
    // Constructed on first use and destroyed at normal exit, which is when the folder is removed.
    static const ProcessFolder folder;
    return folder.path;
}

}  // namespace

std::optional<std::string> TestEnvironment::get(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void TestReviewService::requestReview(Done done) {
    ++requests;
    // A failed request also discards a ticket granted earlier.
    haveTicket_ = available && requestSucceeds;
    if (done) done(haveTicket_);
}

void TestReviewService::launchReview(Done done) {
    ++launches;
    bool ok = haveTicket_ && launchSucceeds;
    // Spent even when the launch fails, so a second launch without a new request reports false.
    haveTicket_ = false;
    if (done) done(ok);
}

TestPlatform::TestPlatform() : TestPlatform(DataFolder(defaultTestFolder())) {}

TestPlatform::TestPlatform(DataFolder folder) : folder_(std::move(folder)) {
    capture_.setWriter([this](const std::filesystem::path& file) {
        captures.push_back(file);
        return true;
    });
}

}  // namespace corvane
