#include "engine/ui/FontMetrics.hpp"

namespace corvane {

std::shared_ptr<const FontMetrics> FontMetricsSource::metrics(std::string_view font, int size) const {
    if (provider_)
        if (auto m = provider_(font, size)) return m;
    return std::make_shared<FixedAdvanceFontMetrics>(FixedAdvanceFontMetrics::forSize(size));
}

}  // namespace corvane
