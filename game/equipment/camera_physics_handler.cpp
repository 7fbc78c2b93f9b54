/*
 * Moves the camera by turning walking, looking, kicks and shakes into forces on pairs of springs
 * that work on its transform. Awake builds the springs and has to run before anything else here,
 * and OnEntityStart hooks up the player's steps, jumps and landings. Each FixedUpdate picks the
 * motion state, sums offset, bob and noise into m_State, pushes the main springs and ticks them
 * all. LateUpdate gives the springs their frame tick and releases queued kicks that have come due.
 */
#include "game/equipment/camera_physics_handler.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"

namespace Vornholt {

using Equipment::DelayedCameraForce;

// Dereferences all eight springs, so Awake must have made them. The two Override springs come
// first and the AddTo ones follow, so the additions land on top of what the overrides set; keep
// that order.
template <class Fn>
void CameraPhysicsHandler::ForEachSpring(Fn&& fn) {
    for (Spring* s :
         {m_PositionSpring.get(), m_RotationSpring.get(), m_PositionSpring_Force.get(),
          m_RotationSpring_Force.get(), m_PositionSpring_Recoil.get(), m_RotationSpring_Recoil.get(),
          m_PositionShakeSpring.get(), m_RotationShakeSpring.get()})
        fn(*s);
}

void CameraPhysicsHandler::Awake() {
    PhysicsEnabled = true;
    eng::Transform* t = &GetTransform();
    using T = Spring::Type;
    m_PositionSpring = std::make_unique<Spring>(T::OverrideLocalPosition, t, glm::vec3(0.0f), 25.0f);
    m_RotationSpring = std::make_unique<Spring>(T::OverrideLocalRotation, t, glm::vec3(0.0f), 25.0f);
    m_PositionSpring_Force = std::make_unique<Spring>(T::AddToLocalPosition, t, glm::vec3(0.0f), 25.0f);
    m_RotationSpring_Force = std::make_unique<Spring>(T::AddToLocalRotation, t, glm::vec3(0.0f), 25.0f);
    // The recoil pair takes its lerp speed from the spring controller, while the other springs use
    // a fixed 25.
    const float recoilLerp = m_SpringController.SpringLerpSpeed;
    m_PositionSpring_Recoil = std::make_unique<Spring>(T::AddToLocalPosition, t, glm::vec3(0.0f), recoilLerp);
    m_RotationSpring_Recoil = std::make_unique<Spring>(T::AddToLocalRotation, t, glm::vec3(0.0f), recoilLerp);
    m_PositionShakeSpring = std::make_unique<Spring>(T::AddToLocalPosition, t, glm::vec3(0.0f), 25.0f);
    m_RotationShakeSpring = std::make_unique<Spring>(T::AddToLocalRotation, t, glm::vec3(0.0f), 25.0f);
    // The main pair is left out because ChooseState adjusts it on entering a state, and the shake
    // pair gets its settings from the preset below.
    for (Spring* s : {m_PositionSpring_Force.get(), m_RotationSpring_Force.get(),
                      m_PositionSpring_Recoil.get(), m_RotationSpring_Recoil.get()})
        s->Adjust(Spring::Data::Default());
    if (m_CameraPhysicsPreset) {
        m_PositionShakeSpring->Adjust(m_CameraPhysicsPreset->CameraShakes.ShakeSpringSettings.Position);
        m_RotationShakeSpring->Adjust(m_CameraPhysicsPreset->CameraShakes.ShakeSpringSettings.Rotation);
    }
    // Both lists are trimmed at these same limits before a push, so they do not need to reallocate
    // during play.
    m_QueuedCamForces.reserve(kMaxQueuedForces);
    m_Shakes.reserve(kMaxShakes);
}

void CameraPhysicsHandler::OnEntityStart() {
    Vornholt::Player* player = Player();
    // Listening twice would call OnStep twice for a step and flip the foot back again, so the flag
    // lets this run once.
    if (!player || m_Listening) return;
    player->FallImpact.AddListener({this, &CameraPhysicsHandler::OnFallImpact});
    player->Jump.AddStartListener({this, &CameraPhysicsHandler::OnJump});
    player->MoveCycleEnded.AddListener({this, &CameraPhysicsHandler::OnStep});
    m_Listening = true;
}

void CameraPhysicsHandler::OnDestroy() {
    Vornholt::Player* player = Player();
    if (!m_Listening || !player) return;
    // The object and method pairs must match those added in OnEntityStart for the removal to find
    // them.
    player->FallImpact.RemoveListener({this, &CameraPhysicsHandler::OnFallImpact});
    player->Jump.RemoveStartListener({this, &CameraPhysicsHandler::OnJump});
    player->MoveCycleEnded.RemoveListener({this, &CameraPhysicsHandler::OnStep});
}

void CameraPhysicsHandler::PlayDelayedCameraForce(const DelayedCameraForce& force) {
    // Bounded, so a stream of kicks cannot grow the queue in play.
    if (m_QueuedCamForces.size() >= kMaxQueuedForces) m_QueuedCamForces.erase(m_QueuedCamForces.begin());
    // The delay is stored as a point in time: a force with a Delay of 0.2 queued at 10.0 plays in
    // the first LateUpdate at 10.2 or later.
    m_QueuedCamForces.push_back({force, eng::Time::Now() + force.Delay});
}

void CameraPhysicsHandler::PlayDelayedCameraForces(const std::vector<DelayedCameraForce>& forces) {
    for (const DelayedCameraForce& f : forces) PlayDelayedCameraForce(f);
}

void CameraPhysicsHandler::AdjustRecoilSprings(const SpringSettings& settings) {
    m_PositionSpring_Recoil->Adjust(settings.Position);
    m_RotationSpring_Recoil->Adjust(settings.Rotation);
}

void CameraPhysicsHandler::DoShake(const CameraShakeSettings& settings, float scale) {
    if (m_Shakes.size() >= kMaxShakes) m_Shakes.erase(m_Shakes.begin());
    CameraShake shake;
    // Keeps the address and not a copy, so the settings must outlive the shake.
    shake.settings = &settings;
    shake.scale = scale;
    // Each axis gets its own random sign, so two shakes with the same settings can push in
    // different directions.
    for (int i = 0; i < 3; ++i) shake.sign[i] = eng::Random::Range(0, 100) > 50 ? 1.0f : -1.0f;
    shake.endTime = eng::Time::Now() + settings.Duration;
    m_Shakes.push_back(shake);
}

void CameraPhysicsHandler::AddExplosionShake(float scale) {
    if (m_CameraPhysicsPreset) DoShake(m_CameraPhysicsPreset->CameraShakes.ExplosionShake, scale);
}

// Returns false once the time is up, which tells FixedUpdate to erase the shake; until then it
// adds one push to both shake springs.
bool CameraPhysicsHandler::UpdateShake(const CameraShake& shake, float now) {
    if (now > shake.endTime) return false;
    const CameraShakeSettings& s = *shake.settings;
    const float r = shake.endTime - now;
    // Decay is read at the share of time gone by: with a Duration of 2 and 0.5 left, that is 1 -
    // 0.25 = 0.75. A zero Duration reads the end of the curve instead of dividing by zero.
    const float d = s.Decay.Evaluate(s.Duration > 0.0f ? 1.0f - r / s.Duration : 1.0f);
    // The angle follows the time left, so it runs down to 0 at the end. The y axis uses the cosine
    // and is out of step with x and z.
    const float a = r * s.Speed;
    const glm::vec3 wave(std::sin(a), std::cos(a), std::sin(a));
    m_PositionShakeSpring->AddForce(shake.scale * shake.sign * wave * s.PositionAmplitude * d);
    m_RotationShakeSpring->AddForce(shake.scale * shake.sign * wave * s.RotationAmplitude * d);
    return true;
}

// Needs a preset, which FixedUpdate checks before calling. Afterwards m_CurrentState is not null.
void CameraPhysicsHandler::ChooseState(Vornholt::Player& player) {
    const CameraPhysicsPreset& p = *m_CameraPhysicsPreset;
    const glm::vec3 v = player.Velocity.Get();
    // The squared speed is compared, which saves a root: 0.2 stands for about 0.45 units a second.
    const bool walking = player.Walk.Active() && glm::dot(v, v) > 0.2f;
    const CameraMotionState* next = walking ? &p.WalkState : &p.IdleState;
    // States are compared by address, so staying in one neither adjusts the springs again nor
    // replays its forces.
    if (next == m_CurrentState) return;
    if (m_CurrentState) PlayDelayedCameraForces(m_CurrentState->ExitForces);
    m_PositionSpring->Adjust(next->SpringSettings.Position);
    m_RotationSpring->Adjust(next->SpringSettings.Rotation);
    PlayDelayedCameraForces(next->EnterForces);
    m_CurrentState = next;
}

void CameraPhysicsHandler::FixedUpdate() {
    if (!PhysicsEnabled) return;
    Vornholt::Player* player = Player();
    if (m_CameraPhysicsPreset && player) {
        const CameraPhysicsPreset& p = *m_CameraPhysicsPreset;
        const float dt = eng::Time::FixedDeltaTime();
        // Cleared every step, because the parts below add to it; otherwise offsets would pile up
        // from step to step.
        m_State = {};
        ChooseState(*player);
        const CameraMotionState& st = *m_CurrentState;
        const bool aiming = player->Aim.Active();
        if (st.Offset.Enabled && !player->Reload.Active()) {
            // The preset's numbers are scaled down here: a position offset of 50 becomes 0.005,
            // and a rotation offset of 50 becomes 1.
            m_State.position += st.Offset.PositionOffset * 1e-4f;
            m_State.rotation += st.Offset.RotationOffset * 0.02f;
        }
        if (st.Bob.Enabled) {
            // A step covers half a turn and the other foot adds the other half, so two steps make
            // one full wave. At a MoveCycle of 0.5 the phase is pi/2 on one foot and 3pi/2 on the
            // other.
            const float phase =
                player->MoveCycle.Get() * glm::pi<float>() + (m_LastFootDown ? glm::pi<float>() : 0.0f);
            Equipment::AddBob(m_State, st.Bob, phase, 1.0f, 1e-4f, m_SpringController);
        }
        if (aiming) {
            // The aiming bob runs on time and not on steps, so it goes on while standing still.
            // Wrapping at a full turn keeps the number small without a jump in the wave.
            m_CurrentStaticBobParam += p.AimState.Bob.BobSpeed * dt;
            if (m_CurrentStaticBobParam >= glm::two_pi<float>())
                m_CurrentStaticBobParam -= glm::two_pi<float>();
            Equipment::AddBob(m_State, p.AimState.Bob, m_CurrentStaticBobParam, AimHeadbobMod, 1e-4f,
                              m_SpringController);
        }
        // Sway goes onto the springs at once.
        const float s = dt * (aiming ? p.Sway.AimMultiplier : 1.0f);
        Equipment::ApplyLookSway(*m_PositionSpring, *m_RotationSpring, p.Sway,
                                 Equipment::ScaledLook(p.Sway, player->LookInput.Get()), s);
        const glm::vec3 vel = player->Velocity.Get();
        // Vertical speeds below 1.5 count as none, so small bumps underfoot do not set off the
        // fall sway.
        const float vy = std::fabs(vel.y) < 1.5f ? 0.0f : vel.y;
        const glm::vec3 strafe =
            glm::inverse(GetTransform().Rotation()) * glm::vec3(vel.x / 60.0f, vy / 60.0f, 0.0f);
        const float grounded = player->IsGrounded.Get() ? s * 15.0f : 1.0f;
        m_RotationSpring->AddForce(Equipment::FallSwayForce(p.Sway, vy, s, grounded));
        Equipment::ApplyStrafeSway(*m_PositionSpring, *m_RotationSpring, p.Sway, strafe, s);
        if (st.Noise.Enabled)
            Equipment::AddNoise(m_State, st.Noise, aiming ? p.AimState.Noise : st.Noise, eng::Time::Now());
        // The summed offsets reach the main springs here, before the tick below, so they act in
        // this same step.
        m_PositionSpring->AddForce(m_State.position * m_SpringController.SpringForceMultiplier);
        m_RotationSpring->AddForce(m_State.rotation * m_SpringController.SpringForceMultiplier);
    }
    // Outside the preset check on purpose of order: without a player or preset, kicks and shakes
    // already on the springs still play out.
    ForEachSpring([](Spring& s) { s.PhysicsTick(); });
    const float now = eng::Time::Now();
    // Shake forces are added after the tick, so the next fixed step is the first to use them.
    std::erase_if(m_Shakes, [&](const CameraShake& shake) { return !UpdateShake(shake, now); });
}

void CameraPhysicsHandler::LateUpdate() {
    if (!PhysicsEnabled) return;
    const float dt = eng::Time::DeltaTime();
    ForEachSpring([dt](Spring& s) { s.FrameTick(dt); });
    const float now = eng::Time::Now();
    // Compacts the queue in place and keeps its order. Delays differ, so due forces can sit
    // anywhere: with times 1, 5 and 2 at time 3, only 5 remains. Since kept is at most i, no
    // unread entry is overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < m_QueuedCamForces.size(); ++i) {
        const auto& q = m_QueuedCamForces[i];
        if (q.PlayTime <= now)
            m_RotationSpring_Force->AddForce(q.DelayedForce.Force);
        else
            m_QueuedCamForces[kept++] = q;
    }
    m_QueuedCamForces.resize(kept);
}

