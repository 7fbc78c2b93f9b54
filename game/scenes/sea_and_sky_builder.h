#pragma once
// The open sea around the raft (its surface at y = 0), the sun, and the
// sky, fog and underwater look of the game scene.
namespace eng {
class Light;
class OceanSurface;
class World;
}  // namespace eng

namespace Tarnwick {

struct SeaAndSky {
    eng::OceanSurface* ocean = nullptr;
    eng::Light* sun = nullptr;
};

SeaAndSky BuildSeaAndSky(eng::World& world);

}  // namespace Tarnwick
