#include "game/scenes/game_scene.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/ocean/ocean_builder.h"
#include "game/scenes/player_rig_builder.h"
#include "game/scenes/sea_and_sky_builder.h"
#include "game/scenes/starting_raft_builder.h"

namespace Tarnwick {

void RegisterScenes(const GameConfig& config) {
    eng::SceneRegistry::Register(kGameSceneName, [&config](eng::SceneSteps& steps) {
        steps.Add("controller", [&config](eng::World& world) {
            GameController* controller =
                world.CreateObject(GameController::kObjectName)->AddComponent<GameController>();
            controller->SetConfig(config);
        });
        steps.Add("raft", [](eng::World& world) {
            BuildSeaAndSky(world);
            BuildStartingRaft(world);
        });
        steps.Add("player", [](eng::World& world) {
            BuildPlayerRig(world, RaftSpawnPoint(), kRaftSpawnYaw, kRaftSpawnPitch);
        });
        steps.Add("ocean", [](eng::World& world) { BuildOcean(world); });
    });
}

}  // namespace Tarnwick
