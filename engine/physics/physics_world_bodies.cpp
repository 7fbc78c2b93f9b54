// PhysicsWorld: rigid bodies joining and leaving, and their Bullet bodies built from their colliders.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/collider_record.h"
#include "engine/physics/physics_world_internal.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_builder.h"

namespace eng {

using namespace physics_detail;

// Bodies ---------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& body) {
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& b = *owned;
    b.component = &body;
    b.index = m_Bodies.size();
    m_World = &body.GetWorld();
    m_Bodies.push_back(std::move(owned));
    // Set before the loop below, because BodyFor passes over a body that has no record.
    body.m_Physics = this;
    body.m_Record = &b;
    // Colliders already in the world that belong to this body now.
    m_Scratch.clear();
    body.GetGameObject().GetComponentsInChildren<Collider>(m_Scratch);
    for (Collider* c : m_Scratch) {
        ColliderRecord* r = c->m_Record;
        // BodyFor finds the nearest body, so colliders under a nested Rigidbody stay with that
        // one.
        if (r && c->m_Physics == this && r->body != &b && BodyFor(*c) == &body) {
            Detach(*r);
            Attach(*r);
        }
    }
    m_Scratch.clear();
    // Attach may already have queued this body as dirty. Building it now clears the flag, and the
    // next flush skips the leftover entry.
    BuildBody(b);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyRecord* b = body.m_Record;
    if (!b) return;
    TakeBodyOutOfWorld(*b);
    // Cleared before the colliders are attached again, so BodyFor looks past this body.
    body.m_Record = nullptr;
    body.m_Physics = nullptr;
    // Its colliders become static or join a body further up.
    std::vector<ColliderRecord*> members = std::move(b->parts);
    members.insert(members.end(), b->riders.begin(), b->riders.end());
    b->parts.clear();
    b->riders.clear();
    for (ColliderRecord* r : members) {
        // Keeps Detach from touching the departing record's lists or marking it dirty again.
        r->body = nullptr;
        Detach(*r);
        Attach(*r);
    }
    // The record is freed on the next line, so no pointer to it may stay queued.
    m_DirtyBodies.erase(std::remove(m_DirtyBodies.begin(), m_DirtyBodies.end(), b), m_DirtyBodies.end());
    SwapRemove(m_Bodies, *b);
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    if (BodyRecord* b = body.m_Record) {
        // A kinematic body may keep triangle meshes; a dynamic one needs hulls.
        for (ColliderRecord* r : std::vector<ColliderRecord*>(b->parts)) {
            // The loop runs over a copy because Detach and Attach take the part out of b->parts
            // and append it again.
            Detach(*r);
            Attach(*r);
        }
        // Has an effect just for a body without parts; otherwise Detach has marked it already.
        MarkBodyDirty(*b);
        FlushDirtyBodies();
    }
}

void PhysicsWorld::MarkBodyDirty(BodyRecord& b) {
    if (b.dirty) return;
    // Done now rather than at the flush, because the Bullet body points at part shapes the caller
    // may be about to replace.
    TakeBodyOutOfWorld(b);
    b.dirty = true;
    m_DirtyBodies.push_back(&b);
}

void PhysicsWorld::FlushDirtyBodies() {
    if (m_DirtyBodies.empty()) return;
    // The flag is checked since a body may be queued twice, or have been built directly after it
    // was queued.
    for (size_t i = 0; i < m_DirtyBodies.size(); ++i)
        if (m_DirtyBodies[i]->dirty) BuildBody(*m_DirtyBodies[i]);
    m_DirtyBodies.clear();
}

void PhysicsWorld::TakeBodyOutOfWorld(BodyRecord& b) {
    if (!b.body) return;
    Rigidbody& rb = *b.component;
    // The velocities are parked in the component and BuildBody gives them back, so a rebuild in
    // mid-flight does not stop the body.
    if (!rb.IsKinematic()) {
        rb.m_Velocity = ToGlm(b.body->getLinearVelocity());
        rb.m_AngularVelocity = ToGlm(b.body->getAngularVelocity());
    }
    m_Scene->World().removeRigidBody(b.body.get());
    // The body goes before the shape it points at.
    b.body.reset();
    b.shape.reset();
}

