// The busy test scene the frame benchmarks draw: 200 sprites (a quarter lit, a tenth inside a
// picture that a camera films into a render texture), 50 UI texts in four scripts and 20 looping
// sequences, on the backend tests' art.
#pragma once

namespace corvane {
class World;
}

namespace corvane::bench {

void buildBusyScene(World& world);

}  // namespace corvane::bench
