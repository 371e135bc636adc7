// libcurl opened at run time, on the first exchange, so that the HTTP client and its TLS and
// protocol libraries cost nothing at start-up and nothing at all for a player who never goes
// online. Every entry point is resolved before the library counts as loaded.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace corvane {

struct CurlLibrary {
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_reset) easyReset = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;

    // Opens the shared object `soname` and resolves every entry point, or says why not in `error`.
    // The library stays loaded for the life of the process.
    static std::unique_ptr<CurlLibrary> open(const char* soname, std::string& error);

    // The process's libcurl, opened and globally initialised once, from whichever thread asks
    // first; null (with the reason in `error`) when it cannot be loaded.
    static const CurlLibrary* shared(std::string& error);
};

}  // namespace corvane
