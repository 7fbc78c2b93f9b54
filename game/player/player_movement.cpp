/*
 * Moves the player's capsule and works out its velocity for walking, jumping, falling, swimming
 * and climbing. Each frame Update first moves the capsule with the local velocity left by the
 * frame before, then handles landing and head bumps, and only then blends in the new input for the
 * next move. The water flag, the ladder lists filled by the trigger callbacks and the grounded
 * state choose which rule applies. Start hooks the motor into the player's jump and grounding
 * channels, and OnDestroy unhooks it; the water flags and splash sounds go out through the links.
 */
#include "game/player/player_movement.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace Vornholt {

namespace {
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
// The spawn snap: a ray from 1 unit above the feet, 3 units down.
constexpr float kSnapRayLift = 1.0f;
constexpr float kSnapRayLength = 3.0f;
constexpr float kSnapGap = 0.08f;
// Ladders climb slower than a jump starts.
constexpr float kClimbSpeedDivisor = 1.4f;
// Pushing bodies the capsule runs into.
constexpr float kPushForce = 30.0f;
constexpr float kPushLift = 0.35f;

// An empty list is accepted, because SetPosition may already have dropped the entry when the
// trigger exit arrives.
void DropOldest(std::vector<eng::Transform*>& queue) {
    if (!queue.empty()) queue.erase(queue.begin());
}
}  // namespace

void PlayerMovement::Awake() {
    NearLadders.reserve(4);
    PlatformLadders.reserve(4);
    // Stand on whatever is under the spawn point instead of dropping onto it.
    eng::Transform& root = GetTransform();
    // The ray covers 1 unit above the feet to 2 below. With feet at 2 and a deck at 0.5 it runs
    // from 3 to 0, and the feet end at 0.58. Without a hit the spawn point stays.
    const glm::vec3 up = root.Up();
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(root.Position() + up * kSnapRayLift, -up, hit, kSnapRayLength, eng::kAllLayers,
                              eng::QueryTriggerInteraction::Ignore))
        root.SetPosition(hit.point + kWorldUp * kSnapGap);
}

void PlayerMovement::Start() {
    Vornholt::Player* player = Player();
    if (!player) return;
    player->IsGrounded.AddChangeListener({this, &PlayerMovement::OnGroundingStateChanged});
    player->Jump.SetStartTryer({this, &PlayerMovement::Try_Jump});
}

// The player may be destroyed before this component, and then there is nothing left to unhook.
void PlayerMovement::OnDestroy() {
    Vornholt::Player* player = Player();
    if (!player || player->IsDestroyed()) return;
    player->IsGrounded.RemoveChangeListener({this, &PlayerMovement::OnGroundingStateChanged});
    player->Jump.RemoveStartTryer({this, &PlayerMovement::Try_Jump});
}

// Between -1.2 and -0.5 neither branch runs and isWater keeps its value, so a height near one
// limit does not flip the state.
void PlayerMovement::Init() {
    const float y = GetTransform().Position().y;
    if (y > kOutOfWaterHeight)
        EnterWater(false);
    else if (y < kIntoWaterHeight)
        EnterWater(true);
}

void PlayerMovement::SetPosition(const glm::vec3& pos) {
    // Out of the water until the fall says otherwise; the controller hears
    // it too, or it would keep the player swimming on the deck.
    EnterWater(false);
    m_DesiredVelocityLocal = glm::vec3(0.0f);
    // The controller is off while the root is written, so the teleport does not happen under an
    // active capsule.
    if (m_Controller) m_Controller->SetEnabled(false);
    GetTransform().SetPosition(pos);
    if (m_Controller) m_Controller->SetEnabled(true);
    DropOldest(PlatformLadders);
    DropOldest(NearLadders);
}

// Unlike SetPosition this leaves the water flag, the ladder lists and the controller alone. Update
// does nothing in the boat, so the cleared velocity also means he starts from rest afterwards.
void PlayerMovement::Ride(const glm::vec3& pos) {
    m_DesiredVelocityLocal = glm::vec3(0.0f);
    GetTransform().SetPosition(pos);
}

glm::vec3 PlayerMovement::Velocity() const {
    return m_Controller ? m_Controller->Velocity() : glm::vec3(0.0f);
}

bool PlayerMovement::IsGrounded() const {
    return m_Controller && m_Controller->IsGrounded();
}

