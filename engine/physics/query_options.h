#pragma once
// What a physics query may hit: a mask of object layers and whether trigger
// colliders count.
#include <cstdint>

namespace eng {

// Bit n stands for layer n (0..31).
using LayerMask = uint32_t;

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast".
inline constexpr LayerMask kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

enum class QueryTriggerInteraction {
    UseGlobal,  // the world's queries-hit-triggers setting (on by default)
    Ignore,
    Collide,
};

}  // namespace eng
