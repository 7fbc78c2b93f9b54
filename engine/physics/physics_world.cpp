#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/controller_motor.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_builder.h"
#include "engine/physics/trigger_tracker.h"

namespace eng {

using namespace physics_detail;

struct PhysicsWorld::PendingHit {
    ControllerColliderHit hit;
    Ref<Collider> collider;
};

namespace {

PhysicsWorld* g_CachedPhysics = nullptr;
const World* g_CachedWorld = nullptr;

constexpr float kFriction = 0.6f;
// Bullet's own sleep thresholds (0.8 m/s) would freeze slowly drifting debris.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// Bullet scales velocity by (1 - d)^dt; this d divides it by (1 + drag * dt).
float DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

btTransform PivotOf(const Transform& t) {
    return MakeTransform(t.Position(), t.Rotation());
}

// Bitwise: a pose written back and read again compares equal.
bool SameMatrix(const glm::mat4& a, const glm::mat4& b) {
    return std::memcmp(&a, &b, sizeof(glm::mat4)) == 0;
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
    size_t i = item.index;
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : m_Filter(std::make_unique<CollisionFilter>()),
      m_Scene(std::make_unique<BulletScene>(*m_Filter)),
      m_Queries(std::make_unique<QueryEngine>(*m_Scene)),
      m_Triggers(std::make_unique<TriggerTracker>()) {
    m_Scene->World().setGravity(ToBt(m_Gravity));
    m_ControllerHits.reserve(ControllerMotor::kMaxHits);
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet must let go of the objects before they are freed.
    for (auto& b : m_Bodies) {
        if (b->body && !b->dirty) m_Scene->World().removeRigidBody(b->body.get());
        b->component->m_Physics = nullptr;
        b->component->m_Record = nullptr;
    }
    for (auto& c : m_Colliders) {
        if (c->object) m_Scene->World().removeCollisionObject(c->object.get());
        c->collider->m_Physics = nullptr;
        c->collider->m_Record = nullptr;
    }
    m_Bodies.clear();
    m_Colliders.clear();
    if (g_CachedPhysics == this) {
        g_CachedPhysics = nullptr;
        g_CachedWorld = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* p = world.FindSystem<PhysicsWorld>()) return *p;
    return world.AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Current() {
    const World* world = World::Current();
    if (!world) return nullptr;
    if (world == g_CachedWorld && g_CachedPhysics) return g_CachedPhysics;
    PhysicsWorld* p = world->FindSystem<PhysicsWorld>();
    if (p) {
        g_CachedWorld = world;
        g_CachedPhysics = p;
    }
    return p;
}

// Settings -------------------------------------------------------------------

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    m_Gravity = gravity;
    m_Scene->World().setGravity(ToBt(gravity));
    for (auto& b : m_Bodies)
        if (b->body && b->component->UseGravity()) {
            b->body->setGravity(ToBt(gravity));
            b->body->activate(true);
        }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !m_Filter->LayersCollide(layerA, layerB);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (m_Filter->LayersCollide(layerA, layerB) == !ignore) return;
    m_Filter->SetLayersCollide(layerA, layerB, !ignore);
    auto touches = [&](int layer) { return (layer & 31) == (layerA & 31) || (layer & 31) == (layerB & 31); };
    for (auto& c : m_Colliders)
        if (c->object && touches(c->collider->GetGameObject().Layer())) m_Scene->RefreshPairs(*c->object);
    for (auto& b : m_Bodies)
        if (b->body && !b->dirty && touches(b->component->GetGameObject().Layer()))
            m_Scene->RefreshPairs(*b->body);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return m_Filter->IsIgnored(a, b);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (!m_Filter->SetIgnored(a, b, ignore)) return;
    FlushDirtyBodies();
    for (const Collider* c : {&a, &b}) {
        ColliderRecord* r = c->m_Record;
        if (!r || c->m_Physics != this) continue;
        btCollisionObject* object = r->object ? r->object.get() : (r->body ? r->body->body.get() : nullptr);
        if (object) m_Scene->RefreshPairs(*object);
    }
}

size_t PhysicsWorld::TriggerPairCount() const {
    return m_Triggers->PairCount();
}

// Queries --------------------------------------------------------------------

QueryTriggerInteraction PhysicsWorld::Resolve(QueryTriggerInteraction triggers) const {
    if (triggers != QueryTriggerInteraction::UseGlobal) return triggers;
    return m_QueriesHitTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
}

bool PhysicsWorld::BeforeQuery() {
    FlushDirtyBodies();
    if (m_AutoSyncTransforms) SyncTransforms();
    return true;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit* hit, LayerMask mask, QueryTriggerInteraction triggers) {
    float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance >= 0.0f) || !Finite(origin) || !Finite(direction)) return false;
    BeforeQuery();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    return m_Queries->CastClosest(origin, direction / len, maxDistance, 0.0f, filter, hit);
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::vector<RaycastHit>& hits, LayerMask mask,
                             QueryTriggerInteraction triggers) {
    float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance >= 0.0f) || !Finite(origin) || !Finite(direction)) return 0;
    BeforeQuery();
    size_t before = hits.size();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    m_Queries->CastAll(origin, direction / len, maxDistance, 0.0f, filter, hits);
    return int(hits.size() - before);
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, RaycastHit* hit, LayerMask mask,
                              QueryTriggerInteraction triggers) {
    float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance >= 0.0f) || !(radius >= 0.0f) || !std::isfinite(radius) ||
        !Finite(origin) || !Finite(direction))
        return false;
    BeforeQuery();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    return m_Queries->CastClosest(origin, direction / len, maxDistance, radius, filter, hit);
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& out,
                                LayerMask mask, QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !Finite(center)) return 0;
    BeforeQuery();
    size_t before = out.size();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    m_Queries->OverlapSphere(center, radius, filter, &out);
    return int(out.size() - before);
}

int PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                             std::vector<Collider*>& out, LayerMask mask, QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return 0;
    BeforeQuery();
    size_t before = out.size();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    m_Queries->OverlapBox(center, halfExtents, rotation, filter, &out);
    return int(out.size() - before);
}

bool PhysicsWorld::CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !Finite(center)) return false;
    BeforeQuery();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    return m_Queries->OverlapSphere(center, radius, filter, nullptr);
}

bool PhysicsWorld::CheckBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                            LayerMask mask, QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return false;
    BeforeQuery();
    QueryFilter filter{mask, Resolve(triggers) == QueryTriggerInteraction::Collide};
    return m_Queries->OverlapBox(center, halfExtents, rotation, filter, nullptr);
}

// Colliders ------------------------------------------------------------------

Rigidbody* PhysicsWorld::BodyFor(const Collider& collider) const {
    if (collider.IsCharacterController()) return nullptr;
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
        Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
        if (body && body->m_Record && body->m_Physics == this) return body;
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *owned;
    r.collider = &collider;
    r.transform = &collider.GetTransform();
    r.index = m_Colliders.size();
    m_World = &collider.GetWorld();
    m_Colliders.push_back(std::move(owned));
    collider.m_Physics = this;
    collider.m_Record = &r;
    Attach(r);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* r = collider.m_Record;
    if (!r) return;
    Detach(*r);
    if (collider.IsDestroyed()) m_Filter->Forget(collider);
    collider.m_Physics = nullptr;
    collider.m_Record = nullptr;
    SwapRemove(m_Colliders, *r);
    m_Triggers->Remove(collider);
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    if (ColliderRecord* r = collider.m_Record) {
        Detach(*r);
        Attach(*r);
    }
}

