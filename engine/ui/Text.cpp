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

TextLayout Text::layout(const FontMetrics& metrics) const {
    TextLayoutSettings s;
    s.box = uiFrameOf(gameObject()).rect;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    s.richText = richText;
    s.color = color_;
    return layoutText(text, metrics, s);
}

TextLayout Text::layout() const { return layout(*world().subsystem<FontMetricsSource>().metrics(font, fontSize)); }

float Text::preferredSize(Axis axis) const {
    auto metrics = world().subsystem<FontMetricsSource>().metrics(font, fontSize);
    TextLayoutSettings s;
    s.box = uiFrameOf(gameObject()).rect;
    s.lineSpacing = lineSpacing;
    s.wrap = wrap && axis == Axis::Y;
    s.richText = richText;
    return layoutText(text, *metrics, s).contentSize[static_cast<int>(axis)];
}

int Text::visibleCharacters() const {
    int total = totalCharacters();
    if (revealFraction_ >= 1) return total;
    if (revealFraction_ <= 0) return 0;
    // The slack keeps a fraction like 0.5 of 40 from landing on 19.999 and showing 19.
    return static_cast<int>(std::floor(revealFraction_ * static_cast<float>(total) + 1e-4f));
}

}  // namespace corvane
