#pragma once
// Builds the scene's sound manager: an object named "SoundManager" with the
// manager and three 2-D sources (world events, user interface, music) on
// children, filled from the sound bank.
namespace eng {
class World;
}

namespace Tarnwick {

class SoundManager;

SoundManager* BuildSoundManager(eng::World& world);

}  // namespace Tarnwick
