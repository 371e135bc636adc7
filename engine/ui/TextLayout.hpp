// Lays a UI text out in its box: colour runs from the rich-text tags, lines broken at line feeds
// and, when wrapping, at spaces or between Chinese and Japanese characters (never next to a
// no-break space U+00A0, never before closing punctuation nor after an opening bracket); Korean
// breaks at its spaces. A word longer than the line is broken where it overflows, but not before
// punctuation. Then lines are aligned and spaced. Renderers
// draw the runs; a reveal shows the characters whose index is below its visible count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.hpp"
#include "engine/ui/Alignment.hpp"
#include "engine/ui/FontMetrics.hpp"
#include "engine/ui/Rect.hpp"

namespace corvane {

struct TextLayoutSettings {
    Rect box;  // in the element's frame, y up
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1;  // multiplies the font's line height between line tops
    bool wrap = true;
    bool richText = true;
    Color color = Color::white();  // for text outside colour tags

    bool operator==(const TextLayoutSettings&) const = default;
};

// Characters of one colour on one line.
struct TextRun {
    std::string text;  // UTF-8
    Color color;
    glm::vec2 origin;  // left end of the run at the top of its line, in the box's frame
    float width = 0;
    int firstCharacter = 0;  // index among the revealable characters (tags and line feeds excluded)
    int characterCount = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;  // trailing spaces not counted
    float top = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    glm::vec2 contentSize{0, 0};  // widest line, height from the first line's top to the last's bottom
    int characterCount = 0;
};

TextLayout layoutText(std::string_view text, const FontMetrics& metrics, const TextLayoutSettings& settings);

// Ideographs, kana, hangul and full-width forms. A wrapped line may break between two of them
// without a space, except between Korean syllables, which break at spaces.
bool isCjkCodePoint(char32_t c);

}  // namespace corvane
