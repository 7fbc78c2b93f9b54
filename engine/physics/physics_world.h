#pragma once
// The physics of one engine world, as an engine system. Each fixed step it
// syncs colliders and bodies whose transforms were moved by hand (a
// teleport), runs one Bullet step of the fixed delta time, writes the bodies'
// poses back to their transforms, and delivers trigger enters and exits -
// all before the components' FixedUpdate. After Update it places
// interpolated bodies between their last two poses for rendering.
// Queries see colliders where the last step (or SyncTransforms) put them.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/engine_system.h"
#include "engine/core/object.h"
#include "engine/physics/collision_flags.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/query_options.h"
#include "engine/physics/raycast_hit.h"

namespace eng {

class World;
class Collider;
class Rigidbody;
class CharacterController;

namespace physics_detail {
class BulletScene;
class CollisionFilter;
class QueryEngine;
class TriggerTracker;
struct ColliderRecord;
struct BodyRecord;
}  // namespace physics_detail

class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world's physics, added on first use. Add it at start-up to place it
    // among the other systems.
    static PhysicsWorld& Of(World& world);
    // The physics of the current world; none when there is no world or it
    // has no physics yet.
    static PhysicsWorld* Current();

    // Settings --------------------------------------------------------------
    glm::vec3 Gravity() const { return m_Gravity; }
    void SetGravity(const glm::vec3& gravity);
    bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }
    // When on, every query first syncs moved transforms (slower).
    bool AutoSyncTransforms() const { return m_AutoSyncTransforms; }
    void SetAutoSyncTransforms(bool on) { m_AutoSyncTransforms = on; }
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);

    // Queries (directions need not be unit length; a zero one finds nothing)
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit* hit,
                 LayerMask mask, QueryTriggerInteraction triggers);
    // Appends every hit along the ray to `hits`, nearest first; returns how many.
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   std::vector<RaycastHit>& hits, LayerMask mask, QueryTriggerInteraction triggers);
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    RaycastHit* hit, LayerMask mask, QueryTriggerInteraction triggers);
    // Appends the colliders touching the shape to `out`; returns how many.
    int OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& out, LayerMask mask,
                      QueryTriggerInteraction triggers);
    int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                   std::vector<Collider*>& out, LayerMask mask, QueryTriggerInteraction triggers);
    bool CheckSphere(const glm::vec3& center, float radius, LayerMask mask, QueryTriggerInteraction triggers);
    bool CheckBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                  LayerMask mask, QueryTriggerInteraction triggers);

    // Applies transforms moved by hand to colliders and bodies now instead of
    // at the next step.
    void SyncTransforms();

    // For tests and tools.
    size_t ColliderCount() const { return m_Colliders.size(); }
    size_t BodyCount() const { return m_Bodies.size(); }
    size_t TriggerPairCount() const;

    void OnBeforeFixedUpdate(float dt) override;
    void OnAfterUpdate() override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    using ColliderRecord = physics_detail::ColliderRecord;
    using BodyRecord = physics_detail::BodyRecord;

    // Components come and go.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RebuildBody(Rigidbody& body);
    void ApplyBodySettings(BodyRecord& record);

    // Bullet objects of one record.
    void Attach(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void BuildBody(BodyRecord& record);
    void TakeBodyOutOfWorld(BodyRecord& record);
    Rigidbody* BodyFor(const Collider& collider) const;
    void FlushDirtyBodies();

    // Per step.
    void Step(float dt);
    void SyncColliders();
    void SyncCollider(ColliderRecord& record);
    void SyncBodies(float dt);
    void WriteBodies();
    void TeleportBody(BodyRecord& record);
    void WriteBodyPose(BodyRecord& record, const glm::vec3& position, const glm::quat& rotation);
    bool BeforeQuery();
    QueryTriggerInteraction Resolve(QueryTriggerInteraction triggers) const;

    // Character controllers.
    CollisionFlags MoveController(CharacterController& controller, const glm::vec3& motion, bool wasGrounded,
                                  glm::vec3& moved);
    void SyncController(ColliderRecord& record);
    void DeliverControllerHits(CharacterController& controller);
    void MarkBodyDirty(BodyRecord& record);

    std::unique_ptr<physics_detail::CollisionFilter> m_Filter;
    std::unique_ptr<physics_detail::BulletScene> m_Scene;
    std::unique_ptr<physics_detail::QueryEngine> m_Queries;
    std::unique_ptr<physics_detail::TriggerTracker> m_Triggers;
    std::vector<std::unique_ptr<ColliderRecord>> m_Colliders;
    // Records of colliders that left the world, reused by the next ones.
    std::vector<std::unique_ptr<ColliderRecord>> m_FreeColliders;
    // Records whose transform changed since the last sync (null once removed).
    std::vector<ColliderRecord*> m_ToSync;
    std::vector<ColliderRecord*> m_Syncing;
    // Triggers without a body sleep after each step, so Bullet skips their
    // pairs with sleeping colliders (a ladder among raft pieces) until one
    // of the two moves, changes or comes and goes, which wakes it again.
    std::vector<ColliderRecord*> m_StillTriggers;
    std::vector<std::unique_ptr<BodyRecord>> m_Bodies;
    std::vector<BodyRecord*> m_DirtyBodies;
    struct PendingHit {
        ControllerColliderHit hit;
        Ref<Collider> collider;
    };
    std::vector<PendingHit> m_ControllerHits;
    std::vector<Collider*> m_Scratch;
    const World* m_World = nullptr;  // the owner, learnt from the first component
    glm::vec3 m_Gravity{0.0f, -9.81f, 0.0f};
    bool m_QueriesHitTriggers = true;
    bool m_AutoSyncTransforms = false;
};

}  // namespace eng
