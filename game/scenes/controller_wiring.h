#pragma once
// The last step of the Game scene: hands the game controller the parts the
// scene built and points every part's links at the controller, the HUD and
// the sound manager. False, with an error naming what is missing, when the
// scene lacks a part; the controller then stays off and the game never starts.
namespace eng {
class World;
}

namespace Tarnwick {

bool WireGameController(eng::World& world);

}  // namespace Tarnwick
