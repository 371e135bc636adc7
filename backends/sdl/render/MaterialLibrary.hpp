// What a material name means to this renderer. A material is a JSON text resource (its name is its
// path, "Materials/Gray"): {"saturation": 0..1 (1 keeps the colours, 0 is grey), "color":
// "#RRGGBBAA" (multiplies the tint)}, both optional; whether lights reach a drawable is its own
// setting, not the material's. An empty name is the default look; a missing or broken material is logged
// once and drawn with the default look.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.hpp"

namespace corvane {
class Resources;
}

namespace corvane::sdl {

struct MaterialLook {
    float saturation = 1;
    Color color = Color::white();

    bool operator==(const MaterialLook&) const = default;
};

class MaterialLibrary {
public:
    explicit MaterialLibrary(const Resources& resources) : resources_(resources) {}

    const MaterialLook& look(std::string_view name);

private:
    MaterialLook load(std::string_view name) const;

    const Resources& resources_;
    MaterialLook default_;
    std::map<std::string, MaterialLook, std::less<>> looks_;
};

}  // namespace corvane::sdl
