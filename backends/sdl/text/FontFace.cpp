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
    if (!ensureTtf() || pixelSize <= 0) return nullptr;
    std::vector<TTF_Font*> fonts;
    for (size_t i = 0; i < files.size(); ++i) {
        TTF_Font* font = TTF_OpenFont(files[i].string().c_str(), pixelSize);
        if (!font) {
            Log::error("font {} cannot be opened: {}", files[i].string(), TTF_GetError());
            if (i == 0) return nullptr;  // fallbacks only fill gaps; they never stand in for the font
            continue;
        }
        fonts.push_back(font);
    }
    if (fonts.empty()) return nullptr;
    return std::unique_ptr<FontFace>(new FontFace(std::move(fonts), pixelSize, atlas));
}

FontFace::FontFace(std::vector<TTF_Font*> fonts, int pixelSize, GlyphAtlas& atlas)
    : fonts_(std::move(fonts)), pixelSize_(pixelSize), atlas_(atlas) {
    ascent_ = static_cast<float>(TTF_FontAscent(fonts_.front()));
    descent_ = static_cast<float>(TTF_FontDescent(fonts_.front()));
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(fonts_.front()));
}

FontFace::~FontFace() {
    for (TTF_Font* font : fonts_) TTF_CloseFont(font);
}

// Japanese faces carry Cyrillic and Greek only in the full-width forms of their character set,
// which set a Russian line letter by letter; such a face gives the whole alphabet to a later face
// that has it, so that a word is never drawn from two faces.
int FontFace::fontFor(char32_t c) const {
    auto it = faceFor_.find(c);
    if (it != faceFor_.end()) return it->second;
    std::vector<size_t> having;
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (TTF_GlyphIsProvided32(fonts_[i], c)) having.push_back(i);
    int chosen = having.empty() ? 0 : static_cast<int>(having.front());  // else the primary's box
    if (const char32_t reference = alphabetReference(c); reference && having.size() > 1) {
        auto fullWidth = [&](size_t i) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            if (TTF_GlyphMetrics32(fonts_[i], reference, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
            return static_cast<float>(advance) >= kFullWidth * static_cast<float>(pixelSize_);
        };
        auto proportional = std::find_if(having.begin(), having.end(), [&](size_t i) { return !fullWidth(i); });
        if (proportional != having.end()) chosen = static_cast<int>(*proportional);
    }
    faceFor_.emplace(c, chosen);
    return chosen;
}

bool FontFace::hasGlyph(char32_t c) const {
    return std::any_of(fonts_.begin(), fonts_.end(), [c](TTF_Font* f) { return TTF_GlyphIsProvided32(f, c) != 0; });
}

float FontFace::advance(char32_t c) const {
    auto it = advances_.find(c);
    if (it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, value = 0;
    TTF_GlyphMetrics32(fonts_[static_cast<size_t>(fontFor(c))], c, &minx, &maxx, &miny, &maxy, &value);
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
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(fonts_[static_cast<size_t>(a)], previous, c));
}

// SDL_ttf draws one glyph into a surface one line tall whose top row is the font's ascent above the
// baseline, shifted right by the glyph's left overhang; only the inked box is kept in the atlas.
Glyph FontFace::rasterise(char32_t c) {
    Glyph glyph;
    glyph.fontIndex = fontFor(c);
    TTF_Font* font = fonts_[static_cast<size_t>(glyph.fontIndex)];
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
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
        int ascent = TTF_FontAscent(font);
        float left = static_cast<float>(std::min(0, minx) + x0);
        float bottom = static_cast<float>(ascent - y1 - 1);
        glyph.offset = {left, bottom};
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace corvane::sdl
