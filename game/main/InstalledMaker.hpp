// A slot through which a folder built on the main scene installs how to make its side of a seam
// (the event host, the drawing side); the main scene controller makes one when its scene starts.
#pragma once

#include <functional>
#include <memory>

namespace corvane {

class MainController;

template <class Side>
class InstalledMaker {
public:
    using Maker = std::function<std::unique_ptr<Side>(MainController&)>;

    static void set(Maker maker) { slot() = std::move(maker); }
    static bool installed() { return static_cast<bool>(slot()); }
    // None when nothing is installed.
    static std::unique_ptr<Side> make(MainController& mc) { return slot() ? slot()(mc) : nullptr; }

private:
    static Maker& slot() {
        static Maker maker;
        return maker;
    }
};

}  // namespace corvane
