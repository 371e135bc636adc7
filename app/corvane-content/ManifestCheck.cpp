// The manifest check; see ManifestCheck.hpp.
#include "app/corvane-content/ManifestCheck.hpp"

#include <algorithm>

#include "app/corvane-content/Lint.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/JsonDocument.hpp"
#include "engine/resources/Manifest.hpp"

namespace corvane::content {

namespace fs = std::filesystem;

// Checks manifest.json in stages that each need the one before: the text is read, parsed as JSON
// and turned into a Manifest, whose entries are then held against the files on disk. A pack
// without a manifest passes with nothing reported.
void checkManifest(const fs::path& contentDir, std::vector<std::string>& errors) {
    const fs::path file = contentDir / "manifest.json";
    if (!fs::exists(file)) return;
    std::optional<std::string> text = readContentFile(file);
    if (!text) {
        errors.push_back(file.generic_string() + ":1:1: cannot be read");
        return;
    }
    std::string error;
    const std::optional<JsonDocument> doc = JsonDocument::parse(std::move(*text), file.generic_string(), error);
    if (!doc) {
        errors.push_back(error);
        return;
    }
    Manifest manifest;
    {
        // The capture has to be alive while fromDocument runs, since the reader's complaints are
        // taken from the log; the block ends it before the file checks.
        LogCapture log;
        manifest = Manifest::fromDocument(*doc, contentDir);
        for (const LogCapture::Line& line : log.lines())
            if (line.level >= LogLevel::Error) errors.push_back(line.text);
    }
    for (const JsonValue& entry : doc->root().items()) {
        const std::vector<fs::path>* files = manifest.filesFor(entry.key());
        if (!files) continue;
        // One existing file is enough for an entry. none_of is true for an empty range, so an
        // empty list is reported too.
        if (std::none_of(files->begin(), files->end(), [](const fs::path& f) { return fs::is_regular_file(f); }))
            errors.push_back(doc->where(entry) + ": none of the files of " + std::string(entry.key()) + " is there");
    }
}

}  // namespace corvane::content
