/*
 * Turns a resource path and kind into one file, through a private lookup that loading, existence
 * checks and listing share. `setContentRoot` comes first, since it supplies the file system, the
 * root in both its given and canonical forms, and the manifest. A lookup then refuses malformed
 * paths, tries the manifest, and last tries the kind's extensions under the root, where the file
 * found must also resolve inside the canonical root. Listing runs its names back through the same
 * lookup, so it agrees with loading on what can be found.
 */
#include "engine/resources/Resources.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/log/Log.hpp"

namespace corvane {
namespace {

constexpr std::string_view kManifestFile = "manifest.json";

// The arrays are static because the returned span only points at them; their order is the order in
// which files are tried.
std::span<const std::string_view> extensionsOf(ResourceKind kind) {
    static constexpr std::array<std::string_view, 4> text{".csv", ".txt", ".json", ".tsv"};
    static constexpr std::array<std::string_view, 3> image{".png", ".svg", ".jpg"};
    static constexpr std::array<std::string_view, 3> audio{".ogg", ".wav", ".mp3"};
    static constexpr std::array<std::string_view, 3> font{".ttf", ".otf", ".ttc"};
    switch (kind) {
        case ResourceKind::Text: return text;
        case ResourceKind::Image: return image;
        case ResourceKind::Audio: return audio;
        case ResourceKind::Font: return font;
    }
    return {};
}

std::string_view kindName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Text: return "text";
        case ResourceKind::Image: return "image";
        case ResourceKind::Audio: return "audio";
        case ResourceKind::Font: return "font";
    }
    return "?";
}

bool allowsExtension(ResourceKind kind, std::string_view extension) {
    // `extension` carries its dot, as std::filesystem gives it, and is compared exactly, so ".PNG"
    // is not an image.
    if (extension.empty()) return kind == ResourceKind::Text;
    auto exts = extensionsOf(kind);
    return std::find(exts.begin(), exts.end(), extension) != exts.end();
}

// The path as it can be shown in a log line: control bytes (NUL among them) escaped.
std::string printable(std::string_view path) {
    std::string out;
    for (char c : path) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // byte below; unsigned, it is kept as it is. A newline, 0x0A, becomes \x0A and cannot
        // split the log line.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Why a path from data may not name a resource, or none when it may.
std::optional<std::string_view> refusalOf(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.find('\0') != std::string_view::npos) return "NUL byte";
    if (path.find('\\') != std::string_view::npos) return "backslash";
    if (path.front() == '/') return "absolute path";
    // `start` may equal the size so that a trailing slash is seen: "a/" gives "a", then an empty
    // segment at 2, which is refused. For "a" the first step moves `start` past the size and ends
    // the loop.
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t slash = std::min(path.find('/', start), path.size());
        std::string_view segment = path.substr(start, slash - start);
        if (segment == "..") return "\"..\" segment";
        if (segment == "." || segment.empty()) return "empty or \".\" segment";
        start = slash + 1;
    }
    return std::nullopt;
}

bool logRefusal(std::string_view path) {
    auto reason = refusalOf(path);
    if (reason) Log::error("resource path refused ({}): \"{}\"", *reason, printable(path));
    return reason.has_value();
}

std::string withoutByteOrderMark(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

}  // namespace

Resources& Resources::instance() {
    static Resources resources;
    return resources;
}

bool Resources::setContentRoot(std::filesystem::path root, std::shared_ptr<const FileSystem> files) {
    files_ = files ? std::move(files) : FileSystem::disk();
    // The old manifest goes before anything can fail, so a failed call leaves no entries of the
    // previous root behind.
    manifest_ = Manifest();
    auto canonical = files_->isDirectory(root) ? files_->canonical(root) : std::nullopt;
    if (!canonical) {
        Log::error("content root is not a folder: \"{}\"", root.string());
        // With an empty `root_`, lookups stop before they use the rest of the state.
        root_.clear();
        canonicalRoot_.clear();
        return false;
    }
    root_ = std::move(root);
    canonicalRoot_ = std::move(*canonical);

    std::filesystem::path manifestFile = root_ / kManifestFile;
    if (!files_->isFile(manifestFile)) return true;
    auto text = files_->read(manifestFile);
    // A manifest that cannot be read or parsed is logged, yet the root stays in use, just without
    // manifest entries.
    if (!text) {
        Log::error("cannot read {}", manifestFile.generic_string());
        return true;
    }
    std::string error;
    if (auto document =
            JsonDocument::parse(withoutByteOrderMark(std::move(*text)), manifestFile.generic_string(), error))
        manifest_ = Manifest::fromDocument(*document, root_);
    else
        Log::error(error);
    return true;
}

