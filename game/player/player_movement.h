#pragma once
// The player's motor: moves the capsule each frame from MoveInput - walking
// on the raft, jumping and falling, swimming at and below the sea surface
// (y = 0) and climbing out of it on ladders - and publishes IsGrounded,
// Velocity, Walk, the end of Jump, FallImpact and the step cycle. It also
// decides when the player is in the water and when the camera is under it.
// Heights below are world heights of the root, whose pivot is at the feet.
#include <limits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/animation_curve.h"
#include "engine/physics/collision_flags.h"
#include "game/core/common/game_state.h"
#include "game/framework/player_component.h"
#include "game/player/player_movement_links.h"

namespace eng {
class CharacterController;
class Transform;
}  // namespace eng

namespace Vornholt {

class PlayerMovement : public PlayerComponent {
public:
    struct CoreMovementModule {
        float Acceleration = 5.0f;
        float Damping = 8.0f;
        float AirborneControl = 0.15f;
        float StepLength = 1.2f;
        float ForwardSpeed = 2.5f;
        float BackSpeed = 2.5f;
        float SideSpeed = 2.5f;
        eng::AnimationCurve SlopeSpeedMult = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);  // not read
        float AntiBumpFactor = 1.0f;
        float HeadBounceFactor = 0.65f;
    };
    struct MovementStateModule {
        bool Enabled = true;
        float SpeedMultiplier = 4.5f;
        float StepLength = 1.9f;
    };
    struct LowerHeightStateModule : MovementStateModule {
        float ControllerHeight = 1.0f;
        float TransitionDuration = 0.3f;
    };
    struct JumpStateModule {
        bool Enabled = true;
        float JumpHeight = 1.0f;
        float JumpTimer = 0.3f;  // seconds after a landing before the next jump
    };
    struct SlidingStateModule {
        bool Enabled = false;
        float SlideTreeshold = 32.0f;
        float SlideSpeed = 15.0f;
    };

    static constexpr const char* kLadderTag = "Ladder";
    static constexpr const char* kPlatformLadderTag = "LadderPlatform";
    // Leaving the water on a sea ladder, falling into it, and the swimmer's
    // highest float height.
    static constexpr float kOutOfWaterHeight = -0.5f;
    static constexpr float kIntoWaterHeight = -1.2f;
    static constexpr float kSwimHeight = -1.51f;
    static constexpr float kLadderLockSeconds = 1.5f;
    static constexpr float kWalkThreshold = 0.05f;  // squared target speed that counts as walking
    static constexpr int kSplashClip = 0;
    static constexpr float kSplashVolume = 0.5f;

    // Set by the scene.
    eng::CharacterController* m_Controller = nullptr;
    float m_Gravity = 20.0f;
    CoreMovementModule m_CoreMovement;
    MovementStateModule m_RunState;  // no operation enters it
    JumpStateModule m_JumpState;
    SlidingStateModule m_SlidingState;  // no operation reads it
    eng::Transform* camTr = nullptr;    // its pitch steers swimming up and down
    float posUnderwater = -1.9f;        // root height below which the camera is under water
    float timerSeaSound = 1.5f;         // seconds between two swimming sounds
    // World height of the sea floor: a swimmer's feet go no lower. Nothing
    // stands there to collide with, so a swimmer resting on it swims off
    // freely; the scene sets it from the configuration.
    float seaFloor = -std::numeric_limits<float>::infinity();
    PlayerMovementLinks links;

    // Written by the game controller. In the boat the player does not move by
    // himself: the boat carries him (Ride).
    Tarnwick::PlayerState playerState = Tarnwick::PlayerState::DEFAULT;
    float timeSea = 0.0f;
    float timeToLadder = -1.0f;  // ladders work only while below 0
    bool isLadder = false;       // climbing this frame
    bool isWater = false;        // swimming
    // Ladder triggers the capsule is inside, oldest first. Only their number
    // is read, so an entry never needs to outlive its ladder.
    std::vector<eng::Transform*> NearLadders;
    std::vector<eng::Transform*> PlatformLadders;
    glm::vec3 SurfaceNormal{0.0f, 1.0f, 0.0f};  // stored only

    void Init();
    void SetPosition(const glm::vec3& pos);
    // Carried by the boat: the feet go to `pos`, nothing else changes.
    void Ride(const glm::vec3& pos);
    void SetPlayerState(Tarnwick::PlayerState _state) { playerState = _state; }

    glm::vec3 Velocity() const;
    bool IsGrounded() const;
    float SlopeLimit() const;

    // Local frame: x right, y up, z forward; units per second.
    const glm::vec3& DesiredVelocityLocal() const { return m_DesiredVelocityLocal; }
    float LastLandTime() const { return m_LastLandTime; }
    float CurrentStepLength() const { return m_CurrentStepLength; }
    eng::CollisionFlags LastCollisionFlags() const { return m_CollisionFlags; }

    glm::vec3 CalcTargetVelocity(glm::vec2 input);
    // The swimming target: forward input follows the camera's pitch.
    glm::vec3 CalcLadder(glm::vec2 input);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void OnControllerColliderHit(const eng::ControllerColliderHit& hit) override;

private:
    bool Try_Jump();
    void OnGroundingStateChanged(bool grounded);
    float JumpSpeed() const;
    float InputSpeed(glm::vec2 input) const;
    float SpeedFactor();
    glm::vec3 ClimbMotion(float dt);
    void Land(Vornholt::Player& player);
    void UpdateGroundedMovement(float dt, const glm::vec3& t, glm::vec3& v);
    void UpdateAirborneMovement(float dt, const glm::vec3& t, glm::vec3& v);
    void UpdateWaterMove(float dt, const glm::vec3& t, glm::vec3& v);
    void UpdateUnderwater();
    void EnterWater(bool inWater);
    bool ControllerUnderwater() const { return links.isUnderwater && links.isUnderwater(); }
    void PlaySeaSound();

    MovementStateModule* m_CurrentMovementState = nullptr;  // none in this game
    glm::vec3 m_DesiredVelocityLocal{0.0f};
    glm::vec3 m_SlideVelocity{0.0f};  // not read
    eng::CollisionFlags m_CollisionFlags = eng::CollisionFlags::None;
    bool m_PreviouslyGrounded = false;
    float m_LastLandTime = 0.0f;
    float m_DistMovedSinceLastCycleEnded = 0.0f;
    float m_CurrentStepLength = 0.0f;
};

}  // namespace Vornholt