void PhysicsWorld::Attach(ColliderRecord& r) {
    Collider& c = *r.collider;
    const Transform& t = c.GetTransform();
    Rigidbody* body = BodyFor(c);
    r.body = body ? body->m_Record : nullptr;
    if (c.IsCharacterController())
        r.role = ColliderRole::Controller;
    else if (c.IsTrigger())
        r.role = ColliderRole::Trigger;
    else
        r.role = body ? ColliderRole::BodyPart : ColliderRole::Static;
    BuildShape(r, r.role == ColliderRole::BodyPart && !body->IsKinematic());
    r.syncedParent = t.Parent();
    r.syncedLayer = c.GetGameObject().Layer();
    r.syncedMatrix = t.LocalToWorldMatrix();
    if (r.body)
        r.relativeToBody = glm::affineInverse(body->GetTransform().LocalToWorldMatrix()) * r.syncedMatrix;

    if (r.role == ColliderRole::BodyPart) {
        r.body->parts.push_back(&r);
        MarkBodyDirty(*r.body);
        return;
    }
    if (r.role == ColliderRole::Trigger && r.body) r.body->riders.push_back(&r);

    r.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.shape.get());
    btTransform pose = ShapeWorldPose(c);
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    o.setFriction(kFriction);
    o.setUserPointer(&r);
    o.setUserIndex(kOwnerCollider);
    switch (r.role) {
        case ColliderRole::Static:
            o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Never touched by the per-step box update; moved by hand only.
            o.setActivationState(ISLAND_SLEEPING);
            break;
        case ColliderRole::Trigger:
            o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
            o.setActivationState(DISABLE_DEACTIVATION);
            break;
        case ColliderRole::Controller:
            o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            o.setActivationState(DISABLE_DEACTIVATION);
            break;
        case ColliderRole::BodyPart:
            break;
    }
    m_Scene->World().addCollisionObject(&o);
    if (r.role == ColliderRole::Static) {
        btBroadphaseProxy* proxy = o.getBroadphaseHandle();
        m_Scene->WakeBodiesIn(proxy->m_aabbMin, proxy->m_aabbMax);
    }
}

void PhysicsWorld::Detach(ColliderRecord& r) {
    if (r.body) {
        auto& list = r.role == ColliderRole::BodyPart ? r.body->parts : r.body->riders;
        list.erase(std::remove(list.begin(), list.end(), &r), list.end());
        if (r.role == ColliderRole::BodyPart) MarkBodyDirty(*r.body);
    }
    if (r.object) {
        if (btBroadphaseProxy* proxy = r.object->getBroadphaseHandle())
            if (r.role == ColliderRole::Static) m_Scene->WakeBodiesIn(proxy->m_aabbMin, proxy->m_aabbMax);
        m_Scene->World().removeCollisionObject(r.object.get());
        r.object.reset();
    }
    r.body = nullptr;
    r.childIndex = -1;
}

// Bodies ---------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& body) {
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& b = *owned;
    b.component = &body;
    b.index = m_Bodies.size();
    m_World = &body.GetWorld();
    m_Bodies.push_back(std::move(owned));
    body.m_Physics = this;
    body.m_Record = &b;
    // Colliders already in the world that belong to this body now.
    m_Scratch.clear();
    body.GetGameObject().GetComponentsInChildren<Collider>(m_Scratch);
    for (Collider* c : m_Scratch) {
        ColliderRecord* r = c->m_Record;
        if (r && c->m_Physics == this && r->body != &b && BodyFor(*c) == &body) {
            Detach(*r);
            Attach(*r);
        }
    }
    m_Scratch.clear();
    BuildBody(b);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyRecord* b = body.m_Record;
    if (!b) return;
    TakeBodyOutOfWorld(*b);
    body.m_Record = nullptr;
    body.m_Physics = nullptr;
    // Its colliders become static or join a body further up.
    std::vector<ColliderRecord*> members = std::move(b->parts);
    members.insert(members.end(), b->riders.begin(), b->riders.end());
    b->parts.clear();
    b->riders.clear();
    for (ColliderRecord* r : members) {
        r->body = nullptr;
        Detach(*r);
        Attach(*r);
    }
    m_DirtyBodies.erase(std::remove(m_DirtyBodies.begin(), m_DirtyBodies.end(), b), m_DirtyBodies.end());
    SwapRemove(m_Bodies, *b);
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    if (BodyRecord* b = body.m_Record) {
        // A kinematic body may keep triangle meshes; a dynamic one needs hulls.
        for (ColliderRecord* r : std::vector<ColliderRecord*>(b->parts)) {
            Detach(*r);
            Attach(*r);
        }
        MarkBodyDirty(*b);
        FlushDirtyBodies();
    }
}

