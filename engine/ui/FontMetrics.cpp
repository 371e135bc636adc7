/*
 * Looks up metrics by font and size, asking the provider only on the first request.
 */
#include "engine/ui/FontMetrics.hpp"

namespace corvane {

std::shared_ptr<const FontMetrics> FontMetricsSource::metrics(std::string_view font, int size) {
    auto key = std::make_pair(std::string(font), size);
    auto it = known_.find(key);
    if (it != known_.end()) return it->second;
    std::shared_ptr<const FontMetrics> m = provider_ ? provider_(font, size) : nullptr;
    if (!m) m = std::make_shared<FixedAdvanceFontMetrics>(FixedAdvanceFontMetrics::forSize(size));
    known_.emplace(std::move(key), m);
    return m;
}

}  // namespace corvane
