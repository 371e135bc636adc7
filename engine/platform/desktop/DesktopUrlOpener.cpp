#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>
#include <cstring>

#include "engine/log/Log.hpp"
#include "engine/platform/desktop/DesktopServices.hpp"

extern char** environ;

namespace corvane {

DesktopUrlOpener::~DesktopUrlOpener() { reapFinished(); }

bool DesktopUrlOpener::launch(std::string_view url) {
    reapFinished();
    std::string address(url);
    // An argument vector, never a command line: the address reaches the program as one argument
    // whatever characters it holds.
    char* argv[] = {program_.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::error("open URL: cannot start {}: {}", program_, std::strerror(rc));
        return false;
    }
    running_.push_back(pid);
    Log::info("open URL: {}", address);
    return true;
}

void DesktopUrlOpener::reapFinished() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace corvane
