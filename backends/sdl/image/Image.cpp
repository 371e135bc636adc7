/*
 * Converts between encoded image files and the bottom-up RGBA pixels of Image, using SDL surfaces,
 * which are top-down, as the step between. Decoding first settles the format and declared size
 * from the header and checks that size against the limits; only then does a decoder see the bytes.
 * Both directions flip the rows, so a saved image loads the same way up.
 */
#include "backends/sdl/image/Image.hpp"

#include <cstring>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <glm/common.hpp>

#include "backends/sdl/image/ImageHeader.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/FileSystem.hpp"

namespace corvane::sdl {
namespace {

// Calls the decoder for the format already recognised, rather than letting the library guess
// again. The source stays open, and the caller closes it.
SDL_Surface* decodeSurface(SDL_RWops* source, ImageFormat format, glm::ivec2 size) {
    switch (format) {
        case ImageFormat::Png: return IMG_LoadPNG_RW(source);
        case ImageFormat::Jpeg: return IMG_LoadJPG_RW(source);
        // Drawn into a box of the checked size, whatever the decoder makes of the file's own.
        case ImageFormat::Svg: return IMG_LoadSizedSVG_RW(source, size.x, size.y);
        case ImageFormat::Unknown: return nullptr;
    }
    return nullptr;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes, std::string_view label, float svgScale,
                                 const ImageLimits& limits) {
    const ImageFormat format = imageFormatOf(bytes);
    if (format == ImageFormat::Unknown) {
        Log::error("image {} cannot be decoded: not a PNG, JPEG or SVG", label);
        return std::nullopt;
    }
    const std::optional<glm::ivec2> declared = declaredImageSize(bytes);
    if (!declared) {
        Log::error("image {} cannot be decoded: its header does not say its size", label);
        return std::nullopt;
    }
    if (std::string why = limits.refusal(*declared); !why.empty()) {
        Log::error("image {} is refused: {}", label, why);
        return std::nullopt;
    }
    glm::ivec2 size = *declared;
    // Scales of 1 or more change nothing, so the box never exceeds the size that passed the
    // limits. A thin picture keeps at least one pixel a side: 100 × 3 at 0.1 gives 10 × 0 after
    // rounding, then 10 × 1.
    if (format == ImageFormat::Svg && svgScale < 1)
        size = glm::max(glm::ivec2(glm::round(glm::vec2(size) * svgScale)), glm::ivec2(1));
    // Reads straight from the caller's bytes without copying, so they must stay alive until the
    // decoder returns.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = decodeSurface(source, format, size);
    SDL_RWclose(source);
    if (!decoded) {
        Log::error("image {} cannot be decoded: {}", label, IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness, which is the layout
    // Image holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        Log::error("image {} cannot be converted to RGBA: {}", label, SDL_GetError());
        return std::nullopt;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because the pitch may be wider than the pixels, and because the order is
    // reversed: with a height of 3, surface row 0 goes to image row 2.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.row(rgba->h - 1 - y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> loadImageFile(const std::filesystem::path& file) {
    auto bytes = FileSystem::disk()->read(file);
    if (!bytes) {
        Log::error("image {} cannot be read", file.string());
        return std::nullopt;
    }
    // Uses the default scale and limits, with the path as the label in messages.
    return decodeImage(*bytes, file.string());
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::error("screenshot {}: no surface: {}", file.string(), SDL_GetError());
        return false;
    }
    SDL_LockSurface(surface);
    // The reverse flip: the top row of the file comes from the last row of the image.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    image.pixel(0, image.height - 1 - y), static_cast<size_t>(image.width) * 4);
    SDL_UnlockSurface(surface);
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::error("PNG {} cannot be written: {}", file.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace corvane::sdl
