/*
 * Turns a JSON object into a sorted map from resource name to candidate files, then answers exact
 * lookups and folder listings from that map without going back to the document.
 */
#include "engine/resources/Manifest.hpp"

#include "engine/log/Log.hpp"

namespace corvane {

Manifest Manifest::fromDocument(const JsonDocument& document, const std::filesystem::path& contentRoot) {
    Manifest manifest;
    const JsonValue& root = document.root();
    if (!root.isObject()) {
        Log::error("{}: expected an object of resource names to files", document.where(root));
        return manifest;
    }
    for (const JsonValue& entry : root.items()) {
        std::vector<std::filesystem::path> files;
        auto add = [&](const JsonValue& file) {
            if (!file.isString() || file.asString().empty()) return false;
            std::filesystem::path p(file.asString());
            files.push_back(p.is_absolute() ? p : contentRoot / p);
            return true;
        };
        bool ok = entry.isArray() ? entry.size() > 0 : add(entry);
        // Each file goes through `add` before `ok` is combined, and one bad file drops the whole
        // entry; an empty list has already failed above.
        if (entry.isArray())
            for (const JsonValue& file : entry.items()) ok = add(file) && ok;
        if (!ok) {
            Log::error("{}: manifest entry \"{}\": expected a file name or a list of file names", document.where(entry),
                       entry.key());
            continue;
        }
        // A repeated name keeps its last well-formed list. Whether the files exist is not checked
        // here.
        manifest.entries_[std::string(entry.key())] = std::move(files);
    }
    return manifest;
}

const std::vector<std::filesystem::path>* Manifest::filesFor(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> Manifest::namesIn(std::string_view folder) const {
    std::vector<std::string> names;
    std::string prefix = std::string(folder) + "/";
    // The map is sorted, so names that share the prefix sit together; its slash keeps "FontsOld/A"
    // out of "Fonts".
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it) {
        std::string_view rest = std::string_view(it->first).substr(prefix.size());
        // "Fonts/Latin/Body" leaves "Latin/Body", which belongs to a deeper folder and is skipped.
        if (!rest.empty() && rest.find('/') == std::string_view::npos) names.emplace_back(rest);
    }
    return names;
}

}  // namespace corvane
