#pragma once
// A small scene that shows what the renderer and the procedural art can do:
// sea, sky, a raft with walls and stations, floating debris, the shark, the
// hook on its rope, fire and smoke, and first-person arms with a tool drawn
// by a second camera. Used to look at the art and by the screenshot tests.
#include "engine/math/ray.h"

namespace eng {
class Camera;
class GameObject;
class ParticleSystem;
class World;
}  // namespace eng

namespace Tarnwick {

struct RenderShowcase {
    eng::Camera* camera = nullptr;     // the world camera, tagged "MainCamera"
    eng::Camera* viewModel = nullptr;  // draws the arms over the world
    eng::GameObject* raft = nullptr;
    eng::GameObject* shark = nullptr;
    eng::ParticleSystem* bubbles = nullptr;
    static constexpr int kViewModelLayer = 10;
    static constexpr int kWaterLayer = 4;
};

RenderShowcase BuildRenderShowcase(eng::World& world);

// Where the showcase camera stands: on the raft looking out, or diving
// beside it looking up at the raft and the shark.
void PlaceShowcaseCamera(RenderShowcase& showcase, bool underwater);

}  // namespace Tarnwick
