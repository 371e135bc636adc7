/*
 * Derives a clip's name from its resource path.
 */
#include "engine/audio/AudioClip.hpp"

namespace corvane {

std::string AudioClip::nameFromPath(std::string_view path) {
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // The match is case-sensitive, and a name that is nothing but ".ogg" is kept whole.
    for (std::string_view extension : {".ogg", ".wav", ".mp3"})
        if (path.size() > extension.size() && path.ends_with(extension)) path.remove_suffix(extension.size());
    return std::string(path);
}

}  // namespace corvane
