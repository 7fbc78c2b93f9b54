/*
 * Decides which Bullet object pairs go on to contact handling. The broadphase callback unwraps two
 * proxies and asks ShouldPair, which describes each object by its owner, layer and role, then
 * applies the rules in turn. Layer rules live in a symmetric bit matrix, and ignored collider
 * pairs in a sorted vector of keys that lookups search by bisection.
 */
#include "engine/physics/collision_filter.h"

#include <algorithm>
#include <span>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider_record.h"
#include "engine/physics/rigidbody.h"

namespace eng::physics_detail {

namespace {

uint64_t PairKey(uint32_t a, uint32_t b) {
    // Ordering the serials makes the key the same whichever collider comes first: (7, 3) and (3,
    // 7) both give 3 in the high half and 7 in the low.
    if (a > b) std::swap(a, b);
    return (uint64_t(a) << 32) | b;
}

// What the filter needs to know about one Bullet object.
struct Side {
    const GameObject* object = nullptr;
    const BodyRecord* body = nullptr;
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
    std::span<ColliderRecord* const> colliders;
};

// For a lone collider the span points at the caller's `single`, so that variable must outlive the
// returned Side. An object with neither record leaves `object` null, which ShouldPair rejects.
Side Describe(const btCollisionObject& o, ColliderRecord*& single) {
    Side s;
    if (BodyRecord* b = BodyOf(&o)) {
        s.object = &b->component->GetGameObject();
        s.body = b;
        s.layer = s.object->Layer();
        // Only a non-kinematic body counts as dynamic; lone colliders keep the default false.
        s.dynamic = !b->component->IsKinematic();
        s.colliders = b->parts;
    } else if (ColliderRecord* c = ColliderOf(&o)) {
        single = c;
        s.object = &c->collider->GetGameObject();
        s.body = c->body;
        s.layer = s.object->Layer();
        s.trigger = c->role == ColliderRole::Trigger;
        s.colliders = std::span<ColliderRecord* const>(&single, 1);
    }
    return s;
}

}  // namespace

CollisionFilter::CollisionFilter() {
    // Every layer starts out colliding with every other and with itself.
    std::fill(std::begin(m_LayerMasks), std::end(m_LayerMasks), 0xFFFFFFFFu);
}

void CollisionFilter::SetLayersCollide(int a, int b, bool collide) {
    // Keeps the index inside the 32 masks and the shift below 32; layer 33 wraps to 1.
    a &= 31;
    b &= 31;
    if (collide) {
        // Both rows are written so that LayersCollide gives the same answer in either argument
        // order.
        m_LayerMasks[a] |= 1u << b;
        m_LayerMasks[b] |= 1u << a;
    } else {
        m_LayerMasks[a] &= ~(1u << b);
        m_LayerMasks[b] &= ~(1u << a);
    }
}

bool CollisionFilter::IsIgnored(const Collider& a, const Collider& b) const {
    return std::binary_search(m_Ignored.begin(), m_Ignored.end(), PairKey(a.Serial(), b.Serial()));
}

bool CollisionFilter::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
    uint64_t key = PairKey(a.Serial(), b.Serial());
    // One search gives both the membership test and the insertion point that keeps the vector
    // sorted, which binary_search in IsIgnored relies on.
    auto it = std::lower_bound(m_Ignored.begin(), m_Ignored.end(), key);
    bool present = it != m_Ignored.end() && *it == key;
    if (ignore == present) return false;
    if (ignore)
        m_Ignored.insert(it, key);
    else
        m_Ignored.erase(it);
    return true;
}

void CollisionFilter::Forget(const Collider& c) {
    uint32_t s = c.Serial();
    // The serial may sit in either half of a key, so both are compared; erase_if keeps the order
    // of the rest.
    std::erase_if(m_Ignored, [s](uint64_t key) { return uint32_t(key >> 32) == s || uint32_t(key) == s; });
}

bool CollisionFilter::AnyIgnored(const btCollisionObject& a, const btCollisionObject& b) const {
    ColliderRecord* singleA = nullptr;
    ColliderRecord* singleB = nullptr;
    Side sa = Describe(a, singleA), sb = Describe(b, singleB);
    for (const ColliderRecord* ca : sa.colliders)
        for (const ColliderRecord* cb : sb.colliders)
            if (IsIgnored(*ca->collider, *cb->collider)) return true;
    return false;
}

bool CollisionFilter::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    ColliderRecord* singleA = nullptr;
    ColliderRecord* singleB = nullptr;
    Side sa = Describe(a, singleA), sb = Describe(b, singleB);
    if (!sa.object || !sb.object || sa.object == sb.object) return false;
    // The null test matters: two colliders without a body would otherwise compare equal and be
    // taken for parts of one body.
    if (sa.body && sa.body == sb.body) return false;
    if (!LayersCollide(sa.layer, sb.layer)) return false;
    if (!m_Ignored.empty() && AnyIgnored(a, b)) return false;
    // Triggers pair even with static or kinematic objects, so this must precede the dynamic test.
    if (sa.trigger || sb.trigger) return true;
    // Without a trigger, two static or kinematic objects yield no pair.
    return sa.dynamic || sb.dynamic;
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    return ShouldPair(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                      *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

}  // namespace eng::physics_detail
