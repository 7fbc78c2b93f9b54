#include "engine/physics/bullet_scene.h"

#include "engine/physics/collider_record.h"

namespace eng::physics_detail {

BulletScene::BulletScene(btOverlapFilterCallback& filter)
    : m_Config(std::make_unique<btDefaultCollisionConfiguration>()),
      m_Dispatcher(std::make_unique<btCollisionDispatcher>(m_Config.get())),
      m_Broadphase(std::make_unique<btDbvtBroadphase>()),
      m_Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_World(std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(),
                                                        m_Solver.get(), m_Config.get())) {
    m_Broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&filter);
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
