#pragma once
// Which pairs of objects the physics world considers at all
// (physics-internal): the layer-collision matrix, pairs of colliders told to
// ignore each other, and the rule that only pairs with a moving body or a
// trigger need contacts.
#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;

namespace eng {
class Collider;
}

namespace eng::physics_detail {

class CollisionFilter final : public btOverlapFilterCallback {
public:
    CollisionFilter();

    bool LayersCollide(int a, int b) const { return (m_LayerMasks[a & 31] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);

    bool IsIgnored(const Collider& a, const Collider& b) const;
    // False when nothing changed.
    bool SetIgnored(const Collider& a, const Collider& b, bool ignore);
    // Forgets every rule naming the collider (it is leaving for good).
    void Forget(const Collider& c);

    // Whether two objects in the Bullet world may touch.
    bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    bool AnyIgnored(const btCollisionObject& a, const btCollisionObject& b) const;

    uint32_t m_LayerMasks[32];
    std::vector<uint64_t> m_Ignored;  // sorted keys of serial pairs
};

}  // namespace eng::physics_detail
