#include "backends/sdl/render/UnderLayer.hpp"

#include <algorithm>

namespace corvane::sdl {

size_t UnderLayer::holds(std::uint64_t rest, std::span<const DrawMark> marks) const {
    if (!kept_ || rest != rest_ || marks.size() < marks_.size()) return 0;
    return std::equal(marks_.begin(), marks_.end(), marks.begin()) ? marks_.size() : 0;
}

bool UnderLayer::worthMaking(size_t count) {
    bool stable = count == lastFirstChange_;
    lastFirstChange_ = count;
    return count > 0 && stable;
}

Framebuffer* UnderLayer::target(glm::ivec2 size, bool stencil) {
    if (!framebuffer_ || framebuffer_->width() != size.x || framebuffer_->height() != size.y ||
        framebuffer_->hasStencil() != stencil)
        framebuffer_ = std::make_unique<Framebuffer>(size.x, size.y, stencil);
    if (framebuffer_->complete()) return framebuffer_.get();
    framebuffer_.reset();
    kept_ = false;
    return nullptr;
}

void UnderLayer::made(std::uint64_t rest, std::span<const DrawMark> marks) {
    rest_ = rest;
    marks_.assign(marks.begin(), marks.end());
    kept_ = true;
}

void UnderLayer::forget() {
    kept_ = false;
    lastFirstChange_ = 0;
}

}  // namespace corvane::sdl
