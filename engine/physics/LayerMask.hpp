// Masks over the 32 object layers (GameObject::layer), as cameras, lights and raycasts use them.
// Authored as a plain int: bit n set means layer n is included, -1 means every layer.
#pragma once

namespace corvane {

inline constexpr int kEveryLayer = -1;

constexpr int layerBit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }

// A layer outside 0..31 is in no mask.
constexpr bool layerInMask(int layer, int mask) { return (layerBit(layer) & mask) != 0; }

}  // namespace corvane