float PlayerMovement::SlopeLimit() const {
    return m_Controller ? m_Controller->SlopeLimit() : 0.0f;
}

// Take-off speed that just reaches JumpHeight under the gravity UpdateAirborneMovement applies:
// sqrt(2 * 20 * 1) is about 6.32 with the defaults.
float PlayerMovement::JumpSpeed() const {
    return std::sqrt(2.0f * m_Gravity * m_JumpState.JumpHeight);
}

// Runs when something tries to start Jump; false refuses it. Only the velocity is set here, and
// the next Update moves the capsule. After a landing at 10.0 s a jump is refused until the time is
// past 10.3.
bool PlayerMovement::Try_Jump() {
    if (!m_JumpState.Enabled || !IsGrounded()) return false;
    if (!(eng::Time::Now() > m_LastLandTime + m_JumpState.JumpTimer)) return false;
    m_DesiredVelocityLocal.y = JumpSpeed();
    return true;
}

// Only grounded movement starts or stops Walk otherwise, so without this it would stay active in
// the air.
void PlayerMovement::OnGroundingStateChanged(bool grounded) {
    Vornholt::Player* player = Player();
    if (!grounded && player && player->Walk.Active()) player->Walk.ForceStop();
}

void PlayerMovement::Update() {
    Vornholt::Player* player = Player();
    if (!m_Controller || !player || playerState == Tarnwick::PlayerState::BOAT) return;
    const float dt = eng::Time::DeltaTime();
    eng::Transform& root = GetTransform();
    glm::vec3& v = m_DesiredVelocityLocal;

    // Counting on through 0: a countdown that lands on exactly 0 would
    // otherwise stop there and lock the ladders for good.
    if (timeToLadder >= 0.0f) timeToLadder -= dt;

    glm::vec3 motion;
    // A sea ladder takes a swimmer and goes on carrying him once he is out
    // of the water; someone walking or falling past it is not taken.
    if (!NearLadders.empty() && timeToLadder < 0.0f && (isWater || isLadder)) {
        motion = ClimbMotion(dt);
        if (root.Position().y > kOutOfWaterHeight) {
            EnterWater(false);
            if (ControllerUnderwater() && links.setUnderwater) links.setUnderwater(false);
        }
    } else if (!PlatformLadders.empty() && timeToLadder < 0.0f && !isWater) {
        // Platform ladders are the reverse case: they take a player who is not in the water.
        motion = ClimbMotion(dt);
    } else {
        if (m_Controller->IsGrounded()) {
            const glm::vec3 w = root.TransformDirection(v);
            // The fixed push down keeps the capsule on the deck over bumps.
            const float y = player->Jump.Active() ? w.y * dt : -m_CoreMovement.AntiBumpFactor;
            // The push is a distance per move, not a speed, so it is not scaled by dt; the deck
            // stops the capsule.
            motion = {w.x * dt, y, w.z * dt};
        } else {
            motion = root.TransformDirection(v * dt);
        }
        // First frame off the ladder: the lock keeps a trigger he is still touching, or touches
        // again at once, from taking him back for 1.5 seconds.
        if (isLadder) {
            timeToLadder = kLadderLockSeconds;
            isLadder = false;
        }
    }

    m_CollisionFlags = m_Controller->Move(motion);

    // m_PreviouslyGrounded still holds last frame's state, so a landing counts once and not on
    // each frame of contact.
    if (eng::HasFlag(m_CollisionFlags, eng::CollisionFlags::Below) && !m_PreviouslyGrounded) Land(*player);

    const bool grounded = m_Controller->IsGrounded();
    // Rising at 4 into a ceiling turns into falling at 2.6, instead of hanging there until gravity
    // uses up the speed.
    if (eng::HasFlag(m_CollisionFlags, eng::CollisionFlags::Above) && !grounded && v.y > 0.0f)
        v.y = -v.y * m_CoreMovement.HeadBounceFactor;

    const glm::vec2 input = player->MoveInput.Get();
    const glm::vec3 target = CalcTargetVelocity(input);
    // Grounded with Jump active matches no branch on purpose of the take-off: blending towards a
    // flat target would eat the upward speed before the capsule leaves the deck.
    if (isWater && !isLadder)
        UpdateWaterMove(dt, CalcLadder(input), v);
    else if (!grounded)
        UpdateAirborneMovement(dt, target, v);
    else if (!player->Jump.Active())
        UpdateGroundedMovement(dt, target, v);

    UpdateUnderwater();

    player->IsGrounded.Set(grounded);
    player->Velocity.Set(m_Controller->Velocity());
    // Must come last, since Land and UpdateAirborneMovement compare against the previous frame.
    m_PreviouslyGrounded = grounded;
}