void PhysicsWorld::MarkBodyDirty(BodyRecord& b) {
    if (b.dirty) return;
    TakeBodyOutOfWorld(b);
    b.dirty = true;
    m_DirtyBodies.push_back(&b);
}

void PhysicsWorld::FlushDirtyBodies() {
    if (m_DirtyBodies.empty()) return;
    for (size_t i = 0; i < m_DirtyBodies.size(); ++i)
        if (m_DirtyBodies[i]->dirty) BuildBody(*m_DirtyBodies[i]);
    m_DirtyBodies.clear();
}

void PhysicsWorld::TakeBodyOutOfWorld(BodyRecord& b) {
    if (!b.body) return;
    Rigidbody& rb = *b.component;
    if (!rb.IsKinematic()) {
        rb.m_Velocity = ToGlm(b.body->getLinearVelocity());
        rb.m_AngularVelocity = ToGlm(b.body->getAngularVelocity());
    }
    m_Scene->World().removeRigidBody(b.body.get());
    b.body.reset();
    b.shape.reset();
}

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
    const glm::mat4 bodyInverse = glm::affineInverse(t.LocalToWorldMatrix());
    if (b.parts.empty()) {
        // A body without colliders still falls; it touches nothing.
        b.shape = std::make_unique<btEmptyShape>();
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    } else if (b.parts.size() == 1) {
        // One shape needs no compound: the body frame is the shape's frame.
        ColliderRecord& part = *b.parts[0];
        BuildShape(part, dynamic);
        part.childIndex = 0;
        part.relativeToBody = bodyInverse * part.collider->GetTransform().LocalToWorldMatrix();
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
            part.relativeToBody = bodyInverse * part.collider->GetTransform().LocalToWorldMatrix();
            compound->addChildShape(toPivot * ShapeWorldPose(*part.collider), part.shape.get());
            masses[i] = ShapeVolume(part);
            volume += masses[i];
        }
        for (btScalar& m : masses) m = volume > 0.0f ? m / volume * mass : mass / float(masses.size());
        compound->calculatePrincipalAxisTransform(masses.data(), b.principal, inertia);
        const btTransform fromPrincipal = b.principal.inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            compound->updateChildTransform(i, fromPrincipal * compound->getChildTransform(i), false);
        compound->recalculateLocalAabb();
        b.shape = std::move(compound);
    }
    btCollisionShape* shape = b.shape ? b.shape.get() : b.parts[0]->shape.get();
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
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    if (!rb.UseGravity()) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_Scene->World().addRigidBody(&body);
    body.setGravity(rb.UseGravity() ? ToBt(m_Gravity) : btVector3(0, 0, 0));
    if (dynamic) {
        body.setLinearVelocity(ToBt(rb.m_Velocity));
        body.setAngularVelocity(ToBt(rb.m_AngularVelocity));
    }
    b.writtenMatrix = t.LocalToWorldMatrix();
    b.syncedLayer = rb.GetGameObject().Layer();
    b.syncedScale = t.LossyScale();
    b.previousPosition = b.currentPosition = t.Position();
    b.previousRotation = b.currentRotation = t.Rotation();
    b.lastWrittenPosition = b.currentPosition;
    b.lastWrittenRotation = b.currentRotation;
}

void PhysicsWorld::ApplyBodySettings(BodyRecord& b) {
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
        if (oldInverse > 0 && std::abs(1.0f / oldInverse - mass) > 1e-6f) {
            // Inertia scales with mass for the same shapes.
            btVector3 inv = body.getInvInertiaDiagLocal();
            btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                              inv.z() > 0 ? 1 / inv.z() : 0);
            body.setMassProps(mass, inertia * (mass * oldInverse));
            body.updateInertiaTensor();
            body.setGravity(rb.UseGravity() ? ToBt(m_Gravity) : btVector3(0, 0, 0));
        }
    }
    body.activate(true);
}

