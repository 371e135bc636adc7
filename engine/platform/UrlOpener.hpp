// Opening a web address in the user's browser. Only http and https addresses are passed on to the
// platform; anything else (file:, javascript:, custom schemes) is refused and logged, whichever
// implementation is installed.
#pragma once

#include <string_view>

namespace corvane {

// True for "http://host..." or "https://host..." (scheme in any case, non-empty host) without
// spaces or control characters.
bool isWebUrl(std::string_view url);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Passes `url` on when it is a web address; false (after logging why) when it is refused or
    // could not be handed to the platform.
    bool open(std::string_view url);

protected:
    // Hands an address that passed the filter to the platform.
    virtual bool launch(std::string_view url) = 0;
};

}  // namespace corvane
