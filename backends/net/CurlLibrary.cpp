/*
 * Binds libcurl's functions through `dlopen` and `dlsym` into a table of pointers that callers go
 * through. `open` fills a table completely or fails; `shared` does this once per process, runs the
 * global initialisation and then hands out the same table. A failure is remembered with its text
 * and not tried again.
 */
#include "backends/net/CurlLibrary.hpp"

#include <dlfcn.h>

#include <mutex>

namespace corvane {
namespace {

// `Fn` comes from the table member, whose type is taken from libcurl's own declaration, so the
// cast cannot drift from the header.
template <typename Fn>
bool resolve(void* handle, const char* name, Fn& target, std::string& error) {
    target = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!target) error = std::string("libcurl has no ") + name;
    return target != nullptr;
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::open(const char* soname, std::string& error) {
    // RTLD_NOW makes an unresolved symbol fail here instead of at a later call; RTLD_LOCAL keeps
    // libcurl's symbols out of the lookups of libraries loaded afterwards.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Reading `dlerror` clears it, so it is read once and kept.
        const char* why = dlerror();
        error = why ? why : std::string("cannot open ") + soname;
        return nullptr;
    }
    auto lib = std::make_unique<CurlLibrary>();
    // Stops at the first missing function, so `error` names that one.
    bool ok = resolve(handle, "curl_global_init", lib->globalInit, error) &&
              resolve(handle, "curl_easy_init", lib->easyInit, error) &&
              resolve(handle, "curl_easy_cleanup", lib->easyCleanup, error) &&
              resolve(handle, "curl_easy_reset", lib->easyReset, error) &&
              resolve(handle, "curl_easy_setopt", lib->easySetopt, error) &&
              resolve(handle, "curl_easy_getinfo", lib->easyGetinfo, error) &&
              resolve(handle, "curl_easy_strerror", lib->easyStrerror, error) &&
              resolve(handle, "curl_multi_init", lib->multiInit, error) &&
              resolve(handle, "curl_multi_cleanup", lib->multiCleanup, error) &&
              resolve(handle, "curl_multi_add_handle", lib->multiAddHandle, error) &&
              resolve(handle, "curl_multi_remove_handle", lib->multiRemoveHandle, error) &&
              resolve(handle, "curl_multi_perform", lib->multiPerform, error) &&
              resolve(handle, "curl_multi_poll", lib->multiPoll, error) &&
              resolve(handle, "curl_multi_wakeup", lib->multiWakeup, error) &&
              resolve(handle, "curl_multi_info_read", lib->multiInfoRead, error) &&
              resolve(handle, "curl_slist_append", lib->slistAppend, error) &&
              resolve(handle, "curl_slist_free_all", lib->slistFreeAll, error);
    if (!ok) {
        dlclose(handle);
        return nullptr;
    }
    return lib;
}

const CurlLibrary* CurlLibrary::shared(std::string& error) {
    static std::once_flag once;
    static std::unique_ptr<CurlLibrary> lib;
    static std::string loadError;
    // Threads that arrive during the first call wait for it to finish, so they read a settled
    // `lib` and `loadError`.
    std::call_once(once, [] {
        lib = open("libcurl.so.4", loadError);
        if (lib && lib->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            lib.reset();
            loadError = "libcurl could not be initialised";
        }
    });
    // On success the caller's `error` is left untouched.
    if (!lib) error = loadError;
    return lib.get();
}

}  // namespace corvane