bool Resources::insideRoot(const std::filesystem::path& file) const {
    auto canonical = files_->canonical(file);
    if (!canonical) return false;
    // Whole path components are compared, not characters: under the root /srv/content,
    // /srv/content2/a differs at "content2" and is outside. The file is inside when the root's
    // components run out without a difference.
    auto [rootEnd, fileAt] =
        std::mismatch(canonicalRoot_.begin(), canonicalRoot_.end(), canonical->begin(), canonical->end());
    return rootEnd == canonicalRoot_.end();
}

std::optional<std::filesystem::path> Resources::findInManifest(std::string_view path, ResourceKind kind) const {
    const auto* candidates = manifest_.filesFor(path);
    if (!candidates) return std::nullopt;
    // The first listed file that suits the kind and exists wins, so one name may list files of
    // several kinds.
    for (const auto& file : *candidates)
        if (allowsExtension(kind, file.extension().string()) && files_->isFile(file)) return file;
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::find(std::string_view path, ResourceKind kind,
                                                     IfMissing ifMissing) const {
    // This test also guards `files_`, which is null until a root has been set.
    if (root_.empty()) {
        Log::error("no content root set; cannot find \"{}\"", printable(path));
        return std::nullopt;
    }
    if (logRefusal(path)) return std::nullopt;
    // Refusal comes first, so a manifest name with a ".." segment cannot be reached. When no
    // listed file fits, the search goes on under the root.
    if (auto listed = findInManifest(path, kind)) return listed;

    std::vector<std::filesystem::path> candidates;
    // The extension is appended, not swapped in, so "v1.2" gives "v1.2.csv". For the image "a.png"
    // the order is a.png.png, a.png.svg, a.png.jpg, then a.png itself.
    for (std::string_view ext : extensionsOf(kind))
        candidates.push_back(root_ / (std::string(path) + std::string(ext)));
    std::filesystem::path exact = root_ / std::string(path);
    if (allowsExtension(kind, exact.extension().string())) candidates.push_back(exact);

    for (const auto& file : candidates) {
        if (!files_->isFile(file)) continue;
        // The first existing file settles the answer: if it leads out of the root, the search ends
        // without trying later candidates.
        if (!insideRoot(file)) {
            Log::error("resource path refused (leads outside the content root): \"{}\"", printable(path));
            return std::nullopt;
        }
        return file;
    }
    if (ifMissing == IfMissing::Log) {
        std::string tried;
        for (std::string_view ext : extensionsOf(kind)) tried += " " + std::string(ext);
        Log::error("missing {} resource \"{}\" under {} (tried{}{}", kindName(kind), printable(path),
                   root_.generic_string(), tried, kind == ResourceKind::Text ? " and no extension)" : ")");
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::resolve(std::string_view path, ResourceKind kind) const {
    return find(path, kind, IfMissing::Log);
}

bool Resources::exists(std::string_view path, ResourceKind kind) const {
    return find(path, kind, IfMissing::Quiet).has_value();
}

std::optional<std::string> Resources::readFile(std::string_view path, ResourceKind kind) const {
    auto file = find(path, kind, IfMissing::Log);
    if (!file) return std::nullopt;
    // A file that was found may still fail to be read, so this failure has its own message.
    auto bytes = files_->read(*file);
    if (!bytes) Log::error("cannot read {}", file->generic_string());
    return bytes;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
    auto text = readFile(path, ResourceKind::Text);
    if (!text) return std::nullopt;
    return withoutByteOrderMark(std::move(*text));
}

std::optional<std::vector<std::uint8_t>> Resources::loadBytes(std::string_view path, ResourceKind kind) const {
    auto bytes = readFile(path, kind);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::vector<std::string> Resources::list(std::string_view folder, ResourceKind kind) const {
    if (root_.empty() || logRefusal(folder)) return {};
    std::vector<std::string> names;
    for (const std::string& fileName : files_->fileNames(root_ / std::string(folder))) {
        if (fileName.starts_with(".")) continue;
        std::filesystem::path file(fileName);
        std::string ext = file.extension().string();
        if (!allowsExtension(kind, ext)) continue;
        // a.png and a.svg both give "a"; the sort below makes such repeats neighbours, as
        // std::unique needs.
        names.push_back(file.stem().string());
    }
    for (std::string& name : manifest_.namesIn(folder))
        if (findInManifest(std::string(folder) + "/" + name, kind)) names.push_back(std::move(name));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // What cannot be loaded is not listed (a link out of the root, say).
    std::erase_if(names, [&](const std::string& name) {
        return !find(std::string(folder) + "/" + name, kind, IfMissing::Quiet);
    });
    return names;
}

}  // namespace corvane
