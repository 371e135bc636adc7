/*
 * Turns the argument list into Options in a single pass, stopping at the first argument it cannot
 * use. Errors come back as text in the result instead of being printed, so the caller decides
 * where they go. Rules that involve several options are checked after the pass, which lets the
 * options come in any order.
 */
#include "app/corvane/Options.hpp"

#include <charconv>

namespace corvane::app {
namespace {

// Reads "450x800" as 450 by 800. `out` is written only on success, so a refused text leaves the
// previous size.
bool parseSize(const std::string& text, glm::ivec2& out) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Each number must fill its whole side of the "x": "450x" has no second number, and in
    // "450x800x2" the second number stops before the end of the text.
    if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size())
        return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    out = {w, h};
    return true;
}

}  // namespace

std::string usage() {
    return "usage: corvane [options]\n"
           "  --headless            run without a window on the fixed clock (needs --script)\n"
           "  --script FILE         play the commands of FILE and exit 0 when every expectation held\n"
           "  --content DIR         the content folder (default: the one the game was built with)\n"
           "  --data-dir DIR        where saved progress and screenshots go (default: the user's data folder)\n"
           "  --lang NAME           start in a language: japanese, english, russian, korea\n"
           "  --window WxH          window size in points (default 450x800)\n"
           "  --fullscreen          start in full screen (F11 toggles)\n"
           "  --debug NAME=VALUE    a developer switch\n"
           "  --update-references   with --script: each `expect state FILE` writes FILE instead of comparing\n"
           "  --help                this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop skips it. The next argument is taken whatever it
        // looks like: "--script --headless" names a script called "--headless". `a` stays bound to
        // the option itself, which the comparisons below rely on.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--update-references") {
            o.updateReferences = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--script" || a == "--content" || a == "--data-dir" || a == "--lang" || a == "--window" ||
                   a == "--debug") {
            if (!value(v)) return {std::nullopt, a + " needs a value"};
            if (a == "--script") o.script = v;
            if (a == "--content") o.content = v;
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--lang") o.lang = v;
            // Debug settings add up in the order given; for the other options with a value, the
            // last one given wins.
            if (a == "--debug") o.debugSettings.push_back(v);
            if (a == "--window" && !parseSize(v, o.window)) return {std::nullopt, "--window expects WxH, got " + v};
        } else {
            return {std::nullopt, "unknown option " + a};
        }
    }
    // A headless run has no player, so without a script it would have nothing to do. Asking for
    // help is exempt, as no game starts then.
    if (o.headless && o.script.empty() && !o.help) return {std::nullopt, "--headless needs --script FILE"};
    return {o, {}};
}

}  // namespace corvane::app
