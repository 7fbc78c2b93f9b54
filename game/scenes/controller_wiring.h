#pragma once
// The last step of the Game scene: hands the game controller the parts the
// scene built and points every part's links back at the controller.
namespace eng {
class World;
}

namespace Tarnwick {

void WireGameController(eng::World& world);

}  // namespace Tarnwick
