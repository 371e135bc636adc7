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

bool looksLikeSvg(std::string_view bytes) {
    std::string_view head = bytes.substr(0, 512);
    return head.find("<svg") != std::string_view::npos || head.find("<?xml") != std::string_view::npos;
}

SDL_Surface* loadSvg(SDL_RWops* source, std::string_view bytes, float scale) {
    auto declared = scale < 1 ? declaredImageSize(bytes) : std::nullopt;
    if (!declared) return IMG_LoadSVG_RW(source);
    glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(*declared) * scale)), glm::ivec2(1));
    return IMG_LoadSizedSVG_RW(source, size.x, size.y);
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes, std::string_view label, float svgScale) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = looksLikeSvg(bytes) ? loadSvg(source, bytes, svgScale) : IMG_Load_RW(source, 0);
    SDL_RWclose(source);
    if (!decoded) {
        Log::error("image {} cannot be decoded: {}", label, IMG_GetError());
        return std::nullopt;
    }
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
    return decodeImage(*bytes, file.string());
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::error("screenshot {}: no surface: {}", file.string(), SDL_GetError());
        return false;
    }
    SDL_LockSurface(surface);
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
