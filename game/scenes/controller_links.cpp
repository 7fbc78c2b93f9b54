/*
 * Binds the links of the vitals and the gameplay screen to member functions of the controller and
 * the HUD, so those classes call out through delegates. Calling a function again overwrites the
 * earlier bindings.
 */
#include "game/scenes/controller_links.h"

#include "game/core/game_controller.h"
#include "game/player/player_vitals.h"
#include "game/ui/gui_controller.h"
#include "game/ui/screen_gameplay.h"

namespace Tarnwick {

void LinkToController(PlayerVitals& vitals, GameController& game) {
    vitals.links.deadPlayer = {&game, &GameController::DeadPlayer};
    vitals.links.addInfoMsg = {&game, &GameController::AddInfoMsg};
    vitals.links.subtitle = {&game, &GameController::Subtitle};
    vitals.links.isUnderwater = {&game, &GameController::Underwater};
}

// Has to run before PlayerVitals::Init for the first values to reach the HUD, since unwired links
// are skipped. Food would catch up on the next update, but the oxygen bar waits until oxygen
// changes and the level until experience does.
void LinkToHud(PlayerVitals& vitals, GUIController& gui) {
    vitals.links.setFillHp = {&gui, &GUIController::SetFillHp};
    vitals.links.setFillFood = {&gui, &GUIController::SetFillFood};
    vitals.links.setFillOxy = {&gui, &GUIController::SetFillOxy};
    vitals.links.setExp = {&gui, &GUIController::SetExp};
    vitals.links.fadeDamage = {&gui, &GUIController::FadeDamage};
}

void LinkToController(ScreenGameplay& screen, GameController& game) {
    screen.links.checkCanSelect = {&game, &GameController::CheckCanSelect};
    screen.links.takeChestSupply = {&game, &GameController::TakeChestSupply};
    screen.links.buildPiece = {&game, &GameController::BuildPiece};
    screen.links.rotateBuild = {&game, &GameController::RotateBuild};
    screen.links.cancelBuild = {&game, &GameController::CancelBuild};
}

}  // namespace Tarnwick
