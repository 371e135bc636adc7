/*
 * Decides whether a REST endpoint can be used and turns its settings into transport options.
 * problem() runs its tests in a fixed order and returns the text of the first that fails. Two of
 * them work on the host that hostOf() cuts from the address, which isLoopback() then judges for
 * plain http.
 */
#include "game/services/RestEndpoint.hpp"

#include <string_view>

namespace corvane {
namespace {

// The host part of "scheme://host[:port]/path", without brackets for IPv6.
std::string_view hostOf(std::string_view url) {
    auto start = url.find("://");
    if (start == std::string_view::npos) return {};
    url.remove_prefix(start + 3);
    url = url.substr(0, url.find_first_of("/?#"));
    if (auto at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    if (url.starts_with('[')) return url.substr(1, url.find(']') - 1);
    return url.substr(0, url.find(':'));
}

// "localhost", "::1" or a dotted IPv4 address in 127.0.0.0/8.
bool isLoopback(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

}  // namespace

std::optional<std::string> RestEndpoint::problem() const {
    if (serverUrl.empty()) return "no server address is set";
    bool https = serverUrl.starts_with("https://");
    bool http = serverUrl.starts_with("http://");
    if (!https && !http) return "the server address must start with https://";
    if (hostOf(serverUrl).empty()) return "the server address names no host";
    // Keys travel in headers: in clear only to this machine.
    if (http && !isLoopback(hostOf(serverUrl))) return "plain http is allowed only to this machine; use https://";
    if (applicationId.empty()) return "no application id is set";
    if (restKey.empty()) return "no REST key is set";
    if (connectTimeoutMs <= 0 || totalTimeoutMs <= 0) return "timeouts must be positive";
    return std::nullopt;
}

HttpTransportOptions transportOptions(const RestEndpoint& endpoint) {
    HttpTransportOptions options;
    options.connectTimeoutMs = endpoint.connectTimeoutMs;
    options.totalTimeoutMs = endpoint.totalTimeoutMs;
    options.caFile = endpoint.caFile;
    return options;
}

}  // namespace corvane
