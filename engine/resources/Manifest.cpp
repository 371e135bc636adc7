#include "engine/resources/Manifest.hpp"

#include "engine/log/Log.hpp"

namespace corvane {

Manifest Manifest::fromDocument(const JsonDocument& document, const std::filesystem::path& contentRoot) {
    Manifest manifest;
    const auto& root = document.root();
    if (!root.is_object()) {
        Log::error(document.where(root) + ": expected an object of resource names to files");
        return manifest;
    }
    for (const auto& [name, value] : root.items()) {
        std::vector<std::filesystem::path> files;
        auto add = [&](const JsonDocument::Json& file) {
            if (!file.is_string() || file.get_ref<const std::string&>().empty()) return false;
            std::filesystem::path p(file.get<std::string>());
            files.push_back(p.is_absolute() ? p : contentRoot / p);
            return true;
        };
        bool ok = value.is_array() ? !value.empty() : add(value);
        if (value.is_array())
            for (const auto& file : value) ok = add(file) && ok;
        if (!ok) {
            Log::error(document.where(value) + ": manifest entry \"" + name +
                       "\": expected a file name or a list of file names");
            continue;
        }
        manifest.entries_[name] = std::move(files);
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
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it) {
        std::string_view rest = std::string_view(it->first).substr(prefix.size());
        if (!rest.empty() && rest.find('/') == std::string_view::npos) names.emplace_back(rest);
    }
    return names;
}

}  // namespace corvane
