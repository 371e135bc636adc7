// content/manifest.json: logical resource names whose files are named differently or live outside
// the content root (a font installed by the set-up, say). It is trusted content, so its files are
// not confined to the root. Format, an object of name to file or to files in order of preference
// (relative files are under the content root):
//   { "Fonts/Body": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Fonts/fallback.ttf"],
//     "Textures/Logo": "Textures/logo_v2.png" }
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/JsonDocument.hpp"

namespace corvane {

class Manifest {
public:
    // Entries that are neither a file nor a list of files are logged (file:line:column) and skipped.
    static Manifest fromDocument(const JsonDocument& document, const std::filesystem::path& contentRoot);

    // The files listed for `name`, most preferred first; none when it has no entry.
    const std::vector<std::filesystem::path>* filesFor(std::string_view name) const;
    // The last segments of the names directly inside `folder` ("Fonts" gives "Body" for "Fonts/Body").
    std::vector<std::string> namesIn(std::string_view folder) const;

private:
    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> entries_;
};

}  // namespace corvane
