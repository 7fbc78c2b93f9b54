#pragma once
// The first-person hands and everything they can hold: bare hands, the hook,
// the builder's hammer, the tools and weapons, the thrown spear. Each item is
// a procedural view model (arms from shoulder to hand, the tool in the right
// hand) animated by the clips in assets/animation/hands.json, with the
// hand-over times, swings, sounds and motion of assets/config/hands.json.
#include <functional>
#include <string_view>

#include "engine/core/asset_ref.h"
#include "engine/physics/query_options.h"

namespace eng {
class AnimationLibrary;
class Camera;
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace Vornholt {
class CameraPhysicsHandler;
class PlayerAudio;
class Player;
}  // namespace Vornholt

namespace Tarnwick {

class EquipmentController;
struct HandItemsConfig;

struct HandItemsRig {
    eng::Transform* viewModelRoot = nullptr;  // under the camera, drawn by the view model camera
    eng::Transform* useTransform = nullptr;   // where use rays start (the world camera)
    eng::Camera* viewModelCamera = nullptr;
    Vornholt::Player* player = nullptr;
    Vornholt::CameraPhysicsHandler* cameraMotion = nullptr;
    int layer = 0;                 // of every object of the view model
    eng::LayerMask meleeMask = 0;  // what swings can hit
    float viewModelFov = 55.0f;
    std::function<eng::SpriteRef(std::string_view itemName)> icon;
};

// Builds the hands under `rig.viewModelRoot` and the equipment controller on
// the player's object, one item per entry of `config` (which must outlive the
// scene, as must `clips`); nullptr without a view model root, player or items.
EquipmentController* BuildHandItems(eng::World& world, const HandItemsRig& rig, const eng::AnimationLibrary& clips,
                                    const HandItemsConfig& config);

// Footsteps on the raft and in the water, landings and jumps; `ground` is what
// the feet stand on.
Vornholt::PlayerAudio* AddPlayerAudio(eng::World& world, Vornholt::Player& player, eng::LayerMask ground);

}  // namespace Tarnwick
