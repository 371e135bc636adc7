// Where the REST backend lives and how the game identifies itself to it.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/HttpTransport.hpp"

namespace corvane {

struct RestEndpoint {
    std::string serverUrl;      // the mount point, e.g. "https://backend.example/parse"
    std::string applicationId;  // secret-ish: never logged
    std::string restKey;        // secret: never logged
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::string caFile;  // trust anchors in PEM instead of the system's; empty: the system's

    // Why the endpoint cannot be used (no address, no id, keys over plain http to another
    // machine, ...); none when it can.
    std::optional<std::string> problem() const;
};

// The transport settings that carry this endpoint's requests.
HttpTransportOptions transportOptions(const RestEndpoint& endpoint);

}  // namespace corvane