glm::vec3 PlayerMovement::ClimbMotion(float dt) {
    isLadder = true;
    m_DesiredVelocityLocal.y = JumpSpeed() / kClimbSpeedDivisor;
    m_DesiredVelocityLocal.z = 0.0f;
    return GetTransform().TransformDirection(m_DesiredVelocityLocal * dt);
}

void PlayerMovement::Land(Vornholt::Player& player) {
    const bool wasJumping = player.Jump.Active();
    if (wasJumping) player.Jump.ForceStop();
    // Sent before the clamp, so listeners get the real fall speed: (2.5, -6, 0) reports 6 and is
    // then cut to about (0.38, -0.92, 0).
    player.FallImpact.Send(std::abs(m_DesiredVelocityLocal.y));
    m_LastLandTime = eng::Time::Now();
    // Landing from a jump must not slide the player on across the deck.
    if (wasJumping) m_DesiredVelocityLocal = eng::ClampMagnitude(m_DesiredVelocityLocal, 1.0f);
}

// Backward wins over sideways, and sideways over forward, so a forward diagonal uses SideSpeed.
float PlayerMovement::InputSpeed(glm::vec2 input) const {
    float speed = input.x != 0.0f ? m_CoreMovement.SideSpeed : m_CoreMovement.ForwardSpeed;
    if (input.y < 0.0f) speed = m_CoreMovement.BackSpeed;
    return speed;
}

float PlayerMovement::SpeedFactor() {
    Vornholt::Player* player = Player();
    return player ? player->MovementSpeedFactor.Get() : 1.0f;
}

// Only input longer than 1 is shortened, so a half-pushed stick gives half speed: (0, 0.5) becomes
// 1.25 forward, while (1, 1) becomes about 1.77 on each axis.
glm::vec3 PlayerMovement::CalcTargetVelocity(glm::vec2 input) {
    if (glm::dot(input, input) > 1.0f) input = glm::normalize(input);
    if (!(glm::dot(input, input) > 0.0f)) return glm::vec3(0.0f);
    return glm::vec3(input.x, 0.0f, input.y) * InputSpeed(input) * SpeedFactor();
}

// The vertical part depends on pitch and speed, not on how far the stick is pushed. Looking 30
// degrees up gives 0.5 * 2.5 = 1.25 upward; without input the speed is 0 and pitch has no effect.
glm::vec3 PlayerMovement::CalcLadder(glm::vec2 input) {
    if (glm::dot(input, input) > 1.0f) input = glm::normalize(input);
    float pitch = camTr ? camTr->Forward().y : 0.0f;
    float speed = 0.0f;
    if (glm::dot(input, input) > 0.0f) {
        speed = InputSpeed(input);
        if (input.y < 0.0f) pitch = -pitch;  // swimming backward rises when looking down
    }
    return glm::vec3(input.x * speed, pitch * speed, input.y * speed) * SpeedFactor();
}

void PlayerMovement::UpdateGroundedMovement(float dt, const glm::vec3& t, glm::vec3& v) {
    const float targetSq = glm::dot(t, t);
    const float rate = targetSq > 0.0f ? m_CoreMovement.Acceleration : m_CoreMovement.Damping;
    // At 0.02 s and rate 5 a tenth of the gap closes per frame; the clamp stops a long frame from
    // overshooting.
    v += (t - v) * eng::Clamp01(rate * dt);

    Vornholt::Player* player = Player();
    if (targetSq > kWalkThreshold && !player->Walk.Active())
        player->Walk.ForceStart();
    else if (targetSq < kWalkThreshold && player->Walk.Active())
        player->Walk.ForceStop();

    m_DistMovedSinceLastCycleEnded += glm::length(v) * dt;
    const float stepLength =
        m_CurrentMovementState ? m_CurrentMovementState->StepLength : m_CoreMovement.StepLength;
    // The step length changes by at most one unit per second, so it grows from 0 after the start.
    m_CurrentStepLength = eng::MoveTowards(m_CurrentStepLength, stepLength, dt);
    if (m_CurrentStepLength < m_DistMovedSinceLastCycleEnded) {
        // The remainder carries over: 1.25 moved with a step of 1.2 leaves 0.05 for the next
        // cycle.
        m_DistMovedSinceLastCycleEnded -= m_CurrentStepLength;
        player->MoveCycleEnded.Send();
    }
    // A paused first frame leaves the step length at 0; the phase stays 0 then.
    player->MoveCycle.Set(m_CurrentStepLength > 0.0f ? m_DistMovedSinceLastCycleEnded / m_CurrentStepLength
                                                     : 0.0f);
}

