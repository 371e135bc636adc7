// The platform's share sheet: a text, a link argument and an optional image file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane {

struct ShareRequest {
    std::string text;
    std::string link;
    std::optional<std::filesystem::path> image;  // usually a screen capture
};

class Share {
public:
    virtual ~Share() = default;
    virtual void share(const ShareRequest& request) = 0;
};

}  // namespace corvane
