// The system clipboard, for texts the player takes elsewhere (the share text on the desktop). The
// window's backend installs the writer; without one (headless runs, tests) the text is only kept,
// so that what would have been copied can be checked.
#pragma once

#include <functional>
#include <string>

namespace corvane {

class Clipboard {
public:
    // Puts `text` on the system clipboard; false when it could not.
    using Writer = std::function<bool(const std::string& text)>;

    void setWriter(Writer writer) { writer_ = std::move(writer); }

    // True when the text reached the system clipboard.
    bool copy(const std::string& text) {
        lastCopied_ = text;
        return writer_ && writer_(text);
    }
    const std::string& lastCopied() const { return lastCopied_; }

private:
    Writer writer_;
    std::string lastCopied_;
};

}  // namespace corvane