// Builds the Bullet body from the current transform, settings and parts. Bullet wants the body's
// origin at the centre of mass, so b.principal holds that frame relative to the transform: pivot *
// principal is Bullet's pose, and its inverse leads back.
void PhysicsWorld::BuildBody(BodyRecord& b) {
    TakeBodyOutOfWorld(b);
    b.dirty = false;
    b.dampedDrag = b.dampedAngularDrag = -1.0f;  // a new Bullet body starts undamped
    Rigidbody& rb = *b.component;
    Transform& t = rb.GetTransform();
    const btTransform pivot = PivotOf(t);
    const bool dynamic = !rb.IsKinematic();
    const float mass = rb.Mass();
    btVector3 inertia(0, 0, 0);
    b.principal.setIdentity();
    if (b.parts.empty()) {
        // A body without colliders still falls; it touches nothing.
        b.shape = std::make_unique<btEmptyShape>();
        // The inertia of a solid cube with sides of 1: a mass of 6 gives 1 about each axis.
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    } else if (b.parts.size() == 1) {
        // One shape needs no compound: the body frame is the shape's frame.
        ColliderRecord& part = *b.parts[0];
        BuildShape(part, dynamic);
        part.childIndex = 0;
        part.relativeToBody = RelativeMatrix(part.collider->GetTransform(), t);
        // With unit scale and no rotation, a shape centred 1 above the pivot puts the Bullet
        // origin 1 above it too.
        b.principal = pivot.inverse() * ShapeWorldPose(*part.collider);
        part.shape->calculateLocalInertia(mass, inertia);
    } else {
        auto compound = std::make_unique<btCompoundShape>(false, int(b.parts.size()));
        const btTransform toPivot = pivot.inverse();
        std::vector<btScalar> masses(b.parts.size());
        float volume = 0.0f;
        for (size_t i = 0; i < b.parts.size(); ++i) {
            ColliderRecord& part = *b.parts[i];
            BuildShape(part, dynamic);
            part.childIndex = int(i);
            part.relativeToBody = RelativeMatrix(part.collider->GetTransform(), t);
            // The compound stores a plain pointer; the shape still belongs to the part's record.
            compound->addChildShape(toPivot * ShapeWorldPose(*part.collider), part.shape.get());
            masses[i] = ShapeVolume(part);
            volume += masses[i];
        }
        // Mass is shared out by volume: volumes 1 and 3 with a mass of 8 give 2 and 6. When the
        // total volume is zero, every part gets an equal share.
        for (btScalar& m : masses) m = volume > 0.0f ? m / volume * mass : mass / float(masses.size());
        compound->calculatePrincipalAxisTransform(masses.data(), b.principal, inertia);
        // The children were placed relative to the pivot and must now be relative to the principal
        // frame, or the shapes would be shifted from their colliders. The box is recomputed once
        // after the loop instead of per child.
        const btTransform fromPrincipal = b.principal.inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            compound->updateChildTransform(i, fromPrincipal * compound->getChildTransform(i), false);
        compound->recalculateLocalAabb();
        b.shape = std::move(compound);
    }
    // b.shape is empty in the single-part case, where the part's own shape is used.
    btCollisionShape* shape = b.shape ? b.shape.get() : b.parts[0]->shape.get();
    // A mass of zero tells Bullet not to simulate the body. There is no motion state, as
    // WriteBodies copies poses by itself.
    btRigidBody::btRigidBodyConstructionInfo info(dynamic ? mass : 0.0f, nullptr, shape,
                                                  dynamic ? inertia : btVector3(0, 0, 0));
    info.m_friction = kFriction;
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    const btTransform pose = pivot * b.principal;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.setUserPointer(&b);
    body.setUserIndex(kOwnerBody);
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (!dynamic) {
        // Must precede addRigidBody, which picks the default collision group by whether the body
        // is static or kinematic.
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    // Also set before joining, since Bullet gives a joining dynamic body the world gravity unless
    // this flag is on.
    if (!rb.UseGravity()) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_Scene->World().addRigidBody(&body);
    body.setGravity(rb.UseGravity() ? ToBt(m_Gravity) : btVector3(0, 0, 0));
    if (dynamic) {
        body.setLinearVelocity(ToBt(rb.m_Velocity));
        body.setAngularVelocity(ToBt(rb.m_AngularVelocity));
    }
    // Records the transform as already in step; otherwise the next sync would take it for a hand
    // move.
    b.writtenMatrix = t.LocalToWorldMatrix();
    b.syncedLayer = rb.GetGameObject().Layer();
    b.syncedScale = t.LossyScale();
    b.previousPosition = b.currentPosition = t.Position();
    b.previousRotation = b.currentRotation = t.Rotation();
    b.lastWrittenPosition = b.currentPosition;
    b.lastWrittenRotation = b.currentRotation;
}

void PhysicsWorld::ApplyBodySettings(BodyRecord& b) {
    // A dirty body picks up the settings when BuildBody runs.
    if (!b.body) return;
    Rigidbody& rb = *b.component;
    btRigidBody& body = *b.body;
    if (rb.UseGravity())
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.UseGravity() ? ToBt(m_Gravity) : btVector3(0, 0, 0));
    if (!rb.IsKinematic()) {
        btScalar mass = rb.Mass();
        btScalar oldInverse = body.getInvMass();
        // An inverse mass of zero means Bullet holds no finite mass to scale from.
        if (oldInverse > 0 && std::abs(1.0f / oldInverse - mass) > 1e-6f) {
            // Inertia scales with mass for the same shapes.
            btVector3 inv = body.getInvInertiaDiagLocal();
            // Bullet stores inverse inertia; a zero there stands for an axis that cannot turn, and
            // it stays zero.
            btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                              inv.z() > 0 ? 1 / inv.z() : 0);
            // From mass 2 to 6 the old inverse is 0.5, the factor 3, and the inertia triples.
            body.setMassProps(mass, inertia * (mass * oldInverse));
            body.updateInertiaTensor();
            // Bullet keeps gravity as a force, acceleration times mass, so it is set again for the
            // new mass.
            body.setGravity(rb.UseGravity() ? ToBt(m_Gravity) : btVector3(0, 0, 0));
        }
    }
    // A sleeping body would not react to the new settings.
    body.activate(true);
}

}  // namespace eng
