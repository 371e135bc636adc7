// A UI text: content (with colour tags when rich text is on), font resource name, size, colour,
// alignment, line spacing and wrapping. How much of it shows is set by a reveal effect.
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Alignment.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/RichText.hpp"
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

    // The layout in the element's rectangle, with the given metrics or the world's for this font.
    TextLayout layout(const FontMetrics& metrics) const;
    TextLayout layout() const;

    // Width on one line per paragraph; height when wrapped at the current width.
    float preferredSize(Axis axis) const override;

    // How many characters show: all of them unless a reveal holds some back.
    int visibleCharacters() const;
    int totalCharacters() const { return visibleCharacterCount(text, richText); }
    // The share of the characters shown, 1 (or more) for all; set by the reveal effect.
    float revealFraction() const { return revealFraction_; }
    void setRevealFraction(float fraction) { revealFraction_ = fraction; }

private:
    float revealFraction_ = 1;
};

}  // namespace corvane
