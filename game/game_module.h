#pragma once
#include "engine/platform/game_module.h"

namespace Tarnwick {

// The game as the engine's application runs it: data, scenes, console
// commands and state-dump fields.
eng::GameModule CreateGameModule();

}  // namespace Tarnwick
