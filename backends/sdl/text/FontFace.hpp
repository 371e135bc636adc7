// One font at one pixel size: a primary font file plus fallbacks, asked in order for each
// character, so a Latin face can borrow Cyrillic or kana from the next file. Glyphs are
// rasterised on first use into the shared atlas.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/text/GlyphAtlas.hpp"

struct _TTF_Font;

namespace corvane::sdl {

struct Glyph {
    float advance = 0;
    // The stored bitmap's lower-left corner relative to the pen on the baseline (y up), in pixels.
    glm::vec2 offset{0, 0};
    AtlasSlot slot;
    int fontIndex = 0;  // which file of the chain drew it
};

class FontFace {
public:
    // The files at `pixelSize`: the first (the font itself) opened now, none when it does not
    // open; each fallback when a character first needs it (one that does not open is logged and
    // left out).
    static std::unique_ptr<FontFace> open(const std::vector<std::filesystem::path>& files, int pixelSize,
                                          GlyphAtlas& atlas);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int pixelSize() const { return pixelSize_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative: below the baseline
    float lineHeight() const { return lineHeight_; }
    // True when some file of the chain has the character.
    bool hasGlyph(char32_t c) const;
    // The pen's advance for `c`, without rasterising it.
    float advance(char32_t c) const;
    const Glyph& glyph(char32_t c);
    float kerning(char32_t previous, char32_t c) const;

private:
    FontFace(std::vector<std::filesystem::path> files, _TTF_Font* primary, int pixelSize, GlyphAtlas& atlas);
    _TTF_Font* font(size_t index) const;  // opened on first use; null when it cannot be
    bool provides(size_t index, char32_t c) const;
    int fontFor(char32_t c) const;
    Glyph rasterise(char32_t c);

    std::vector<std::filesystem::path> files_;
    mutable std::vector<_TTF_Font*> fonts_;
    mutable std::vector<bool> tried_;
    int pixelSize_;
    GlyphAtlas& atlas_;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::unordered_map<char32_t, float> advances_;
    mutable std::unordered_map<char32_t, int> faceFor_;  // index into fonts_
};

}  // namespace corvane::sdl