// The step -------------------------------------------------------------------

void PhysicsWorld::OnBeforeFixedUpdate(float dt) {
    Step(dt);
}

void PhysicsWorld::SyncTransforms() {
    FlushDirtyBodies();
    SyncColliders();
    for (auto& b : m_Bodies) {
        if (!b->body || b->dirty) continue;
        if (!SameMatrix(b->component->GetTransform().LocalToWorldMatrix(), b->writtenMatrix))
            TeleportBody(*b);
    }
    FlushDirtyBodies();
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0.0f) return;
    FlushDirtyBodies();
    SyncColliders();
    SyncBodies(dt);
    FlushDirtyBodies();
    m_Scene->World().stepSimulation(dt, 0);
    WriteBodies();
    m_Triggers->Update(m_Scene->Dispatcher());
}

void PhysicsWorld::SyncColliders() {
    for (size_t i = 0; i < m_Colliders.size(); ++i) {
        ColliderRecord& r = *m_Colliders[i];
        Collider& c = *r.collider;
        const Transform& t = *r.transform;
        if (t.Parent() != r.syncedParent) {
            r.syncedParent = t.Parent();
            Rigidbody* now = BodyFor(c);
            if (now != (r.body ? r.body->component : nullptr)) {
                Detach(r);
                Attach(r);
                continue;
            }
        }
        if (r.role == ColliderRole::BodyPart) continue;  // moves with its body
        int layer = t.GetGameObject().Layer();
        if (layer != r.syncedLayer) {
            r.syncedLayer = layer;
            m_Scene->RefreshPairs(*r.object);
        }
        if (r.role == ColliderRole::Controller) {
            SyncController(r);
            continue;
        }
        const glm::mat4& m = t.LocalToWorldMatrix();
        bool moved = !SameMatrix(m, r.syncedMatrix);
        if (moved && t.LossyScale() != r.syncedScale) {
            Detach(r);
            Attach(r);
            continue;
        }
        btCollisionObject& o = *r.object;
        if (r.role == ColliderRole::Trigger && r.body) {
            if (!r.body->body) continue;
            // Ride on the body's simulated pose, not on its interpolated transform.
            if (moved) {
                r.syncedMatrix = m;
                r.relativeToBody =
                    glm::affineInverse(r.body->component->GetTransform().LocalToWorldMatrix()) * m;
            }
            const Transform& bt = r.body->component->GetTransform();
            btTransform simulated = r.body->body->getWorldTransform() * r.body->principal.inverse();
            btTransform pose = simulated * PivotOf(bt).inverse() * ShapeWorldPose(c);
            o.setWorldTransform(pose);
            o.setInterpolationWorldTransform(pose);
            m_Scene->World().updateSingleAabb(&o);
            continue;
        }
        if (!moved) continue;
        r.syncedMatrix = m;
        btBroadphaseProxy* proxy = o.getBroadphaseHandle();
        btVector3 oldMin = proxy->m_aabbMin, oldMax = proxy->m_aabbMax;
        btTransform pose = ShapeWorldPose(c);
        o.setWorldTransform(pose);
        o.setInterpolationWorldTransform(pose);
        m_Scene->World().updateSingleAabb(&o);
        if (r.role == ColliderRole::Static) {
            // Whatever rested on it or lies where it went must notice.
            m_Scene->WakeBodiesIn(oldMin, oldMax);
            m_Scene->WakeBodiesIn(proxy->m_aabbMin, proxy->m_aabbMax);
        }
    }
}

