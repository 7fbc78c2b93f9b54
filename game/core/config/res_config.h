#pragma once
// Floating debris: kinds 1..resCount, each with its least time between spawns.
// Kind k spawns from object pool k and pool 8 the building-destruction effect, so there
// are at most 7 kinds.
#include <cstdint>
#include <vector>

struct ResConfig {
    static constexpr int32_t kMaxResCount = 7;

    int32_t resCount = 0;
    std::vector<float> resDelay;  // entry k-1: seconds between spawns of kind k
};

// These assets are global; the game code also reaches them through its own namespace.
namespace Tarnwick {
using ::ResConfig;
}  // namespace Tarnwick
