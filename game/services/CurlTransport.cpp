/*
 * Runs one HTTP exchange at a time on a single libcurl handle that lives as long as the transport.
 * Each perform resets the handle, sets its options afresh, blocks until the exchange ends, and
 * returns either a status with a body or a transportError. The handle is used without a lock, so
 * calls must not overlap.
 */
#include "game/services/CurlTransport.hpp"

#include <curl/curl.h>

#include <mutex>

namespace corvane {
namespace {

// libcurl delivers the body in pieces, and returning any other count than the bytes offered would
// make it abort the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlTransport::CurlTransport(CurlTransportOptions options) : options_(std::move(options)) {
    initialiseCurlOnce();
    handle_ = curl_easy_init();
}

CurlTransport::~CurlTransport() {
    if (handle_) curl_easy_cleanup(static_cast<CURL*>(handle_));
}

HttpResponse CurlTransport::perform(const HttpRequest& request) {
    HttpResponse response;
    CURL* curl = static_cast<CURL*>(handle_);
    if (!curl) {
        response.transportError = "the HTTP client could not be created";
        return response;
    }
    // Drops the previous request's options, among them pointers to its locals, but keeps open
    // connections for reuse.
    curl_easy_reset(curl);

    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const std::string& h : request.headers) headers = curl_slist_append(headers, h.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without SIGALRM: we are not the main thread
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (request.method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        // This changes only the method word; the body is sent because of POSTFIELDS, which libcurl
        // does not copy, so request must stay alive until the exchange ends.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    // An HTTP error such as 404 still gives CURLE_OK and is returned as a status; a partly
    // received body is discarded on failure.
    if (code != CURLE_OK) {
        response.transportError = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
        response.body.clear();
        return response;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace corvane