void CameraPhysicsHandler::OnStep() {
    Vornholt::Player* player = Player();
    if (!player || !m_CameraPhysicsPreset) return;
    const glm::vec3 v = player->Velocity.Get();
    if (glm::dot(v, v) > 0.2f) {
        if (m_CurrentState && m_CurrentState->StepForce.Enabled && !player->Aim.Active())
            Equipment::ApplyKick(*m_PositionSpring, *m_RotationSpring, m_CurrentState->StepForce, 1e-4f,
                                 0.01f);
        // The foot changes even when the step kick is off or the player is aiming, because the bob
        // phase in FixedUpdate relies on it.
        m_LastFootDown = m_LastFootDown == 0 ? 1 : 0;
    }
}

void CameraPhysicsHandler::OnJump() {
    // The kick goes to the main springs, so it is shaped by the settings of the current motion
    // state.
    if (m_CameraPhysicsPreset && m_CameraPhysicsPreset->Jump.Enabled)
        Equipment::ApplyKick(*m_PositionSpring, *m_RotationSpring, m_CameraPhysicsPreset->Jump, 0.01f, 0.1f);
}

void CameraPhysicsHandler::OnFallImpact(float speed) {
    if (!m_CameraPhysicsPreset) return;
    const auto& fi = m_CameraPhysicsPreset->FallImpact;
    const float v = std::fabs(speed);
    // The x of the range is the speed a landing must exceed to be felt at all.
    if (v <= fi.FallImpactRange.x) return;
    // Strength is the share of y, not of the span between x and y. With a range of 4 to 20, a
    // speed of 10 gives 0.5, 30 is held at 1, and one just over 4 starts near 0.2.
    const float f = std::clamp(v / fi.FallImpactRange.y, 0.0f, 1.0f);
    // The inverse rotation brings the push into the camera's own axes, so it keeps its world
    // direction whichever way the player looks.
    const glm::vec3 local = glm::inverse(GetTransform().Rotation()) * fi.PosForce.Force;
    m_PositionSpring_Force->AddForce(SpringForce(local, fi.PosForce.Distribution) * f);
    m_RotationSpring_Force->AddForce(fi.RotForce * f);
}

}  // namespace Vornholt
