// How wide characters are and how tall lines are, for one font at one size: what text layout
// measures with. Backends provide metrics from their font rasteriser; the fixed-advance metrics
// stand in where no font is loaded (headless runs, tests), so layout stays deterministic there.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/World.hpp"

namespace corvane {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Horizontal advance of one code point, in the text's units.
    virtual float advance(char32_t codePoint) const = 0;
    // Distance between the tops of two lines at line spacing 1.
    virtual float lineHeight() const = 0;
};

class FixedAdvanceFontMetrics final : public FontMetrics {
public:
    FixedAdvanceFontMetrics(float advance, float lineHeight) : advance_(advance), lineHeight_(lineHeight) {}
    // The stand-in for a font at `size`: half a size per character, lines 1.2 sizes apart.
    static FixedAdvanceFontMetrics forSize(int size) { return {size * 0.5f, size * 1.2f}; }

    float advance(char32_t) const override { return advance_; }
    float lineHeight() const override { return lineHeight_; }

private:
    float advance_;
    float lineHeight_;
};

// Where the world's texts get their metrics from, by font resource name and size. Backends install
// a provider; until then every font measures as the fixed-advance stand-in. Metrics are kept per
// font and size until the provider changes, so texts can tell when theirs are the same.
class FontMetricsSource : public Subsystem {
public:
    using Provider = std::function<std::shared_ptr<const FontMetrics>(std::string_view font, int size)>;

    explicit FontMetricsSource(World&) {}

    void setProvider(Provider provider) {
        provider_ = std::move(provider);
        known_.clear();
    }
    std::shared_ptr<const FontMetrics> metrics(std::string_view font, int size);

private:
    Provider provider_;
    std::map<std::pair<std::string, int>, std::shared_ptr<const FontMetrics>, std::less<>> known_;
};

}  // namespace corvane
