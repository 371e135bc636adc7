/*
 * Turns a font name and a pixel size into an open face and its metrics, each pair made once and
 * then served from a cache. Both public lookups go through sized(), which on a miss takes the
 * name's file chain from filesFor() and hands it to FontFace::open. Failures are cached too, as an
 * empty chain or a pair of null pointers, so a font that cannot be had is looked for once.
 */
#include "backends/sdl/text/FontLibrary.hpp"

#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane::sdl {
namespace {

constexpr std::string_view kFallbackFolder = "Fonts/Fallback";

// Shares ownership of the face, so whoever holds only the metrics keeps the font open.
class FaceMetrics final : public FontMetrics {
public:
    explicit FaceMetrics(std::shared_ptr<FontFace> face) : face_(std::move(face)) {}
    float advance(char32_t c) const override { return face_->advance(c); }
    float lineHeight() const override { return face_->lineHeight(); }

private:
    std::shared_ptr<FontFace> face_;
};

}  // namespace

FontLibrary::FontLibrary(const Resources& resources) : resources_(resources) {}

const std::vector<std::filesystem::path>* FontLibrary::filesFor(std::string_view name) {
    if (!fallbacks_) {
        fallbacks_.emplace();
        for (const std::string& entry : resources_.list(kFallbackFolder, ResourceKind::Font))
            if (auto file = resources_.resolve(std::string(kFallbackFolder) + "/" + entry, ResourceKind::Font))
                fallbacks_->push_back(*file);
    }
    auto it = files_.find(name);
    if (it == files_.end()) {
        std::vector<std::filesystem::path> files;
        if (auto primary = resources_.resolve(name, ResourceKind::Font)) {
            files.push_back(*primary);
            // The font may itself lie in the fallback folder; it is skipped there so that the
            // chain names it once.
            for (const auto& f : *fallbacks_)
                if (f != *primary) files.push_back(f);
        } else {
            Log::warning("font {} is not available; its texts show nothing", name);
        }
        it = files_.emplace(std::string(name), std::move(files)).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

const FontLibrary::Sized& FontLibrary::sized(std::string_view name, int pixelSize) {
    auto key = std::make_pair(std::string(name), pixelSize);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    Sized made;
    if (const auto* files = pixelSize > 0 ? filesFor(name) : nullptr) {
        made.face = FontFace::open(*files, pixelSize, atlas_);
        if (made.face) {
            made.metrics = std::make_shared<FaceMetrics>(made.face);
        } else {
            Log::warning("font {} cannot be opened; its texts show nothing", name);
            // After a failure at 24 pixels, a request at 32 finds the chain empty and caches null
            // pointers with no second warning.
            files_[std::string(name)].clear();  // no retry at every size
        }
    }
    return faces_.emplace(std::move(key), std::move(made)).first->second;
}

std::shared_ptr<FontFace> FontLibrary::face(std::string_view name, int pixelSize) {
    return sized(name, pixelSize).face;
}

std::shared_ptr<const FontMetrics> FontLibrary::metrics(std::string_view name, int size) {
    return sized(name, size).metrics;
}

}  // namespace corvane::sdl
