#pragma once
// Binds the vitals' and the gameplay screen's links to the operations the
// game controller offers. Links to operations it does not have yet stay as
// they are, so the scene can bind those itself.
namespace Tarnwick {

class GameController;
class PlayerVitals;
class ScreenGameplay;

void LinkToController(PlayerVitals& vitals, GameController& game);
void LinkToController(ScreenGameplay& screen, GameController& game);

}  // namespace Tarnwick
