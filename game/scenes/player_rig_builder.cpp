/*
 * Builds the player as nested objects, each adding one kind of movement: the root carries position
 * and yaw, the head pitch, the motion node bob and kicks, and the world camera sits under all
 * three. The view model camera hangs below the world camera, so held items follow every one of
 * them. References between the parts are filled in once all of them exist, and the returned rig
 * gives later build steps plain pointers to what was made.
 */
#include "game/scenes/player_rig_builder.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "game/equipment/camera_physics_handler.h"
#include "game/framework/player.h"
#include "game/player/camera_fov_handler.h"
#include "game/player/player_camera.h"
#include "game/player/player_death.h"
#include "game/player/player_input_pc.h"
#include "game/player/player_movement.h"
#include "game/scenes/scene_layers.h"

namespace Tarnwick {

namespace {

constexpr float kStepOffset = 0.3f;
constexpr float kSlopeLimit = 45.0f;
constexpr float kHeadBodyRadius = 0.18f;
constexpr float kSeaSoundSeconds = 1.2f;
constexpr float kUseRepeatSeconds = 0.3f;
constexpr float kWorldNear = 0.05f;
// Matches the default viewModelFov of HandItemsRig, which becomes each item's targetFOV; change
// the two together.
constexpr float kViewModelFOV = 55.0f;
constexpr float kAimHorizontalFOV = 65.0f;
constexpr float kAimFOVSpeed = 90.0f;

eng::Camera* WorldCamera(eng::GameObject& go, float farPlane) {
    go.SetTag("MainCamera");
    auto* camera = go.AddComponent<eng::Camera>();
    camera->SetNearClipPlane(kWorldNear);
    // A far plane of 0 or less falls back to the default of 400, so a configuration that leaves it
    // out still gives a usable view.
    camera->SetFarClipPlane(farPlane > 0.0f ? farPlane : kDefaultFarPlane);
    // Leaves out the view model layer, or the hands would be drawn a second time by this camera.
    camera->SetCullingMask(eng::Camera::kEverything & ~eng::LayerBit(kViewModelLayer));
    go.AddComponent<eng::AudioListener>();
    return camera;
}

// Drawn after the world because of its higher depth. It clears only the depth buffer: the world's
// picture stays, while a wall close to the player cannot cut into the hands. Its short range of
// 0.01 to 10 suits objects held near the eye.
eng::Camera* ViewModelCamera(eng::GameObject& go) {
    go.SetLayer(kViewModelLayer);
    auto* camera = go.AddComponent<eng::Camera>();
    camera->SetDepth(1.0f);
    camera->SetClearFlags(eng::CameraClearFlags::Depth);
    camera->SetCullingMask(eng::LayerBit(kViewModelLayer));
    camera->SetNearClipPlane(0.01f);
    camera->SetFarClipPlane(10.0f);
    camera->SetFieldOfView(kViewModelFOV);
    return camera;
}

}  // namespace

PlayerRig BuildPlayerRig(eng::World& world, const glm::vec3& feet, float yaw, float pitch, float farPlane) {
    PlayerRig rig;
    rig.root = world.CreateObject(kPlayerObjectName);
    rig.root->SetLayer(kPlayerLayer);
    eng::Transform& root = rig.root->GetTransform();
    // Only yaw goes on the body, so the capsule stays upright however far the player looks up or
    // down; pitch goes on the head.
    root.SetPositionAndRotation(feet, eng::EulerToQuat({0.0f, yaw, 0.0f}));

    rig.controller = rig.root->AddComponent<eng::CharacterController>();
    rig.controller->SetHeight(kPlayerHeight);
    rig.controller->SetRadius(kPlayerRadius);
    // The capsule is measured from its middle, so raising it by half the height, 0.9, puts its
    // lower end at the root's origin, where the feet are.
    rig.controller->SetCenter({0.0f, kPlayerHeight * 0.5f, 0.0f});
    rig.controller->SetStepOffset(kStepOffset);
    rig.controller->SetSlopeLimit(kSlopeLimit);

    // Awake of what follows waits until every reference is set.
    eng::World::DeferAwakeScope defer(world);
    rig.player = rig.root->AddComponent<Vornholt::Player>();
    rig.input = rig.root->AddComponent<Vornholt::PlayerInput_PC>();
    rig.input->durationUse = kUseRepeatSeconds;
    rig.movement = rig.root->AddComponent<Vornholt::PlayerMovement>();

    // The head pitches and carries the look; everything under it shows at
    // the look's equipment scale.
    eng::GameObject* head = world.CreateObject("Head", &root);
    rig.head = &head->GetTransform();
    rig.head->SetLocalPositionAndRotation({0.0f, kPlayerEyeHeight, 0.0f},
                                          eng::EulerToQuat({pitch, 0.0f, 0.0f}));
    rig.look = head->AddComponent<Vornholt::PlayerCamera>();

    // Procedural motion (bob, sway, kicks) sits between the look and the camera.
    eng::GameObject* motion = world.CreateObject("CameraMotion", rig.head);
    rig.cameraMotion = motion->AddComponent<Vornholt::CameraPhysicsHandler>();
    eng::GameObject* camera = world.CreateObject("Camera", &motion->GetTransform());
    rig.worldCamera = WorldCamera(*camera, farPlane);
    rig.fov = camera->AddComponent<Vornholt::CameraFOVHandler>();

    eng::GameObject* viewModel = world.CreateObject("ViewModel", &camera->GetTransform());
    rig.viewModelRoot = &viewModel->GetTransform();
    rig.viewModelCamera = ViewModelCamera(*viewModel);

    // A child of the root and not of the head, so looking around and camera motion do not move it,
    // though it rests at the same eye height.
    eng::GameObject* headBody = world.CreateObject("HeadBody", &root);
    headBody->SetLayer(kTriggerLayer);
    headBody->GetTransform().SetLocalPosition({0.0f, kPlayerEyeHeight, 0.0f});
    headBody->AddComponent<eng::SphereCollider>(kHeadBodyRadius);
    auto* death = rig.root->AddComponent<Vornholt::PlayerDeath>();
    death->m_Head = headBody->AddComponent<eng::Rigidbody>();

    Vornholt::PlayerMovement& move = *rig.movement;
    move.m_Controller = rig.controller;
    // This is the camera itself and not the head, so the movement code reads a position that
    // includes bob and kicks.
    move.camTr = &camera->GetTransform();
    move.posUnderwater = kPosUnderwater;
    move.timerSeaSound = kSeaSoundSeconds;

    Vornholt::PlayerCamera& look = *rig.look;
    // The look needs both transforms because pitch and yaw are kept on different objects.
    look.m_LookRoot = rig.head;
    look.m_PlayerRoot = &root;
    look.m_WorldCamera = rig.worldCamera;
    rig.player->SetCamera(rig.look);

    rig.fov->m_AimCameraFOV = {kAimFOVSpeed, kAimHorizontalFOV};
    // Only the speed is set for the idle view, so leaving aim is as fast as entering it; the other
    // idle values keep their defaults.
    rig.fov->m_IdleCameraFOV.FOVSetSpeed = kAimFOVSpeed;
    return rig;
}

}  // namespace Tarnwick
