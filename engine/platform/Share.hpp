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

// What a share left behind where there is no share sheet to show it: the files it wrote and whether
// the text went to the clipboard. Empty where the platform's own sheet took the share.
struct ShareReceipt {
    std::optional<std::filesystem::path> savedImage;
    std::optional<std::filesystem::path> savedText;
    bool textCopied = false;
};

class Share {
public:
    virtual ~Share() = default;
    virtual ShareReceipt share(const ShareRequest& request) = 0;
};

}  // namespace corvane
