#pragma once
// What the vitals ask of the game controller: ending the life and posting an
// info message. The scene wires them to GameController.DeadPlayer and
// GameController.AddInfoMsg; an unwired link does nothing.
#include <string>

#include "game/framework/delegate.h"

namespace Tarnwick {

struct PlayerVitalsLinks {
    Vornholt::Delegate<void()> deadPlayer;
    Vornholt::Delegate<void(const std::string&, const std::string&)> addInfoMsg;
};

}  // namespace Tarnwick
