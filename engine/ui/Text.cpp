/*
 * Lays out and measures a text on demand, remembering the results. Drawing and the two preferred
 * sizes each build their own settings and go through laidOut with their own cache, so alternating
 * between them does not discard each other's layout. The character count used for the reveal comes
 * from the drawn layout.
 */
#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichText.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(Text);

void Text::reflect(Reflector& r) {
    reflectGraphic(r);
    r.field("text", text);
    r.field("font", font);
    r.field("fontSize", fontSize);
    r.field("alignment", alignment, alignmentNames());
    r.field("lineSpacing", lineSpacing);
    r.field("wrap", wrap);
    r.field("richText", richText);
}

const TextLayout& Text::laidOut(CachedLayout& cache, const TextLayoutSettings& settings) const {
    std::shared_ptr<const FontMetrics> metrics = world().subsystem<FontMetricsSource>().metrics(font, fontSize);
    // Rebuilding overwrites the cached layout in place, so a reference returned earlier then shows
    // the new contents.
    if (!cache.valid || cache.metrics != metrics || cache.settings != settings || cache.text != text) {
        cache.layout = layoutText(text, *metrics, settings);
        cache.text = text;
        cache.settings = settings;
        cache.metrics = std::move(metrics);
        cache.valid = true;
    }
    return cache.layout;
}

const TextLayout& Text::layout() const {
    TextLayoutSettings s;
    s.box = uiFrameOf(gameObject()).rect;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    s.richText = richText;
    s.color = color_;
    return laidOut(drawn_, s);
}

float Text::preferredSize(Axis axis) const {
    // Only the size matters here, so the box is reduced to what changes it: the width when wrapping.
    TextLayoutSettings s;
    // Colour and alignment keep their defaults, so changing them does not force a new measurement.
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    // Width is measured unwrapped, so it does not depend on the width the element has now.
    s.wrap = wrap && axis == Axis::Y;
    if (s.wrap) s.box.size.x = uiFrameOf(gameObject()).rect.size.x;
    return laidOut(s.wrap ? wrapped_ : unwrapped_, s).contentSize[static_cast<int>(axis)];
}

int Text::visibleCharacters() const {
    // May lay the text out first. A fraction of 0.25 over 10 characters gives 2.5, which shows 2.
    int total = totalCharacters();
    if (revealFraction_ >= 1) return total;
    if (revealFraction_ <= 0) return 0;
    // The slack keeps a fraction like 0.5 of 40 from landing on 19.999 and showing 19.
    return static_cast<int>(std::floor(revealFraction_ * static_cast<float>(total) + 1e-4f));
}

}  // namespace corvane
