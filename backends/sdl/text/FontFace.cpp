#include "backends/sdl/text/FontFace.hpp"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Log.hpp"

namespace corvane::sdl {
namespace {

constexpr float kFullWidth = 0.95f;  // of the em: a full-width form

// A lower-case letter of the alphabet `c` belongs to, for the alphabets that Japanese faces carry
// at full width; none for every other character.
char32_t alphabetReference(char32_t c) {
    if (c >= 0x0400 && c <= 0x052F) return U'\u0430';  // Cyrillic a
    if (c >= 0x0370 && c <= 0x03FF) return U'\u03B1';  // Greek alpha
    return 0;
}

bool ensureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    Log::error("font rasteriser cannot start: {}", TTF_GetError());
    return false;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::vector<std::filesystem::path>& files, int pixelSize,
                                         GlyphAtlas& atlas) {
    if (!ensureTtf() || pixelSize <= 0 || files.empty()) return nullptr;
    TTF_Font* primary = TTF_OpenFont(files.front().string().c_str(), pixelSize);
    if (!primary) {
        // Fallbacks only fill gaps; they never stand in for the font.
        Log::error("font {} cannot be opened: {}", files.front().string(), TTF_GetError());
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(files, primary, pixelSize, atlas));
}

FontFace::FontFace(std::vector<std::filesystem::path> files, TTF_Font* primary, int pixelSize, GlyphAtlas& atlas)
    : files_(std::move(files)), fonts_(files_.size(), nullptr), pixelSize_(pixelSize), atlas_(atlas) {
    fonts_.front() = primary;
    tried_.assign(files_.size(), false);
    tried_.front() = true;
    ascent_ = static_cast<float>(TTF_FontAscent(primary));
    descent_ = static_cast<float>(TTF_FontDescent(primary));
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(primary));
}

// Each face an open font keeps costs memory at every size; most texts never need a fallback.
TTF_Font* FontFace::font(size_t index) const {
    if (!tried_[index]) {
        tried_[index] = true;
        fonts_[index] = TTF_OpenFont(files_[index].string().c_str(), pixelSize_);
        if (!fonts_[index]) Log::error("font {} cannot be opened: {}", files_[index].string(), TTF_GetError());
    }
    return fonts_[index];
}

bool FontFace::provides(size_t index, char32_t c) const {
    TTF_Font* f = font(index);
    return f && TTF_GlyphIsProvided32(f, c);
}

FontFace::~FontFace() {
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
}

// Japanese faces carry Cyrillic and Greek only in the full-width forms of their character set,
// which set a Russian line letter by letter; such a face gives the whole alphabet to a later face
// that has it, so that a word is never drawn from two faces.
int FontFace::fontFor(char32_t c) const {
    auto it = faceFor_.find(c);
    if (it != faceFor_.end()) return it->second;
    const char32_t reference = alphabetReference(c);
    std::vector<size_t> having;
    // Later faces are asked only to fill a gap, or for an alphabet the earlier ones may set wide.
    for (size_t i = 0; i < fonts_.size() && (having.empty() || reference); ++i)
        if (provides(i, c)) having.push_back(i);
    int chosen = having.empty() ? 0 : static_cast<int>(having.front());  // else the primary's box
    if (reference && having.size() > 1) {
        auto fullWidth = [&](size_t i) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            if (TTF_GlyphMetrics32(font(i), reference, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
            return static_cast<float>(advance) >= kFullWidth * static_cast<float>(pixelSize_);
        };
        auto proportional = std::find_if(having.begin(), having.end(), [&](size_t i) { return !fullWidth(i); });
        if (proportional != having.end()) chosen = static_cast<int>(*proportional);
    }
    faceFor_.emplace(c, chosen);
    return chosen;
}

bool FontFace::hasGlyph(char32_t c) const {
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (provides(i, c)) return true;
    return false;
}

float FontFace::advance(char32_t c) const {
    auto it = advances_.find(c);
    if (it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, value = 0;
    TTF_GlyphMetrics32(font(static_cast<size_t>(fontFor(c))), c, &minx, &maxx, &miny, &maxy, &value);
    advances_.emplace(c, static_cast<float>(value));
    return static_cast<float>(value);
}

const Glyph& FontFace::glyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it == glyphs_.end()) it = glyphs_.emplace(c, rasterise(c)).first;
    return it->second;
}

float FontFace::kerning(char32_t previous, char32_t c) const {
    int a = fontFor(previous), b = fontFor(c);
    if (a != b) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font(static_cast<size_t>(a)), previous, c));
}

// SDL_ttf draws one glyph into a surface one line tall whose top row is the font's ascent above the
// baseline, shifted right by the glyph's left overhang; only the inked box is kept in the atlas.
Glyph FontFace::rasterise(char32_t c) {
    Glyph glyph;
    glyph.fontIndex = fontFor(c);
    TTF_Font* ttf = font(static_cast<size_t>(glyph.fontIndex));
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(ttf, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(ttf, c, SDL_Color{255, 255, 255, 255});
    if (!drawn) return glyph;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!surface) return glyph;
    SDL_LockSurface(surface);
    auto alphaAt = [surface](int x, int y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        std::vector<std::uint8_t> alpha(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(h - 1 - y) * w + x] = alphaAt(x0 + x, y0 + y);
        glyph.slot = atlas_.add(w, h, alpha.data());
        int ascent = TTF_FontAscent(ttf);
        float left = static_cast<float>(std::min(0, minx) + x0);
        float bottom = static_cast<float>(ascent - y1 - 1);
        glyph.offset = {left, bottom};
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace corvane::sdl