void PlayerMovement::UpdateAirborneMovement(float dt, const glm::vec3& t, glm::vec3& v) {
    Vornholt::Player* player = Player();
    // Walked off an edge: fall from rest, not from the grounded push.
    if (m_PreviouslyGrounded && !player->Jump.Active()) v.y = 0.0f;
    // Input adds to the velocity instead of blending towards a target, so momentum from the ground
    // is kept.
    v += t * m_CoreMovement.Acceleration * m_CoreMovement.AirborneControl * dt;
    v.y -= m_Gravity * dt;
    if (!isWater && GetTransform().Position().y < kIntoWaterHeight) {
        EnterWater(true);
        PlaySeaSound();
    }
}

// No gravity applies here; the vertical speed blends towards the target too, so the plunge of a
// fall dies out.
void PlayerMovement::UpdateWaterMove(float dt, const glm::vec3& t, glm::vec3& v) {
    const float rate = glm::dot(t, t) > 0.0f ? m_CoreMovement.Acceleration : m_CoreMovement.Damping;
    v += (t - v) * eng::Clamp01(rate * dt);
    if (rate < 10.0f) {
        timeSea += dt;
        if (timeSea > timerSeaSound) {
            timeSea = 0.0f;
            PlaySeaSound();
        }
    }
    // The swimmer floats with the head out and leaves the sea only on a ladder,
    // and goes no deeper than the sea floor, where a dive stops.
    eng::Transform& root = GetTransform();
    glm::vec3 p = root.Position();
    if (p.y > kSwimHeight) {
        p.y = kSwimHeight;
        root.SetPosition(p);
    } else if (p.y < seaFloor) {
        // With the default floor of minus infinity this is never reached. Only downward speed is
        // removed, so he can rise at once.
        p.y = seaFloor;
        root.SetPosition(p);
        v.y = std::max(v.y, 0.0f);
    }
}

void PlayerMovement::UpdateUnderwater() {
    const float y = GetTransform().Position().y;
    const bool underwater = ControllerUnderwater();
    if (underwater && y > posUnderwater) {
        if (links.setUnderwater) links.setUnderwater(false);
    } else if (!underwater && y < posUnderwater) {
        if (links.setUnderwater) links.setUnderwater(true);
    }
}

void PlayerMovement::EnterWater(bool inWater) {
    isWater = inWater;
    if (links.setInWater) links.setInWater(inWater);
}

void PlayerMovement::PlaySeaSound() {
    if (links.playSoundOther) links.playSoundOther(kSplashClip, kSplashVolume);
}

void PlayerMovement::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& go = other.GetGameObject();
    if (go.CompareTag(kLadderTag)) {
        NearLadders.push_back(&go.GetTransform());
        // Reaching a sea ladder restarts the wait for the next swimming sound.
        timeSea = 0.0f;
    } else if (go.CompareTag(kPlatformLadderTag)) {
        PlatformLadders.push_back(&go.GetTransform());
    }
}

void PlayerMovement::OnTriggerExit(eng::Collider& other) {
    const eng::GameObject& go = other.GetGameObject();
    if (go.CompareTag(kLadderTag))
        DropOldest(NearLadders);
    else if (go.CompareTag(kPlatformLadderTag))
        DropOldest(PlatformLadders);
}

void PlayerMovement::OnControllerColliderHit(const eng::ControllerColliderHit& hit) {
    if (!hit.rigidbody || !m_Controller) return;
    // The push grows with the capsule's speed: at 2 along x the force is (60, 21, 0), and standing
    // still gives none. The lift helps bodies over small edges.
    const float speed = glm::length(m_Controller->Velocity());
    hit.rigidbody->AddForceAtPosition(speed * kPushForce * (hit.moveDirection + kPushLift * kWorldUp),
                                      hit.point);
}

}  // namespace Vornholt
