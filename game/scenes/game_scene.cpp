#include "game/scenes/game_scene.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"

namespace Tarnwick {

void RegisterScenes(const GameConfig& config) {
    eng::SceneRegistry::Register(kGameSceneName, [&config](eng::SceneSteps& steps) {
        steps.Add("controller", [&config](eng::World& world) {
            GameController* controller =
                world.CreateObject(GameController::kObjectName)->AddComponent<GameController>();
            controller->SetConfig(config);
        });
    });
}

}  // namespace Tarnwick
