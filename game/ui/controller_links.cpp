/*
 * Points the links at the controller's member functions, so the vitals and the screen can call it
 * without knowing its type. The controller must outlive the use of those links.
 */
#include "game/ui/controller_links.h"

#include "game/core/game_controller.h"
#include "game/player/player_vitals.h"
#include "game/ui/screen_gameplay.h"

namespace Tarnwick {

void LinkToController(PlayerVitals& vitals, GameController& game) {
    vitals.links.deadPlayer = {&game, &GameController::DeadPlayer};
    vitals.links.addInfoMsg = {&game, &GameController::AddInfoMsg};
}

void LinkToController(ScreenGameplay& screen, GameController& game) {
    screen.links.checkCanSelect = {&game, &GameController::CheckCanSelect};
    screen.links.takeChestSupply = {&game, &GameController::TakeChestSupply};
}

}  // namespace Tarnwick
