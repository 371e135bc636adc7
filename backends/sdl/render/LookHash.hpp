// A running hash of everything that decides a frame's pixels, value by value: two frames whose
// hashes agree draw the same. Floats are hashed by their bits, so any change at all counts.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include <glm/mat4x4.hpp>

namespace corvane::sdl {

class LookHash {
public:
    std::uint64_t value() const { return value_; }

    LookHash& add(std::uint64_t v) {
        // FNV-1a over the value's eight bytes.
        for (int i = 0; i < 8; ++i) {
            value_ ^= (v >> (8 * i)) & 0xFF;
            value_ *= 1099511628211ull;
        }
        return *this;
    }
    LookHash& add(float v) { return add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    LookHash& add(std::string_view s) {
        add(static_cast<std::uint64_t>(s.size()));
        for (char c : s) add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
        return *this;
    }
    template <glm::length_t N>
    LookHash& add(const glm::vec<N, float>& v) {
        for (glm::length_t i = 0; i < N; ++i) add(v[i]);
        return *this;
    }
    LookHash& add(const glm::mat4& m) {
        for (int c = 0; c < 4; ++c) add(m[c]);
        return *this;
    }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace corvane::sdl
