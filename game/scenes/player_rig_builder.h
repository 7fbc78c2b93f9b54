#pragma once
// The player object: a capsule on the player layer carrying the player
// entity, its input and movement; a head that pitches and carries the look,
// holding the camera motion and under it the world camera (with the ears) and the view-model root, whose
// own camera draws the held items over the world; and the parked head body.
// The scene's wiring step points the player's links at the game controller.
#include <glm/vec3.hpp>

namespace eng {
class Camera;
class CharacterController;
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace Vornholt {
class CameraFOVHandler;
class CameraPhysicsHandler;
class Player;
class PlayerCamera;
class PlayerInput_PC;
class PlayerMovement;
}  // namespace Vornholt

namespace Tarnwick {

inline constexpr const char* kPlayerObjectName = "Player";
inline constexpr float kPlayerHeight = 1.8f;
inline constexpr float kPlayerRadius = 0.35f;
inline constexpr float kPlayerEyeHeight = 1.75f;
// The swimmer floats with the feet 1.51 under the surface and the eyes
// 0.24 above it; at this height of the feet the eyes are 0.2 under.
inline constexpr float kPosUnderwater = -1.95f;

struct PlayerRig {
    eng::GameObject* root = nullptr;
    Vornholt::Player* player = nullptr;
    eng::CharacterController* controller = nullptr;
    Vornholt::PlayerInput_PC* input = nullptr;
    Vornholt::PlayerMovement* movement = nullptr;
    Vornholt::PlayerCamera* look = nullptr;
    Vornholt::CameraFOVHandler* fov = nullptr;
    eng::Transform* head = nullptr;
    eng::Camera* worldCamera = nullptr;
    eng::Transform* viewModelRoot = nullptr;
    eng::Camera* viewModelCamera = nullptr;
    Vornholt::CameraPhysicsHandler* cameraMotion = nullptr;
};

inline constexpr float kDefaultFarPlane = 400.0f;

// `feet` is where the player stands; `yaw` the direction it faces and
// `pitch` how far it looks down (degrees); `farPlane` how far the world
// camera sees on the raft (the player configuration's farPlaneRaft; the
// default when it is not above 0).
PlayerRig BuildPlayerRig(eng::World& world, const glm::vec3& feet, float yaw = 0.0f, float pitch = 0.0f,
                         float farPlane = kDefaultFarPlane);

}  // namespace Tarnwick
