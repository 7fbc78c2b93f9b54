#pragma once
// Binds the vitals' and the gameplay screen's links to the operations the
// game controller and the HUD offer. Links to operations it does not have yet stay as
// they are, so the scene can bind those itself.
namespace Tarnwick {

class GameController;
class GUIController;
class PlayerVitals;
class ScreenGameplay;

void LinkToController(PlayerVitals& vitals, GameController& game);
void LinkToHud(PlayerVitals& vitals, GUIController& gui);
void LinkToController(ScreenGameplay& screen, GameController& game);

}  // namespace Tarnwick
