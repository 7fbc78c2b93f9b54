#include "engine/physics/bullet_scene.h"

#include <algorithm>
#include <cstdlib>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/collider_record.h"

namespace eng::physics_detail {

namespace {

// Room around a moving object's exact box (the whole bobbing of floating
// debris), and how far the box reaches ahead along its last motion: that
// motion times a few seconds of steps, at most a metre. Drifting debris
// then re-boxes every few seconds instead of every few steps.
constexpr btScalar kFatMargin = 0.2f;
constexpr btScalar kLookAheadSteps = 200.0f;
constexpr btScalar kFarthestAhead = 1.0f;
// A longer move is a teleport, which says nothing about the next one.
constexpr btScalar kLongestDrift = 0.5f;
// The resting tree is rebuilt once it changed by this many leaves, or by an
// eighth of its size when that is more.
constexpr int kRebuildAfterLeaves = 64;
// Bullet gives up on boxes this big (squared diagonal); so do we.
constexpr btScalar kHugeBox = 1e12f;

// Bullet keeps a pair's contact points from step to step and only measures
// them again, and box tests add no point once boxes part: an item that went
// right through a zone would seem to stay in it for as long as the pair
// lasts, and a fat box makes pairs last. A pair without contact response
// (a trigger's) is there to tell what overlaps now, so its points are
// dropped before each narrowphase of it.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (pair.m_algorithm && !(a->hasContactResponse() && b->hasContactResponse()) &&
        dispatcher.needsCollision(a, b)) {
        static btManifoldArray manifolds;  // one at a time: grows once
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

// Bodies get Bullet's box update; collider objects are boxed by Move.
class BulletScene::DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (o->getInternalType() == btCollisionObject::CO_RIGID_BODY && o->isActive()) updateSingleAabb(o);
        }
    }
};

BulletScene::BulletScene(btOverlapFilterCallback& filter)
    : m_Config(std::make_unique<btDefaultCollisionConfiguration>()),
      m_Dispatcher(std::make_unique<btCollisionDispatcher>(m_Config.get())),
      m_Broadphase(std::make_unique<btDbvtBroadphase>()),
      m_Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_World(std::make_unique<DynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(),
                                              m_Config.get())) {
    m_Broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    m_Dispatcher->setNearCallback(&NearCallback);
    // Static colliders are re-boxed only when they move; doing all of them
    // each step would cost as much as the rest of the step on a big raft.
    m_World->setForceUpdateAllAabbs(false);
    m_Stack.reserve(btDbvt::SIMPLE_STACKSIZE);
}

BulletScene::~BulletScene() = default;

void BulletScene::AddStill(btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    // The filter groups addCollisionObject would give; the filter callback decides anyway.
    object.setBroadphaseHandle(m_Broadphase->createProxy(lo, hi, object.getCollisionShape()->getShapeType(),
                                                         &object, btBroadphaseProxy::DefaultFilter,
                                                         btBroadphaseProxy::AllFilter, m_Dispatcher.get()));
}

void BulletScene::RemoveStill(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    m_Broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, m_Dispatcher.get());
    m_Broadphase->destroyProxy(proxy, m_Dispatcher.get());
    object.setBroadphaseHandle(nullptr);
}

void BulletScene::Remove(btCollisionObject& object, bool still) {
    if (still)
        RemoveStill(object);
    else
        m_World->removeCollisionObject(&object);
}

void BulletScene::ExactBox(const btCollisionObject& object, btVector3& min, btVector3& max) {
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
}

void BulletScene::Move(btCollisionObject& object, const btTransform& pose, FatBox& fat) {
    const btVector3 motion = pose.getOrigin() - object.getWorldTransform().getOrigin();
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    btVector3 min, max;
    ExactBox(object, min, max);
    if (!((max - min).length2() < kHugeBox)) {
        fat.valid = false;
        m_World->updateSingleAabb(&object);  // Bullet's own handling of a lost object
        return;
    }
    const bool inside = fat.valid && min.x() >= fat.min.x() && min.y() >= fat.min.y() &&
                        min.z() >= fat.min.z() && max.x() <= fat.max.x() && max.y() <= fat.max.y() &&
                        max.z() <= fat.max.z();
    if (!inside) {
        const btVector3 margin(kFatMargin, kFatMargin, kFatMargin);
        fat.min = min - margin;
        fat.max = max + margin;
        if (motion.length2() < kLongestDrift * kLongestDrift)
            for (int i = 0; i < 3; ++i) {
                const btScalar ahead = std::clamp(motion[i] * kLookAheadSteps, -kFarthestAhead, kFarthestAhead);
                if (ahead < 0)
                    fat.min[i] += ahead;
                else
                    fat.max[i] += ahead;
            }
        fat.valid = true;
    }
    // Inside, the broadphase only notes that the object is still on the move.
    m_Broadphase->setAabb(proxy, fat.min, fat.max, m_Dispatcher.get());
}

void BulletScene::BalanceStillTree() {
    btDbvt& still = m_Broadphase->m_sets[1];
    const int change = std::abs(still.m_leaves - m_StillLeavesAtBuild);
    if (change < std::max(kRebuildAfterLeaves, m_StillLeavesAtBuild / 8)) return;
    still.optimizeTopDown();
    m_StillLeavesAtBuild = still.m_leaves;
    // Bullet's own slow tidying of that tree has nothing left to do.
    m_Broadphase->m_fixedleft = 0;
}

void BulletScene::RefreshPairs(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    btOverlappingPairCache* pairs = m_Broadphase->getOverlappingPairCache();
    pairs->cleanProxyFromPairs(proxy, m_Dispatcher.get());
    ForEachInBox(proxy->m_aabbMin, proxy->m_aabbMax, [&](btCollisionObject* other) {
        if (other == &object || !other->getBroadphaseHandle()) return;
        // The filter decides; an existing pair is found, not duplicated.
        pairs->addOverlappingPair(proxy, other->getBroadphaseHandle());
    });
    // The new pairs need one step in which a side is awake.
    WakeTrigger(object);
    WakeBodiesIn(proxy->m_aabbMin, proxy->m_aabbMax);
}

void BulletScene::WakeTrigger(btCollisionObject& object) {
    const ColliderRecord* c = ColliderOf(&object);
    if (c && c->role == ColliderRole::Trigger) object.activate(true);
}

void BulletScene::WakeBodiesIn(const btVector3& min, const btVector3& max) {
    ForEachInBox(min, max, [this](btCollisionObject* other) {
        if (other->getUserIndex() == kOwnerBody && !other->isStaticOrKinematicObject())
            other->activate(true);
        else
            WakeTrigger(*other);
    });
}

}  // namespace eng::physics_detail
