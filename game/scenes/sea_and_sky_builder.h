#pragma once
// The open sea around the raft (its surface at y = 0), the sun, and the
// sky, fog and underwater look of the game scene.
namespace eng {
class Light;
class OceanSurface;
class Transform;
class World;
}  // namespace eng

namespace Tarnwick {

struct SeaAndSky {
    eng::OceanSurface* ocean = nullptr;
    eng::Light* sun = nullptr;
};

SeaAndSky BuildSeaAndSky(eng::World& world);

// Sand and rocks `depth` metres under the surface, kept under `viewer` (the
// world camera) and hidden by the underwater haze until a diver nears them.
void BuildSeaFloor(eng::World& world, float depth, eng::Transform& viewer);

}  // namespace Tarnwick
