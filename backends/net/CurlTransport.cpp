/*
 * Runs one HTTP request at a time on the calling thread, while another thread may cancel it.
 * `perform` makes the handles if needed, sets every option afresh, then drives the exchange until
 * it finishes, fails or is cancelled. The body collects in the response through `appendBody`,
 * which enforces the size cap. Failures come back as text in `transportError`; an HTTP error
 * status is an ordinary response.
 */
#include "backends/net/CurlTransport.hpp"

#include "backends/net/CurlLibrary.hpp"

namespace corvane {
namespace {

struct BodySink {
    std::string* body;
    std::size_t limit;
    bool overflowed = false;
};

// Called once per piece received. With a cap of 100 and 90 bytes held, a piece of 10 is taken and
// one of 11 refused; returning less than `n` is how libcurl is told to stop.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<BodySink*>(target);
    size_t n = size * count;
    if (sink->body->size() + n > sink->limit) {
        sink->overflowed = true;
        return 0;  // libcurl ends the exchange with a write error
    }
    sink->body->append(data, n);
    return n;
}

}  // namespace

CurlTransport::CurlTransport(HttpTransportOptions options) : options_(std::move(options)) {}

// A handle exists only if `lib_` was set, so `lib_` needs no check. The easy handle goes first,
// already out of the multi handle because `perform` removes it before returning. No `perform` or
// `cancel` may still be running.
CurlTransport::~CurlTransport() {
    if (easy_) lib_->easyCleanup(static_cast<CURL*>(easy_));
    if (void* multi = multi_.load()) lib_->multiCleanup(static_cast<CURLM*>(multi));
}

void CurlTransport::cancel() {
    // The flag is not lowered again, so a cancelled transport refuses later requests as well.
    cancelled_ = true;
    // Seen after the flag, so either the exchange sees the flag or this wakes its wait.
    if (void* multi = multi_.load()) lib_->multiWakeup(static_cast<CURLM*>(multi));
}

bool CurlTransport::openHandles(std::string& error) {
    // The multi handle is made last, so its presence means everything is ready. After a failure,
    // the parts already made are kept for the next attempt.
    if (multi_.load()) return true;
    if (!lib_) lib_ = CurlLibrary::shared(error);
    if (!lib_) return false;
    if (!easy_) easy_ = lib_->easyInit();
    if (!easy_) {
        error = "the HTTP client could not be created";
        return false;
    }
    // `cancel` uses `lib_` on another thread once it sees this pointer, so `lib_` must be set
    // before this store.
    multi_ = lib_->multiInit();
    if (!multi_.load()) {
        error = "the HTTP client could not be created";
        return false;
    }
    return true;
}

HttpResponse CurlTransport::perform(const HttpRequest& request) {
    HttpResponse response;
    if (cancelled_) {
        response.transportError = "cancelled";
        return response;
    }
    std::string openError;
    if (!openHandles(openError)) {
        response.transportError = openError;
        return response;
    }
    const CurlLibrary& lib = *lib_;
    CURL* curl = static_cast<CURL*>(easy_);
    CURLM* multi = static_cast<CURLM*>(multi_.load());
    // Drops the last request's options, among them pointers to locals of that call, while open
    // connections stay for reuse.
    lib.easyReset(curl);

    // Starts empty, so a first character of zero later means libcurl wrote no detail.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const std::string& h : request.headers) headers = lib.slistAppend(headers, h.c_str());
    BodySink sink{&response.body, options_.maxBodyBytes};

    lib.easySetopt(curl, CURLOPT_URL, request.url.c_str());
    lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A 3xx reply therefore reaches the caller as it is.
    lib.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // With no file given, libcurl's default certificate store applies.
    if (!options_.caFile.empty()) lib.easySetopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
    lib.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    lib.easySetopt(curl, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    lib.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without SIGALRM: we are not the main thread
    lib.easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
    lib.easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    lib.easySetopt(curl, CURLOPT_WRITEDATA, &sink);
    // A declared length over the cap fails before any of the body is read.
    lib.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    if (request.method == "GET") {
        lib.easySetopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        // Replaces just the method word of the POST that the next option sets up, so every method
        // but GET sends a body, even if empty.
        lib.easySetopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // libcurl keeps this pointer without copying, so `request` must live until the exchange
        // ends. The explicit size lets the body contain zero bytes.
        lib.easySetopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        lib.easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    lib.multiAddHandle(multi, curl);
    CURLcode code = CURLE_OK;
    bool done = false;
    while (!done && !cancelled_) {
        int running = 0;
        if (lib.multiPerform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        // Transfer results arrive only as messages; `multiPerform` succeeding says nothing about
        // the request itself.
        while (CURLMsg* message = lib.multiInfoRead(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                code = message->data.result;
                done = true;
            }
        }
        // Sleeps until there is traffic, a wake-up or one second has passed. A wake-up sent just
        // before the call is not lost: it ends this wait at once.
        if (!done) lib.multiPoll(multi, nullptr, 0, 1000, nullptr);
    }
    // The handle still refers to the header list, so it leaves the multi handle before the list is
    // freed. Removal also lets the next request add it again.
    lib.multiRemoveHandle(multi, curl);
    lib.slistFreeAll(headers);

    // Tests `done` and not the flag, so a cancel that comes after completion does not discard the
    // reply.
    if (!done) {
        response.body.clear();
        response.transportError = cancelled_ ? "cancelled" : "the HTTP client failed";
        return response;
    }
    if (code != CURLE_OK) {
        // A declared length over the cap gives the libcurl code; a body that outgrows it on the
        // way sets the sink's flag, where libcurl would report only a write error.
        bool tooLarge = sink.overflowed || code == CURLE_FILESIZE_EXCEEDED;
        response.transportError = tooLarge
                                      ? "the reply is larger than " + std::to_string(options_.maxBodyBytes) + " bytes"
                                  : errorText[0] ? std::string(errorText)
                                                 : std::string(lib.easyStrerror(code));
        // A partial body is not handed out, and its memory is released.
        response.body.clear();
        response.body.shrink_to_fit();
        return response;
    }
    lib.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace corvane
