// The HTTP client is loaded on the first exchange, not when the transport is made; a missing
// library is an error rather than a crash, and a cancel before the handles exist still holds.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "backends/net/CurlLibrary.hpp"
#include "backends/net/CurlTransport.hpp"
#include "services/FakeHttpServer.hpp"

namespace corvane {
namespace {

using testing::CannedReply;
using testing::FakeHttpServer;
using testing::ReceivedRequest;

bool curlLoaded() {
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);  // drops only the count NOLOAD added
    return handle != nullptr;
}

// Read before any test runs: only a linked libcurl is loaded this early.
const bool kCurlLoadedAtStart = curlLoaded();

HttpTransportOptions quickOptions() {
    HttpTransportOptions o;
    o.connectTimeoutMs = 1000;
    o.totalTimeoutMs = 2000;
    return o;
}

TEST(ServicesCurlLoading, TheLibraryLoadsOnTheFirstExchangeAndThenWorks) {
    ASSERT_FALSE(kCurlLoadedAtStart) << "libcurl is linked into the program";
    if (curlLoaded()) GTEST_SKIP() << "an earlier test in this process already loaded libcurl";
    FakeHttpServer server([](const ReceivedRequest& r) { return CannedReply{200, "got " + r.method}; });
    CurlTransport transport(quickOptions());
    EXPECT_FALSE(curlLoaded()) << "making a transport must not load the HTTP client";

    HttpRequest request;
    request.method = "GET";
    request.url = server.url() + "/ping";
    HttpResponse reply = transport.perform(request);
    ASSERT_FALSE(reply.transportError) << *reply.transportError;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "got GET");
    EXPECT_TRUE(curlLoaded());
    // The handles made on the first exchange are reused by the next.
    request.method = "POST";
    EXPECT_EQ(transport.perform(request).body, "got POST");
}

TEST(ServicesCurlLoading, ACancelBeforeTheFirstExchangeEndsItWithoutLoading) {
    CurlTransport transport(quickOptions());
    transport.cancel();
    HttpRequest request;
    request.method = "GET";
    request.url = "http://127.0.0.1:9/never";
    EXPECT_EQ(transport.perform(request).transportError.value_or(""), "cancelled");
}

TEST(ServicesCurlLoading, AMissingLibraryIsReportedWithItsReason) {
    std::string error;
    EXPECT_EQ(CurlLibrary::open("libcorvane-no-such-curl.so.4", error), nullptr);
    EXPECT_NE(error.find("libcorvane-no-such-curl.so.4"), std::string::npos) << error;
}

}  // namespace
}  // namespace corvane