void PhysicsWorld::SyncController(ColliderRecord& r) {
    const glm::mat4& m = r.collider->GetTransform().LocalToWorldMatrix();
    if (SameMatrix(m, r.syncedMatrix)) return;
    r.syncedMatrix = m;
    btTransform pose = ShapeWorldPose(*r.collider);
    r.object->setWorldTransform(pose);
    r.object->setInterpolationWorldTransform(pose);
    m_Scene->World().updateSingleAabb(r.object.get());
}

void PhysicsWorld::TeleportBody(BodyRecord& b) {
    Transform& t = b.component->GetTransform();
    btTransform pose = PivotOf(t) * b.principal;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->activate(true);
    b.previousPosition = b.currentPosition = b.lastWrittenPosition = t.Position();
    b.previousRotation = b.currentRotation = b.lastWrittenRotation = t.Rotation();
    b.writtenMatrix = t.LocalToWorldMatrix();
}

void PhysicsWorld::SyncBodies(float dt) {
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        BodyRecord& b = *m_Bodies[i];
        if (!b.body || b.dirty) continue;
        Rigidbody& rb = *b.component;
        Transform& t = rb.GetTransform();
        btRigidBody& body = *b.body;
        int layer = rb.GetGameObject().Layer();
        if (layer != b.syncedLayer) {
            b.syncedLayer = layer;
            m_Scene->RefreshPairs(body);
        }
        const glm::mat4& m = t.LocalToWorldMatrix();
        if (!SameMatrix(m, b.writtenMatrix)) {
            if (t.LossyScale() != b.syncedScale) {
                MarkBodyDirty(b);
                continue;
            }
            TeleportBody(b);
        }
        // A part on a child object moved against the body: new compound.
        bool partsMoved = false;
        for (ColliderRecord* part : b.parts) {
            const Transform& pt = part->collider->GetTransform();
            if (&pt == &t) continue;
            if (!SameMatrix(glm::affineInverse(m) * pt.LocalToWorldMatrix(), part->relativeToBody))
                partsMoved = true;
        }
        if (partsMoved) {
            MarkBodyDirty(b);
            continue;
        }
        if (b.hasMovePosition || b.hasMoveRotation) {
            btTransform pivot = body.getWorldTransform() * b.principal.inverse();
            glm::vec3 p = b.hasMovePosition ? b.movePosition : PositionOf(pivot);
            glm::quat q = b.hasMoveRotation ? b.moveRotation : RotationOf(pivot);
            btTransform target = MakeTransform(p, q) * b.principal;
            body.setWorldTransform(target);
            // Kinematic bodies keep their old interpolation pose: Bullet derives
            // the velocity that pushes dynamic bodies from the difference.
            if (!rb.IsKinematic()) {
                body.setInterpolationWorldTransform(target);
                body.activate(true);
            }
            b.hasMovePosition = b.hasMoveRotation = false;
        }
        if (rb.Drag() != b.dampedDrag || rb.AngularDrag() != b.dampedAngularDrag || dt != b.dampedStep) {
            b.dampedDrag = rb.Drag();
            b.dampedAngularDrag = rb.AngularDrag();
            b.dampedStep = dt;
            body.setDamping(DampingFor(rb.Drag(), dt), DampingFor(rb.AngularDrag(), dt));
        }
        b.previousPosition = b.currentPosition;
        b.previousRotation = b.currentRotation;
    }
}

void PhysicsWorld::WriteBodyPose(BodyRecord& b, const glm::vec3& position, const glm::quat& rotation) {
    if (position == b.lastWrittenPosition && rotation == b.lastWrittenRotation) return;
    Transform& t = b.component->GetTransform();
    t.SetPositionAndRotation(position, rotation);
    b.lastWrittenPosition = position;
    b.lastWrittenRotation = rotation;
    b.writtenMatrix = t.LocalToWorldMatrix();
}

