#pragma once
// The player's vitals, the world camera's far clip ranges and how deep the
// sea is.

struct PlayerConfig {
    float maxHp = 0.0f;
    float maxFood = 0.0f;
    float maxOxy = 0.0f;
    float hpFall = 0.0f;    // per second while starving
    float foodFall = 0.0f;  // per second, always
    float oxyFall = 0.0f;   // per second under water
    float farPlaneWater = 0.0f;
    float farPlaneRaft = 0.0f;
    float resistance = 0.0f;  // fraction of damage ignored
    // Metres from the surface down to the sand: the swimmer goes no deeper.
    float seaFloorDepth = 30.0f;
};

// These assets are global; the game code also reaches them through its own namespace.
namespace Tarnwick {
using ::PlayerConfig;
}  // namespace Tarnwick
