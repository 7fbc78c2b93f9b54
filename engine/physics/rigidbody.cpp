/*
 * Carries mass, velocity, force and pose requests from a component to its Bullet body and reads
 * the body's state back. Live yields the Bullet body while its record is not dirty; Ready flushes
 * dirty bodies first, so a write made just after a collider change still reaches Bullet. Without a
 * live body, the getters fall back to the held velocities or the transform, and forces do nothing.
 * OnEnable adds the body to the PhysicsWorld, and OnDisable or the destructor removes it. Mass and
 * gravity changes are pushed to the existing record, while a kinematic switch rebuilds the body.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_record.h"
#include "engine/physics/physics_world.h"

namespace eng {

using namespace physics_detail;

namespace {

// Keeps the mass above zero, since Bullet treats a mass of zero as a static body.
constexpr float kMinMass = 1e-7f;

// The Bullet body when it is in the world.
btRigidBody* Live(BodyRecord* record) {
    // A dirty record counts as absent, so callers do not read a body that still awaits its
    // rebuild.
    return record && !record->dirty ? record->body.get() : nullptr;
}

// Inertia tensor in world space times a vector (for mass-independent torques).
btVector3 WorldInertiaTimes(const btRigidBody& body, const btVector3& v) {
    const btVector3& inv = body.getInvInertiaDiagLocal();
    // Bullet stores the inverse inertia and uses 0 for an axis that cannot turn. Such an axis gets
    // 0 here instead of a division by zero; an inverse of 0.5 gives an inertia of 2.
    btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                      inv.z() > 0 ? 1 / inv.z() : 0);
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    // The inertia is diagonal only in the body's own axes, so v is turned into that frame, scaled
    // per axis and turned back. The transpose serves as the inverse because the basis is a pure
    // rotation.
    btVector3 local = basis.transpose() * v;
    return basis * (local * inertia);
}

}  // namespace

Rigidbody::~Rigidbody() {
    // Covers destruction while the component still belongs to a physics world.
    if (m_Physics) m_Physics->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(GetWorld()).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (m_Physics) m_Physics->RemoveBody(*this);
}

btRigidBody* Rigidbody::Ready() {
    // A collider that just joined leaves the body out of the world until it
    // is rebuilt; forces given now must not be lost.
    if (m_Record && m_Record->dirty && m_Physics) m_Physics->FlushDirtyBodies();
    return Live(m_Record);
}

void Rigidbody::PushSettings() {
    if (m_Physics && m_Record) m_Physics->ApplyBodySettings(*m_Record);
}

void Rigidbody::SetMass(float mass) {
    // A NaN or infinite mass is ignored and the old value stays; zero and negative values become
    // kMinMass.
    m_Mass = std::isfinite(mass) ? std::max(mass, kMinMass) : m_Mass;
    PushSettings();
}

void Rigidbody::SetDrag(float drag) {
    m_Drag = std::max(drag, 0.0f);
}

void Rigidbody::SetAngularDrag(float drag) {
    m_AngularDrag = std::max(drag, 0.0f);
}

void Rigidbody::SetUseGravity(bool use) {
    if (m_UseGravity == use) return;
    m_UseGravity = use;
    PushSettings();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (m_IsKinematic == kinematic) return;
    if (kinematic) {
        // Bullet drops a kinematic body's velocity; nothing to keep.
        m_Velocity = Velocity();
        m_AngularVelocity = AngularVelocity();
    }
    m_IsKinematic = kinematic;
    // Must follow the assignment above, so that the rebuild sees the new mode.
    if (m_Physics) m_Physics->RebuildBody(*this);
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation mode) {
    m_Interpolation = mode;
}

glm::vec3 Rigidbody::Velocity() const {
    if (btRigidBody* b = Live(m_Record)) return ToGlm(b->getLinearVelocity());
    return m_Velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    // The field is written even with no body or a kinematic one, so the value is held until a live
    // body can answer instead.
    m_Velocity = velocity;
    if (btRigidBody* b = Ready(); b && !m_IsKinematic) {
        b->setLinearVelocity(ToBt(velocity));
        // Bullet does not integrate a sleeping body, so without this the new velocity would have
        // no effect.
        b->activate(true);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    if (btRigidBody* b = Live(m_Record)) return ToGlm(b->getAngularVelocity());
    return m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    glm::vec3 w = velocity;
    float speed = glm::length(w);
    // Scales the vector and keeps its axis: a speed of 14 with a maximum of 7 is halved. A zero
    // vector never enters the branch, so there is no division by zero.
    if (speed > m_MaxAngularVelocity) w *= m_MaxAngularVelocity / speed;
    m_AngularVelocity = w;
    if (btRigidBody* b = Ready(); b && !m_IsKinematic) {
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
    }
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    // Applies to later SetAngularVelocity calls; the present spin is not clamped here.
    m_MaxAngularVelocity = std::max(radiansPerSecond, 0.0f);
}

glm::vec3 Rigidbody::Position() const {
    // Bullet's body frame sits at the centre of mass along the principal axes. The body pose is
    // the object pose times principal, so multiplying by the inverse recovers the object's pose.
    if (btRigidBody* b = Live(m_Record))
        return PositionOf(b->getWorldTransform() * m_Record->principal.inverse());
    return GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const {
    if (btRigidBody* b = Live(m_Record))
        return RotationOf(b->getWorldTransform() * m_Record->principal.inverse());
    return GetTransform().Rotation();
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    if (btRigidBody* b = Live(m_Record)) return ToGlm(b->getCenterOfMassPosition());
    // With no live body there is no computed centre of mass, so the object's origin stands in for
    // it.
    return GetTransform().Position();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
    // The transform is written first, so it holds the new pose even when there is no live body to
    // teleport.
    if (Ready()) m_Physics->TeleportBody(*m_Record);
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
    GetTransform().SetRotation(rotation);
    if (Ready()) m_Physics->TeleportBody(*m_Record);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!m_Record) return;
    // The request waits in the record for the next step. A second call before then overwrites the
    // first, and without a record the request is dropped.
    m_Record->hasMovePosition = true;
    m_Record->movePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!m_Record) return;
    m_Record->hasMoveRotation = true;
    m_Record->moveRotation = glm::normalize(rotation);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* b = Ready();
    if (!b || m_IsKinematic) return;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the mass, so multiplying by it first cancels that: an
            // acceleration of 3 on mass 2 is applied as force 6.
            b->applyCentralForce(f * m_Mass);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Changes the velocity directly, so the mass plays no part.
            b->setLinearVelocity(b->getLinearVelocity() + f);
            break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    // Uses the object's rotation, not that of Bullet's principal frame, so the axes match what the
    // caller sees on the transform.
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* b = Ready();
    if (!b || m_IsKinematic) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // The rotational counterpart of multiplying by mass: the inertia applied here cancels
            // the inverse inertia that Bullet applies.
            b->applyTorque(WorldInertiaTimes(*b, t));
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t);
            break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    btRigidBody* b = Ready();
    if (!b || m_IsKinematic) return;
    btVector3 f = ToBt(force);
    // Bullet expects the point relative to the centre of mass, in world axes. A zero arm gives a
    // pure push with no turn.
    btVector3 arm = ToBt(position) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            b->applyForce(f * m_Mass, arm);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // An impulse of mass times f changes the linear velocity by exactly f, while the arm
            // still adds spin.
            b->applyImpulse(f * m_Mass, arm);
            break;
    }
    b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Live(m_Record);
    // A body that is absent, dirty or kinematic is reported as awake.
    return b && !m_IsKinematic && !b->isActive();
}

void Rigidbody::Sleep() {
    if (btRigidBody* b = Ready(); b && !m_IsKinematic) {
        // Velocities are cleared before the state changes, so the body does not resume its old
        // motion when something wakes it.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Ready()) b->activate(true);
}

}  // namespace eng