void PhysicsWorld::WriteBodies() {
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        BodyRecord& b = *m_Bodies[i];
        if (!b.body || b.dirty) continue;
        Rigidbody& rb = *b.component;
        btRigidBody& body = *b.body;
        if (!rb.IsKinematic()) {
            if (!body.isActive()) {
                b.previousPosition = b.currentPosition;
                b.previousRotation = b.currentRotation;
                continue;
            }
            btVector3 w = body.getAngularVelocity();
            btScalar speed = w.length();
            if (speed > rb.MaxAngularVelocity())
                body.setAngularVelocity(w * (rb.MaxAngularVelocity() / speed));
        }
        btTransform pivot = body.getWorldTransform() * b.principal.inverse();
        b.currentPosition = PositionOf(pivot);
        b.currentRotation = RotationOf(pivot);
        WriteBodyPose(b, b.currentPosition, b.currentRotation);
        // Queries until the next step must see where the body went.
        m_Scene->World().updateSingleAabb(&body);
    }
}

void PhysicsWorld::OnAfterUpdate() {
    if (m_Bodies.empty()) return;
    float alpha = std::clamp(m_World->Time().fixedInterpolation, 0.0f, 1.0f);
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        BodyRecord& b = *m_Bodies[i];
        Rigidbody& rb = *b.component;
        if (!b.body || b.dirty || rb.Interpolation() != RigidbodyInterpolation::Interpolate ||
            rb.IsKinematic())
            continue;
        if (!SameMatrix(rb.GetTransform().LocalToWorldMatrix(), b.writtenMatrix)) {
            TeleportBody(b);  // moved by hand since the step
            continue;
        }
        glm::vec3 p = glm::mix(b.previousPosition, b.currentPosition, alpha);
        glm::quat q = glm::slerp(b.previousRotation, b.currentRotation, alpha);
        WriteBodyPose(b, p, q);
    }
}

// Character controllers ------------------------------------------------------

CollisionFlags PhysicsWorld::MoveController(CharacterController& controller, const glm::vec3& motion,
                                            bool wasGrounded, glm::vec3& moved) {
    ColliderRecord& r = *controller.m_Record;
    FlushDirtyBodies();
    Transform& t = controller.GetTransform();
    glm::vec3 center = t.Position() + controller.Center();
    const glm::vec3 start = center;
    MotorSettings settings{controller.SkinWidth(), controller.StepOffset(), controller.SlopeLimit()};
    ControllerMotor motor(*m_Queries, *m_Filter, r, settings);
    CollisionFlags flags = motor.Move(center, motion, wasGrounded);
    moved = center - start;
    t.SetPosition(center - controller.Center());
    SyncController(r);

    m_ControllerHits.clear();
    for (int i = 0; i < motor.HitCount(); ++i) {
        const MotorHit& h = motor.Hit(i);
        PendingHit pending;
        pending.hit.controller = &controller;
        pending.hit.collider = h.record->collider;
        pending.hit.rigidbody = h.record->body ? h.record->body->component : nullptr;
        pending.hit.gameObject = &h.record->collider->GetGameObject();
        pending.hit.point = h.point;
        pending.hit.normal = h.normal;
        pending.hit.moveDirection = h.direction;
        pending.hit.moveLength = h.length;
        pending.collider = h.record->collider;
        m_ControllerHits.push_back(pending);
    }
    return flags;
}

void PhysicsWorld::DeliverControllerHits(CharacterController& controller) {
    if (m_ControllerHits.empty()) return;
    // A callback may move the controller again and refill the list.
    std::vector<PendingHit> hits;
    hits.swap(m_ControllerHits);
    Ref<CharacterController> self(&controller);
    Ref<GameObject> object(&controller.GetGameObject());
    for (const PendingHit& h : hits) {
        if (!h.collider.Get()) continue;
        GameObject* go = object.Get();
        for (size_t i = 0; go && self.Get() && i < go->Components().size(); ++i) {
            Component* c = go->Components()[i].get();
            if (!c->IsDestroyed() && h.collider.Get()) c->OnControllerColliderHit(h.hit);
            go = object.Get();
        }
    }
    hits.clear();
    if (m_ControllerHits.capacity() < hits.capacity()) m_ControllerHits.swap(hits);
}

}  // namespace eng
