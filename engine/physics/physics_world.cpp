/*
 * Keeps a Bullet scene and the engine's transforms in agreement, in both directions. A record per
 * collider or body ties the component to its Bullet object, and the component's m_Physics and
 * m_Record point back. A step rebuilds dirty bodies, pushes outside transform changes into Bullet,
 * simulates and writes the new poses back; OnAfterUpdate then blends between the last two. Moves
 * made by hand are told apart from the simulation's own writes by comparing a transform with the
 * matrix last stored for it. Edits to a body's parts just mark it dirty, so several edits share
 * one rebuild at the next flush.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>


#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/controller_motor.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_world_internal.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_builder.h"
#include "engine/physics/trigger_tracker.h"

namespace eng {

using namespace physics_detail;

namespace {
// The last successful lookup by Current(), so repeat calls for the same world skip the system
// search. The destructor clears the pair; otherwise Current() could hand out a freed pointer.
PhysicsWorld* g_CachedPhysics = nullptr;
const World* g_CachedWorld = nullptr;
}  // namespace

// Members are built in the header's declaration order. The filter must stay ahead of the scene and
// the scene ahead of the query engine, because each of those constructors takes a reference to the
// one before.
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
        // A dirty body was already taken out of the world and freed by MarkBodyDirty.
        if (b->body && !b->dirty) m_Scene->World().removeRigidBody(b->body.get());
        b->component->m_Physics = nullptr;
        b->component->m_Record = nullptr;
    }
    for (auto& c : m_Colliders) {
        // Parts of a body have no object of their own; they left the world with the body above.
        if (c->object) m_Scene->Remove(*c->object, c->role == ColliderRole::Static);
        // The transform would otherwise go on notifying a freed record.
        c->collider->GetTransform().RemoveListener(*c);
        c->collider->m_Physics = nullptr;
        c->collider->m_Record = nullptr;
    }
    // Bodies go first: their Bullet bodies and compounds point at shapes held by the collider
    // records.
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
    // A failed lookup is not cached, so physics added to the world later is still found.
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
    // Bullet passes a new world gravity on to bodies that are awake, so sleeping ones are set here
    // too. Waking them lets a body at rest start to fall the new way.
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
    // Nothing to do when the pair is already in the wanted state: with ignore true and layers that
    // do not collide, false == false returns here.
    if (m_Filter->LayersCollide(layerA, layerB) == !ignore) return;
    m_Filter->SetLayersCollide(layerA, layerB, !ignore);
    // Layers are compared modulo 32, so 33 and 1 count as the same layer.
    auto touches = [&](int layer) { return (layer & 31) == (layerA & 31) || (layer & 31) == (layerB & 31); };
    for (auto& c : m_Colliders)
        if (c->object && touches(c->collider->GetGameObject().Layer())) m_Scene->RefreshPairs(*c->object);
    // A body's parts have no Bullet object to refresh, so the body stands in for them, judged by
    // the layer of its own game object.
    for (auto& b : m_Bodies)
        if (b->body && !b->dirty && touches(b->component->GetGameObject().Layer()))
            m_Scene->RefreshPairs(*b->body);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return m_Filter->IsIgnored(a, b);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (!m_Filter->SetIgnored(a, b, ignore)) return;
    // A dirty body has no Bullet body, so build it first or there would be nothing to refresh
    // below.
    FlushDirtyBodies();
    for (const Collider* c : {&a, &b}) {
        ColliderRecord* r = c->m_Record;
        if (!r || c->m_Physics != this) continue;
        // Triggers, controllers and static colliders have their own object; a part is reached
        // through its body.
        btCollisionObject* object = r->object ? r->object.get() : (r->body ? r->body->body.get() : nullptr);
        if (object) m_Scene->RefreshPairs(*object);
    }
}

size_t PhysicsWorld::TriggerPairCount() const {
    return m_Triggers->PairCount();
}

// Colliders ------------------------------------------------------------------

Rigidbody* PhysicsWorld::BodyFor(const Collider& collider) const {
    // The nearest body wins, starting at the collider's own object and walking up. A Rigidbody
    // without a record in this world is passed over and the walk goes on, which RemoveBody relies
    // on when it hands colliders to a body further up.
    if (collider.IsCharacterController()) return nullptr;
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
        Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
        if (body && body->m_Record && body->m_Physics == this) return body;
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    std::unique_ptr<ColliderRecord> owned;
    if (m_FreeColliders.empty()) {
        owned = std::make_unique<ColliderRecord>();
        // The free list can take every record back without growing.
        const size_t records = m_Colliders.size() + 1;
        // The free list is empty here, so live records plus this one are all that exist. With 4
        // live colliders, records is 5, and a capacity below 5 grows to at least 10.
        if (m_FreeColliders.capacity() < records) m_FreeColliders.reserve(records * 2);
    } else {
        owned = std::move(m_FreeColliders.back());
        m_FreeColliders.pop_back();
    }
    ColliderRecord& r = *owned;
    r.collider = &collider;
    r.transform = &collider.GetTransform();
    r.index = m_Colliders.size();
    r.syncList = &m_ToSync;
    m_World = &collider.GetWorld();
    m_Colliders.push_back(std::move(owned));
    // Room for every collider to move in one step, so a step never grows the lists.
    if (m_ToSync.capacity() < m_Colliders.size()) {
        // Both lists grow together because SyncColliders swaps their buffers.
        m_ToSync.reserve(m_Colliders.size() * 2);
        m_Syncing.reserve(m_Colliders.size() * 2);
    }
    collider.m_Physics = this;
    collider.m_Record = &r;
    collider.GetTransform().AddListener(r);
    Attach(r);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* r = collider.m_Record;
    if (!r) return;
    Detach(*r);
    // A collider that merely leaves the world keeps its ignored pairs; they are dropped once it is
    // destroyed.
    if (collider.IsDestroyed()) m_Filter->Forget(collider);
    collider.GetTransform().RemoveListener(*r);
    // Nulled rather than erased, so the other entries stay put; SyncColliders skips nulls. The
    // flag spares the search when the record is not queued.
    if (r->awaitingSync) std::replace(m_ToSync.begin(), m_ToSync.end(), r, static_cast<ColliderRecord*>(nullptr));
    collider.m_Physics = nullptr;
    collider.m_Record = nullptr;
    const size_t i = r->index;
    // Swap-remove: taking index 1 out of 4 moves the record from slot 3 into slot 1 and gives it
    // index 1, while the removed one ends up at the back, ready to move to the free list.
    if (i + 1 != m_Colliders.size()) std::swap(m_Colliders[i], m_Colliders.back());
    m_Colliders[i]->index = i;
    m_FreeColliders.push_back(std::move(m_Colliders.back()));
    m_Colliders.pop_back();
    m_FreeColliders.back()->Clear();
    m_Triggers->Remove(collider);
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    // The same record is reused, so the pointers held by the component and by the transform's
    // listener list stay valid.
    if (ColliderRecord* r = collider.m_Record) {
        Detach(*r);
        Attach(*r);
    }
}

// Gives a detached record its role and shape, then either hands it to a body as a part or creates
// a collision object for it. Detach must have run first, since the body's lists are appended to
// without a check for duplicates.
void PhysicsWorld::Attach(ColliderRecord& r) {
    Collider& c = *r.collider;
    const Transform& t = c.GetTransform();
    Rigidbody* body = BodyFor(c);
    r.body = body ? body->m_Record : nullptr;
    // The order of the tests matters. A controller stays a controller even if it is also a
    // trigger, and a trigger under a body stays a trigger that rides along instead of becoming
    // part of the body's shape.
    if (c.IsCharacterController())
        r.role = ColliderRole::Controller;
    else if (c.IsTrigger())
        r.role = ColliderRole::Trigger;
    else
        r.role = body ? ColliderRole::BodyPart : ColliderRole::Static;
    // A BodyPart has a body by definition, so the check on the left guards the dereference on the
    // right.
    BuildShape(r, r.role == ColliderRole::BodyPart && !body->IsKinematic());
    // The state SyncCollider compares against later to find out what changed.
    r.syncedParent = t.Parent();
    r.syncedLayer = c.GetGameObject().Layer();
    r.syncedMatrix = t.LocalToWorldMatrix();

    if (r.role == ColliderRole::BodyPart) {
        r.body->parts.push_back(&r);
        // No collision object for a part: its shape goes into the body's when the next flush
        // builds it.
        MarkBodyDirty(*r.body);
        return;
    }
    if (r.role == ColliderRole::Trigger && r.body) r.body->riders.push_back(&r);

    r.object = std::make_unique<btCollisionObject>();
    r.fat = FatBox{};
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.shape.get());
    btTransform pose = ShapeWorldPose(c);
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    o.setFriction(kFriction);
    o.setUserPointer(&r);
    // The index says what the untyped user pointer refers to: a ColliderRecord here, a BodyRecord
    // under kOwnerBody.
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
            if (r.body) {
                // It is placed again at every step with its body, so it must not fall asleep.
                o.setActivationState(DISABLE_DEACTIVATION);
            } else {
                o.setActivationState(ACTIVE_TAG);  // awake for its first step
                // The slot lets Detach take the record out without searching.
                r.stillTriggerSlot = static_cast<int>(m_StillTriggers.size());
                m_StillTriggers.push_back(&r);
            }
            break;
        case ColliderRole::Controller:
            o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            o.setActivationState(DISABLE_DEACTIVATION);
            break;
        case ColliderRole::BodyPart:
            break;
    }
    if (r.role != ColliderRole::Static) {
        m_Scene->World().addCollisionObject(&o);
    } else {
        m_Scene->AddStill(o);
        btBroadphaseProxy* proxy = o.getBroadphaseHandle();
        // Sleeping bodies are woken where the new collider appears, or one resting there would not
        // react to it.
        m_Scene->WakeBodiesIn(proxy->m_aabbMin, proxy->m_aabbMax);
    }
}

void PhysicsWorld::Detach(ColliderRecord& r) {
    // Role and body must still hold the values Attach gave them, because they choose the list and
    // the way out of the scene.
    if (r.body) {
        auto& list = r.role == ColliderRole::BodyPart ? r.body->parts : r.body->riders;
        list.erase(std::remove(list.begin(), list.end(), &r), list.end());
        // This frees the Bullet body at once, so it does not keep pointing at a shape that a
        // following Attach replaces.
        if (r.role == ColliderRole::BodyPart) MarkBodyDirty(*r.body);
    }
    if (r.stillTriggerSlot >= 0) {
        const auto i = static_cast<size_t>(r.stillTriggerSlot);
        // The last entry fills the gap. If r is itself the last, the next line writes i into its
        // own slot, so the reset to -1 has to come after.
        m_StillTriggers[i] = m_StillTriggers.back();
        m_StillTriggers[i]->stillTriggerSlot = static_cast<int>(i);
        m_StillTriggers.pop_back();
        r.stillTriggerSlot = -1;
    }
    if (r.object) {
        if (r.role == ColliderRole::Static && r.object->getBroadphaseHandle()) {
            btVector3 min, max;
            // Taken while the object is still in the scene: bodies resting on it must wake, or
            // they would stay hanging where it was.
            BulletScene::ExactBox(*r.object, min, max);
            m_Scene->WakeBodiesIn(min, max);
        }
        m_Scene->Remove(*r.object, r.role == ColliderRole::Static);
        r.object.reset();
    }
    r.body = nullptr;
    r.childIndex = -1;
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
    // SyncColliders may have moved parts from one body to another and left both dirty. A rebuild
    // reads the current transform, so the dirty bodies skipped above need no teleport.
    FlushDirtyBodies();
}

void PhysicsWorld::Step(float dt) {
    // A zero or negative step changes nothing, and moved transforms stay queued.
    if (dt <= 0.0f) return;
    FlushDirtyBodies();
    SyncColliders();
    SyncBodies(dt);
    // SyncBodies marks bodies dirty when their scale or parts changed; without this flush they
    // would be missing from the simulation step.
    FlushDirtyBodies();
    // With zero substeps Bullet takes a single step of length dt instead of cutting it into its
    // own fixed ticks.
    m_Scene->World().stepSimulation(dt, 0);
    m_Scene->BalanceStillTree();
    for (ColliderRecord* r : m_StillTriggers) r->object->forceActivationState(ISLAND_SLEEPING);
    // Poses are written before trigger events go out, so handlers see the bodies where the step
    // left them.
    WriteBodies();
    m_Triggers->Update(m_Scene->Dispatcher());
}

// Swapping exchanges contents, so the records' syncList pointers to m_ToSync stay valid. A record
// queued during the walk lands in the emptied m_ToSync and waits for the next sync.
void PhysicsWorld::SyncColliders() {
    // Only what moved: the records queued by their transforms, and triggers
    // riding on bodies, which follow the simulated pose every step.
    m_Syncing.swap(m_ToSync);
    m_ToSync.clear();
    for (ColliderRecord* r : m_Syncing) {
        if (!r) continue;
        r->awaitingSync = false;
        SyncCollider(*r);
    }
    m_Syncing.clear();
    // Riders are walked by index because SyncCollider may detach and attach one, which changes
    // this very list.
    for (auto& b : m_Bodies)
        for (size_t i = 0; i < b->riders.size(); ++i)
            if (!b->riders[i]->awaitingSync) SyncCollider(*b->riders[i]);
}

void PhysicsWorld::SyncCollider(ColliderRecord& r) {
    Collider& c = *r.collider;
    const Transform& t = *r.transform;
    // A new parent matters only if it leads to another body. Moving between two children of the
    // same body keeps the Bullet object.
    if (t.Parent() != r.syncedParent) {
        r.syncedParent = t.Parent();
        Rigidbody* now = BodyFor(c);
        if (now != (r.body ? r.body->component : nullptr)) {
            Detach(r);
            Attach(r);
            return;
        }
    }
    if (r.role == ColliderRole::BodyPart) return;  // moves with its body
    // Every role that gets this far has its own r.object; a part has none, so the return above
    // must come first.
    int layer = t.GetGameObject().Layer();
    if (layer != r.syncedLayer) {
        r.syncedLayer = layer;
        m_Scene->RefreshPairs(*r.object);
    }
    if (r.role == ColliderRole::Controller) {
        SyncController(r);
        return;
    }
    const glm::mat4& m = t.LocalToWorldMatrix();
    bool moved = !SameMatrix(m, r.syncedMatrix);
    // Scale is built into the shape, so a change of it needs a new shape, while a plain move or
    // turn just needs a new pose.
    if (moved && t.LossyScale() != r.syncedScale) {
        Detach(r);
        Attach(r);
        return;
    }
    btCollisionObject& o = *r.object;
    if (r.role == ColliderRole::Trigger && r.body) {
        // The body is waiting to be rebuilt; the trigger keeps its pose until a later sync.
        if (!r.body->body) return;
        // Ride on the body's simulated pose, not on its interpolated transform.
        r.syncedMatrix = m;
        const Transform& bt = r.body->component->GetTransform();
        // Undoing the principal offset gives the pivot as simulated; the trigger's offset from the
        // transform is then added. With the transform drawn at x = 4.8, the trigger at 5.8 and the
        // simulated pivot at 5, the trigger goes to 6.
        btTransform simulated = r.body->body->getWorldTransform() * r.body->principal.inverse();
        m_Scene->Move(o, simulated * PivotOf(bt).inverse() * ShapeWorldPose(r), r.fat);
        return;
    }
    if (!moved) return;
    r.syncedMatrix = m;
    o.activate(true);  // a trigger that sleeps between steps
    if (r.role != ColliderRole::Static) {
        m_Scene->Move(o, ShapeWorldPose(r), r.fat);
        return;
    }
    // Whatever rested on it or lies where it went must notice.
    btVector3 min, max;
    // The old box has to be read before Move, the new one after it.
    BulletScene::ExactBox(o, min, max);
    m_Scene->WakeBodiesIn(min, max);
    m_Scene->Move(o, ShapeWorldPose(r), r.fat);
    BulletScene::ExactBox(o, min, max);
    m_Scene->WakeBodiesIn(min, max);
}

void PhysicsWorld::SyncController(ColliderRecord& r) {
    const glm::mat4& m = r.collider->GetTransform().LocalToWorldMatrix();
    if (SameMatrix(m, r.syncedMatrix)) return;
    r.syncedMatrix = m;
    m_Scene->Move(*r.object, ShapeWorldPose(*r.collider), r.fat);
}

// Puts the Bullet body at the transform's pose and keeps its velocity. The caller must have
// checked that b.body exists.
void PhysicsWorld::TeleportBody(BodyRecord& b) {
    Transform& t = b.component->GetTransform();
    btTransform pose = PivotOf(t) * b.principal;
    b.body->setWorldTransform(pose);
    // For a kinematic body Bullet would otherwise turn the jump into a huge velocity.
    b.body->setInterpolationWorldTransform(pose);
    b.body->activate(true);
    // Equal previous and current poses stop OnAfterUpdate from sliding the body across the gap.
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
            // A rebuild reads the transform's current pose, so it replaces the teleport.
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
            // A part on the body's own object cannot move against it. For the others the relative
            // matrix is compared, so moving the whole hierarchy does not count.
            if (&pt == &t) continue;
            if (!SameMatrix(RelativeMatrix(pt, t), part->relativeToBody)) partsMoved = true;
        }
        if (partsMoved) {
            MarkBodyDirty(b);
            continue;
        }
        if (b.hasMovePosition || b.hasMoveRotation) {
            // Whichever half was not requested keeps its simulated value: with just a position
            // set, the rotation comes from the current pivot.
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
        // Damping depends on the step length as well as the drag, so a changed dt also counts.
        // BuildBody stores drags of -1 to force this for a new Bullet body.
        if (rb.Drag() != b.dampedDrag || rb.AngularDrag() != b.dampedAngularDrag || dt != b.dampedStep) {
            b.dampedDrag = rb.Drag();
            b.dampedAngularDrag = rb.AngularDrag();
            b.dampedStep = dt;
            body.setDamping(DampingFor(rb.Drag(), dt), DampingFor(rb.AngularDrag(), dt));
        }
        // The last result becomes the start of the blend before WriteBodies stores the new one.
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
    // Read back from the transform, not composed from the arguments, so that the later comparison
    // is with exactly what the transform reports.
    b.writtenMatrix = t.LocalToWorldMatrix();
}

void PhysicsWorld::WriteBodies() {
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        BodyRecord& b = *m_Bodies[i];
        if (!b.body || b.dirty) continue;
        Rigidbody& rb = *b.component;
        btRigidBody& body = *b.body;
        if (!rb.IsKinematic()) {
            // A sleeping body did not move, so both ends of the blend become its resting pose.
            if (!body.isActive()) {
                b.previousPosition = b.currentPosition;
                b.previousRotation = b.currentRotation;
                continue;
            }
            btVector3 w = body.getAngularVelocity();
            btScalar speed = w.length();
            // The spin is scaled down with its axis kept: a speed of 14 with a limit of 7 is
            // halved. This step's pose is already computed, so the limit shows from the next one.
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
    // Also guards m_World, which stays null until the first component is added.
    if (m_Bodies.empty()) return;
    float alpha = std::clamp(m_World->Time().fixedInterpolation, 0.0f, 1.0f);
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        BodyRecord& b = *m_Bodies[i];
        Rigidbody& rb = *b.component;
        if (!b.body || b.dirty || rb.Interpolation() != RigidbodyInterpolation::Interpolate ||
            rb.IsKinematic())
            continue;
        // Checked before blending, which would overwrite the move made by hand.
        if (!SameMatrix(rb.GetTransform().LocalToWorldMatrix(), b.writtenMatrix)) {
            TeleportBody(b);  // moved by hand since the step
            continue;
        }
        // At x = 2 before and 4 now, an alpha of 0.25 gives 2.5, so the drawn pose trails the
        // simulated one. WriteBodyPose also updates writtenMatrix, so the blended pose is not
        // taken for a hand move at the next step.
        glm::vec3 p = glm::mix(b.previousPosition, b.currentPosition, alpha);
        glm::quat q = glm::slerp(b.previousRotation, b.currentRotation, alpha);
        WriteBodyPose(b, p, q);
    }
}

}  // namespace eng
