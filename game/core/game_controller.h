#pragma once
// The spine of play: one per game scene, reached through Instance(). It owns
// the game and player states; the subsystems it drives are attached as they
// are built.
#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "game/core/game_state.h"

namespace Tarnwick {

struct GameConfig;

class GameController : public eng::Component,
                       public eng::Singleton<GameController, eng::DuplicatePolicy::KeepFirst> {
public:
    static constexpr const char* kObjectName = "GameController";

    GameState gameState = GameState::NONE;
    PlayerState playerState = PlayerState::DEFAULT;

    // The loaded configuration assets; set by the scene before Start.
    const GameConfig* config = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine StartNextFrame();
    void StartGame();
};

}  // namespace Tarnwick
