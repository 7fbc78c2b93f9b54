#pragma once
// The shark of the Game scene: its patrol ring and settings from the shark
// configuration, its swimming three-part model (animated when the library
// has the "shark" controller), the dead model, and the hunt switch.
#include "engine/physics/query_options.h"

namespace eng {
class AnimationLibrary;
class World;
}  // namespace eng

namespace Tarnwick {

class SharkAI;
class SharkController;
struct SharkConfig;

struct SharkObjects {
    SharkController* controller = nullptr;
    SharkAI* shark = nullptr;
};

// `border`: what the shark dives under (the raft).
SharkObjects BuildShark(eng::World& world, const SharkConfig& config, const eng::AnimationLibrary* clips,
                        eng::LayerMask border);

}  // namespace Tarnwick
