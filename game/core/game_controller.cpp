#include "game/core/game_controller.h"

namespace Tarnwick {

void GameController::Awake() {
    RegisterInstance();
}

void GameController::OnDestroy() {
    UnregisterInstance();
}

void GameController::Start() {
    StartRoutine(StartNextFrame());
}

// One frame after Start, so every component of the scene has run its own Start.
eng::Routine GameController::StartNextFrame() {
    co_await eng::NextFrame{};
    StartGame();
}

void GameController::StartGame() {
    gameState = GameState::GAME;
    playerState = PlayerState::DEFAULT;
}

}  // namespace Tarnwick
