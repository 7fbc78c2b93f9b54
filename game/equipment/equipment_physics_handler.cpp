/*
 * Turns the player's movement into forces on four springs that move one pivot object, the parent
 * of the view model's children. Start builds the pivot and springs, and OnChangeItem supplies an
 * item's settings and recentres the children on its grip. FixedUpdate picks a motion state,
 * gathers offset, bob and noise into m_State, adds them with the sway as forces and steps the
 * springs; LateUpdate then ticks them with the frame's time. Both return early until the springs
 * exist and an item's settings are set.
 */
#include "game/equipment/equipment_physics_handler.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"

namespace Vornholt::Equipment {

namespace {
// Weakens the exit kick on going into aim and the enter kick on coming out of it: a force of 2
// becomes 0.3.
constexpr float kAimKickFactor = 0.15f;
}

void EquipmentPhysicsHandler::Start() {
    eng::Transform& self = GetTransform();
    self.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    self.SetLocalScale(glm::vec3(1.0f));
    // The children are listed before the pivot is created, because the pivot becomes a child of
    // this object too and must not be parented to itself. Their authored positions are kept so
    // that OnChangeItem can start afresh for each item.
    for (eng::Transform* child : self.Children()) {
        m_PivotChildren.emplace_back(&child->GetGameObject());
        m_ChildPositions.push_back(child->LocalPosition());
    }
    eng::GameObject* pivot = GetWorld().CreateObject("Pivot", &self);
    pivot->SetLayer(GetGameObject().Layer());
    m_Pivot.Reset(pivot);
    for (auto& child : m_PivotChildren)
        if (child.Get()) child->GetTransform().SetParent(&pivot->GetTransform(), false);
    eng::Transform* p = &pivot->GetTransform();
    using T = Spring::Type;
    const float lerp = m_SpringController.SpringLerpSpeed;
    // The first pair overrides the pivot's local pose and the recoil pair adds to it, so
    // LateUpdate ticks the overriding pair first.
    m_PositionSpring = std::make_unique<Spring>(T::OverrideLocalPosition, p, glm::vec3(0.0f), lerp);
    m_RotationSpring = std::make_unique<Spring>(T::OverrideLocalRotation, p, glm::vec3(0.0f), lerp);
    m_PosRecoilSpring = std::make_unique<Spring>(T::AddToLocalPosition, p, glm::vec3(0.0f), 25.0f);
    m_RotRecoilSpring = std::make_unique<Spring>(T::AddToLocalRotation, p, glm::vec3(0.0f), 25.0f);
    // m_Listening stops a second subscription and tells OnDestroy whether there is one to undo.
    if (Vornholt::Player* player = Player(); player && !m_Listening) {
        player->MoveCycleEnded.AddListener({this, &EquipmentPhysicsHandler::OnStep});
        player->Jump.AddStartListener({this, &EquipmentPhysicsHandler::OnJump});
        m_Listening = true;
    }
}

void EquipmentPhysicsHandler::OnDestroy() {
    Vornholt::Player* player = Player();
    if (!m_Listening || !player) return;
    player->MoveCycleEnded.RemoveListener({this, &EquipmentPhysicsHandler::OnStep});
    player->Jump.RemoveStartListener({this, &EquipmentPhysicsHandler::OnJump});
}

eng::Transform* EquipmentPhysicsHandler::PivotTransform() const {
    eng::GameObject* pivot = m_Pivot.Get();
    return pivot ? &pivot->GetTransform() : nullptr;
}

// A null info is stored and ends the call there: the ticks then stop and the pose stays where it
// was.
void EquipmentPhysicsHandler::OnChangeItem(const EquipmentPhysicsInfo* info, eng::Transform* pivotPhys) {
    eng::Transform* pivot = PivotTransform();
    if (!pivot) return;
    m_Physics = info;
    if (!info) return;
    m_PositionSpring->Reset();
    m_RotationSpring->Reset();
    m_State = {};
    // With no current state, the next TrySetState gives no exit kick for the old item and does not
    // compare against its states.
    m_CurrentState = nullptr;
    // Back to the authored pose, then shift so the item's pivot point is the
    // pivot's origin: the springs then turn the item about its own grip.
    eng::Transform& self = GetTransform();
    self.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    pivot->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (size_t i = 0; i < m_PivotChildren.size(); ++i)
        if (eng::GameObject* c = m_PivotChildren[i].Get())
            c->GetTransform().SetLocalPosition(m_ChildPositions[i]);
    // Measured only after both transforms and the children are back in their authored pose, or the
    // last item's shift would be counted again.
    const glm::vec3 grip = pivotPhys ? self.InverseTransformPoint(pivotPhys->Position()) : glm::vec3(0.0f);
    for (size_t i = 0; i < m_PivotChildren.size(); ++i)
        if (eng::GameObject* c = m_PivotChildren[i].Get())
            c->GetTransform().SetLocalPosition(m_ChildPositions[i] - grip);
    // Moving this object by the grip cancels the shift of the children. With a grip z of 0.4, a
    // child authored at 0.5 sits at 0.1 under the pivot, and with no base offsets 0.4 + 0.1 puts
    // it back at 0.5.
    self.SetLocalPositionAndRotation(grip + info->GeneralSettings.BasePosOffset,
                                     eng::EulerToQuat(info->GeneralSettings.BaseRotOffset));
}

void EquipmentPhysicsHandler::AdjustRecoilSprings(const SpringSettings& settings) {
    m_PosRecoilSpring->Adjust(settings.Position);
    m_RotRecoilSpring->Adjust(settings.Rotation);
}

// States are told apart by address, so next must point into the current item's settings. Asking
// again for the state in force does nothing, which lets FixedUpdate call this on each step.
void EquipmentPhysicsHandler::TrySetState(const EquipmentMotionState* next) {
    if (!m_Physics || next == m_CurrentState || !next) return;
    const EquipmentMotionState* previous = m_CurrentState;
    const float now = eng::Time::Now();
    // The exit kick is left out while the old state's entry offset is still running, and on the
    // way from crouch to aim.
    if (previous && (!previous->EntryOffset.Enabled || now > m_ChangeToDefaultOffestTime) &&
        !(previous == &m_Physics->CrouchState && next == &m_Physics->AimState)) {
        const float f = next == &m_Physics->AimState ? kAimKickFactor : 1.0f;
        m_RotationSpring->AddForce(previous->ExitForce * f);
        m_PositionSpring->AddForce(previous->PosExitForce * f);
    }
    m_CurrentState = next;
    m_PositionSpring->Adjust(next->SpringSettings.Position);
    m_RotationSpring->Adjust(next->SpringSettings.Rotation);
    if (next->EntryOffset.Enabled) m_ChangeToDefaultOffestTime = now + next->EntryOffset.EntryOffsetDuration;
    m_LerpedOffset = 0.0f;
    const float f = previous == &m_Physics->AimState ? kAimKickFactor : 1.0f;
    m_RotationSpring->AddForce(next->EnterForce * f);
    m_PositionSpring->AddForce(next->PosEnterForce * f);
}

void EquipmentPhysicsHandler::GatherOffset(const EquipmentMotionState& st, bool reloading) {
    if (!st.Offset.Enabled || reloading) return;
    const OffsetModule* o = &st.Offset;
    float k = 1.0f;
    if (st.EntryOffset.Enabled) {
        if (eng::Time::Now() < m_ChangeToDefaultOffestTime) {
            o = &st.EntryOffset.Offset;
        } else {
            const float dt = eng::Time::FixedDeltaTime();
            // Once the entry offset has run out, the normal offset fades in from zero. With a step
            // of 0.02 and a speed of 5, k goes 0.1, 0.19, 0.271; the clamp keeps a high speed from
            // overshooting 1.
            m_LerpedOffset +=
                (1.0f - m_LerpedOffset) * std::clamp(dt * st.EntryOffset.LerpToOffsetSpeed, 0.0f, 1.0f);
            k = m_LerpedOffset;
        }
    }
    m_State.position += o->PositionOffset * 1e-4f * k;
    m_State.rotation += o->RotationOffset * 0.02f * k;
}

void EquipmentPhysicsHandler::FixedUpdate() {
    Vornholt::Player* player = Player();
    if (!m_Physics || !player || !m_PositionSpring) return;
    const EquipmentPhysicsInfo& info = *m_Physics;
    const float dt = eng::Time::FixedDeltaTime();
    m_State = {};
    const glm::vec3 vel = player->Velocity.Get();
    const float speedSq = glm::dot(vel, vel);
    const bool aiming = player->Aim.Active();
    if (aiming)
        TrySetState(&info.AimState);
    else if (player->Walk.Active() && speedSq > 0.2f)
        TrySetState(&info.WalkState);
    else
        TrySetState(&info.IdleState);
    // Not null here: m_Physics is set, and one of the calls above has just passed a state of it.
    const EquipmentMotionState& st = *m_CurrentState;
    GatherOffset(st, player->Reload.Active());
    if (st.Bob.Enabled && !(aiming && speedSq < 0.1f)) {
        // The foot flag adds half a turn: a move cycle of 0.5 gives a phase of 0.5 pi on one foot
        // and 1.5 pi on the other.
        const float phase =
            player->MoveCycle.Get() * glm::pi<float>() + (m_LastFootDown ? glm::pi<float>() : 0.0f);
        AddBob(m_State, st.Bob, phase, 1.0f, 1e-5f, m_SpringController);
    }
    const float s = dt * (aiming ? info.Sway.AimMultiplier : 1.0f);
    ApplyLookSway(*m_PositionSpring, *m_RotationSpring, info.Sway,
                  ScaledLook(info.Sway, player->LookInput.Get()), s);
    const glm::vec3 local = glm::inverse(GetTransform().Rotation()) * (vel / 60.0f);
    // On the ground the fall sway is scaled down, to 0.6 at a step of 0.02; in the air it has its
    // full strength.
    const float grounded = player->IsGrounded.Get() ? dt * 30.0f : 1.0f;
    m_RotationSpring->AddForce(FallSwayForce(info.Sway, vel.y, dt, grounded));
    ApplyStrafeSway(*m_PositionSpring, *m_RotationSpring, info.Sway, local, s);
    if (st.Noise.Enabled) AddNoise(m_State, st.Noise, st.Noise, eng::Time::Now());
    // The gathered offsets go in as forces, not as a pose, and must be added before the ticks
    // below to count in this step.
    m_PositionSpring->AddForce(m_State.position * m_SpringController.SpringForceMultiplier);
    m_RotationSpring->AddForce(m_State.rotation * m_SpringController.SpringForceMultiplier);
    m_RotationSpring->PhysicsTick();
    m_PositionSpring->PhysicsTick();
    m_PosRecoilSpring->PhysicsTick();
    m_RotRecoilSpring->PhysicsTick();
}

void EquipmentPhysicsHandler::LateUpdate() {
    if (!m_Physics || !m_PositionSpring) return;
    const float dt = eng::Time::DeltaTime();
    m_RotationSpring->FrameTick(dt);
    m_PositionSpring->FrameTick(dt);
    m_PosRecoilSpring->FrameTick(dt);
    m_RotRecoilSpring->FrameTick(dt);
}

void EquipmentPhysicsHandler::OnStep() {
    Vornholt::Player* player = Player();
    if (!player || !m_Physics) return;
    const glm::vec3 v = player->Velocity.Get();
    if (glm::dot(v, v) > 0.2f && player->Walk.Active() && m_Physics->WalkStepForce.Enabled &&
        !player->Aim.Active())
        ApplyKick(*m_PositionSpring, *m_RotationSpring, m_Physics->WalkStepForce, 1e-4f, 0.01f);
    // The foot changes even when no kick was given, so the bob's phase in FixedUpdate keeps
    // alternating while the player aims.
    m_LastFootDown = m_LastFootDown == 0 ? 1 : 0;
}

void EquipmentPhysicsHandler::OnJump() {
    // The scales are larger than those OnStep passes, so jump and step figures in an item's
    // settings are not interchangeable.
    if (m_Physics && m_Physics->Jump.Enabled)
        ApplyKick(*m_PositionSpring, *m_RotationSpring, m_Physics->Jump, 0.01f, 0.1f);
}

}  // namespace Vornholt::Equipment
