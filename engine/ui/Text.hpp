// A UI text: content (with colour tags when rich text is on), font resource name, size, colour,
// alignment, line spacing and wrapping. How much of it shows is set by a reveal effect.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Alignment.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/TextLayout.hpp"

namespace corvane {

class Text : public Graphic, public LayoutSource {
    CORVANE_COMPONENT(Text)
public:
    std::string text;
    std::string font;  // resource name of the font (languages pick it by font kind)
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;

    void reflect(Reflector& r) override;

    // The layout in the element's rectangle, measured with the world's metrics for this font (so
    // renderers install their provider in FontMetricsSource and draw exactly what layout measured).
    // Kept until the text, its settings, its rectangle or the metrics change; the reference holds
    // until then.
    const TextLayout& layout() const;

    // Width on one line per paragraph; height when wrapped at the current width.
    float preferredSize(Axis axis) const override;

    // How many characters show: all of them unless a reveal holds some back.
    int visibleCharacters() const;
    int totalCharacters() const { return layout().characterCount; }
    // The share of the characters shown, 1 (or more) for all; set by the reveal effect.
    float revealFraction() const { return revealFraction_; }
    void setRevealFraction(float fraction) { revealFraction_ = fraction; }

private:
    // One remembered layout: what it was made from, and the result.
    struct CachedLayout {
        std::string text;
        TextLayoutSettings settings;
        std::shared_ptr<const FontMetrics> metrics;
        TextLayout layout;
        bool valid = false;
    };
    const TextLayout& laidOut(CachedLayout& cache, const TextLayoutSettings& settings) const;

    float revealFraction_ = 1;
    // The drawn layout, and the two measurements the layout pass asks for every frame.
    mutable CachedLayout drawn_, unwrapped_, wrapped_;
};

}  // namespace corvane
