#include "engine/ui/TextLayout.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include <utf8.h>

#include "engine/ui/RichText.hpp"

namespace corvane {
namespace {

constexpr char32_t kSpace = U' ';
constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr float kFitSlack = 1e-3f;  // so a line that fits exactly is not broken by rounding

struct Glyph {
    char32_t codePoint;
    int color;  // index into the colour table
    int index;  // revealable character index
    float advance;
};

struct LineRange {
    size_t begin, end;  // into the paragraph's glyphs, trailing spaces excluded
};

bool touchesNoBreakSpace(const std::vector<Glyph>& g, size_t at) {
    return g[at - 1].codePoint == kNoBreakSpace || g[at].codePoint == kNoBreakSpace;
}

// Closing punctuation of every script, the prolonged sound mark and small kana never begin a
// line; opening brackets never end one.
bool neverStartsALine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！ー…‥）」』】〕〉》〙〗”’ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ｡､｣）］｝"
        U",.;:!?)]}%»";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool neverEndsALine(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《〘〖“‘｢（［｛([{«";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Korean spaces its words as English does, so a line breaks between its syllables only where a
// word is too long for the line.
bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool breaksBesideAnyCharacter(char32_t c) { return isCjkCodePoint(c) && !isHangul(c); }

// A line may end before glyph `at` (at > 0) and the next start there.
bool canBreakBefore(const std::vector<Glyph>& g, size_t at) {
    if (touchesNoBreakSpace(g, at)) return false;
    if (neverStartsALine(g[at].codePoint) || neverEndsALine(g[at - 1].codePoint)) return false;
    if (g[at - 1].codePoint == kSpace) return true;
    return breaksBesideAnyCharacter(g[at - 1].codePoint) || breaksBesideAnyCharacter(g[at].codePoint);
}

size_t trimTrailingSpaces(const std::vector<Glyph>& g, size_t begin, size_t end) {
    while (end > begin && g[end - 1].codePoint == kSpace) --end;
    return end;
}

// Greedy line filling of one paragraph.
std::vector<LineRange> breakParagraph(const std::vector<Glyph>& g, bool wrap, float maxWidth) {
    std::vector<LineRange> lines;
    size_t start = 0;
    do {
        float width = 0;
        size_t next = g.size();
        size_t end = g.size();
        size_t opportunity = start;  // start means none yet
        for (size_t j = start; j < g.size(); ++j) {
            bool space = g[j].codePoint == kSpace;
            if (!space && j > start && canBreakBefore(g, j)) opportunity = j;
            // Spaces hang past the edge; only a visible character overflows.
            if (wrap && !space && j > start && width + g[j].advance > maxWidth + kFitSlack) {
                size_t cut = opportunity;
                if (cut == start) {
                    // No place to break: split the word where it overflows, but never at a no-break
                    // space nor before punctuation.
                    cut = j;
                    while (cut > start && (touchesNoBreakSpace(g, cut) || neverStartsALine(g[cut].codePoint))) --cut;
                }
                if (cut > start) {
                    end = cut;
                    next = cut;
                    break;
                }
            }
            width += g[j].advance;
        }
        lines.push_back({start, trimTrailingSpaces(g, start, end)});
        start = next;
    } while (start < g.size());
    return lines;
}

}  // namespace

bool isCjkCodePoint(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)        // hangul jamo
           || (c >= 0x2E80 && c <= 0x303F)     // radicals, CJK symbols and punctuation
           || (c >= 0x3040 && c <= 0x30FF)     // hiragana, katakana
           || (c >= 0x3130 && c <= 0x318F)     // hangul compatibility jamo
           || (c >= 0x31F0 && c <= 0x31FF)     // katakana extensions
           || (c >= 0x3400 && c <= 0x4DBF)     // ideographs extension A
           || (c >= 0x4E00 && c <= 0x9FFF)     // unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)     // hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)     // half-width and full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

TextLayout layoutText(std::string_view text, const FontMetrics& metrics, const TextLayoutSettings& settings) {
    std::vector<TextSpan> spans = parseRichText(text, settings.richText);
    std::vector<Color> colors;
    std::vector<std::vector<Glyph>> paragraphs(1);
    int index = 0;
    for (const TextSpan& span : spans) {
        colors.push_back(span.color.value_or(settings.color));
        int colorIndex = static_cast<int>(colors.size()) - 1;
        for (char32_t c : span.text) {
            if (c == U'\n') {
                paragraphs.emplace_back();
                continue;
            }
            paragraphs.back().push_back({c, colorIndex, index++, metrics.advance(c)});
        }
    }

    TextLayout layout;
    layout.characterCount = index;
    if (index == 0 && paragraphs.size() == 1) return layout;  // nothing at all to show

    const Rect& box = settings.box;
    const float lineHeight = metrics.lineHeight();
    const float pitch = lineHeight * settings.lineSpacing;
    for (const auto& glyphs : paragraphs) {
        for (const LineRange& range : breakParagraph(glyphs, settings.wrap, box.size.x)) {
            TextLine line;
            float x = 0;
            for (size_t k = range.begin; k < range.end; ++k) {
                const Glyph& g = glyphs[k];
                if (line.runs.empty() || k == range.begin || glyphs[k - 1].color != g.color) {
                    line.runs.push_back({{}, colors[g.color], {x, 0}, 0, g.index, 0});
                }
                TextRun& run = line.runs.back();
                utf8::append(g.codePoint, std::back_inserter(run.text));
                run.width += g.advance;
                run.characterCount++;
                x += g.advance;
            }
            line.width = x;
            layout.lines.push_back(std::move(line));
        }
    }

    const size_t n = layout.lines.size();
    const float height = lineHeight + pitch * static_cast<float>(n - 1);
    float widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    layout.contentSize = {widest, height};

    const glm::vec2 align = alignmentFraction(settings.alignment);
    const float blockTop = box.max().y - (box.size.y - height) * (1.0f - align.y);
    for (size_t i = 0; i < n; ++i) {
        TextLine& line = layout.lines[i];
        line.top = blockTop - pitch * static_cast<float>(i);
        float left = box.min.x + (box.size.x - line.width) * align.x;
        for (TextRun& run : line.runs) run.origin = {left + run.origin.x, line.top};
    }
    return layout;
}

}  // namespace corvane
