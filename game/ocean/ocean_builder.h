#pragma once
// Builds the ocean's part of the game scene: the object pools, the debris
// spawner with its spawn points and the world border, and the hook with its
// flight path, rope and sounds. The game controller keeps the three
// controllers it is handed back and calls their Init when the game starts.
#include "engine/core/world.h"
#include "game/ocean/box_item_controller.h"

namespace eng {
class Camera;
}

namespace Tarnwick {

class ObjectController;
class BoxItemController;
class HookController;

struct OceanObjects {
    ObjectController* objController = nullptr;
    BoxItemController* boxItemController = nullptr;
    HookController* hookController = nullptr;
};

// Template names of the pools the other subsystems fill.
inline constexpr const char* kItemBagTemplate = "ItemBag";
inline constexpr const char* kDestroyEffectTemplate = "BuildingDestroyEffect";


// Pools 0 (item bags), 1 to 6 (debris kinds) and 8 (destruction effect).
ObjectController* BuildOceanPools(eng::World& world);
BoxItemController* BuildOceanDebris(eng::World& world, ObjectController& pools);
HookController* BuildOceanHook(eng::World& world);
// The throw starts at a hand under the camera, which also aims it; the hook
// in the hand is hidden while the hook flies. `hookPlayerMesh` may be null.
void ConnectHookToPlayer(HookController& hook, eng::Camera& worldCam, eng::GameObject* hookPlayerMesh);
// All of it, with the templates registered; the hook is connected to the main
// camera when there is one already.
OceanObjects BuildOcean(eng::World& world);

}  // namespace Tarnwick
