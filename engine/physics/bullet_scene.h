#pragma once
// The Bullet objects behind one physics world (physics-internal): collision
// configuration, dispatcher, broadphase, solver and dynamics world, plus
// broadphase box queries that reuse one traversal stack.
#include <memory>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

namespace eng::physics_detail {

struct FatBox;

class BulletScene {
public:
    explicit BulletScene(btOverlapFilterCallback& filter);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& World() { return *m_World; }
    const btDiscreteDynamicsWorld& World() const { return *m_World; }
    btCollisionDispatcher& Dispatcher() { return *m_Dispatcher; }
    btDbvtBroadphase& Broadphase() { return *m_Broadphase; }

    // Still colliders live in the broadphase only, outside Bullet's object
    // list: its per-step loops over that list (boxes, kinematic states,
    // islands) never visit them, so a raft of still pieces costs nothing per
    // step. Pairs, rays, sweeps and box queries all go through the broadphase
    // and meet them as before. Moved with Move (below), like every collider object.
    void AddStill(btCollisionObject& object);
    void RemoveStill(btCollisionObject& object);
    // Takes the object out of the world whichever way it went in.
    void Remove(btCollisionObject& object, bool still);

    // Puts a collider object at `pose` and tells the broadphase. It holds a
    // fat box: the exact box grown by a margin and stretched along the last
    // motion, so an object that drifts a little each step is re-inserted and
    // re-paired only when its exact box leaves the fat one. The narrowphase,
    // every query and the trigger contacts test exact shapes after the
    // broadphase, so a fat box only adds candidates. Bullet's own per-step
    // box update leaves collider objects alone (bodies only): they are boxed
    // here when they move.
    void Move(btCollisionObject& object, const btTransform& pose, FatBox& fat);
    // The object's exact box, as Bullet would give the broadphase.
    static void ExactBox(const btCollisionObject& object, btVector3& min, btVector3& max);

    // Calls fn(btCollisionObject*) for every object whose broadphase box
    // overlaps [min, max]. fn must not add or remove objects.
    template <class Fn>
    void ForEachInBox(const btVector3& min, const btVector3& max, Fn&& fn);

    // Rebuilds the tree of the broadphase's resting objects when it grew or
    // shrank by much since its last build. Bullet adds leaves one at a time,
    // and a raft placed ring by ring gives a tree nearly as deep as a list
    // (146 levels for 20,000 leaves), which every pair search, ray and sweep
    // then walks. Call after a step: new objects join that tree at their
    // second step.
    void BalanceStillTree();

    // Drops the object's broadphase pairs and finds them again, so a changed
    // layer, ignore rule or role takes effect at once.
    void RefreshPairs(btCollisionObject& object);
    // Wakes the dynamic bodies whose boxes overlap [min, max].
    // Wakes the dynamic bodies and the triggers touching the box.
    void WakeBodiesIn(const btVector3& min, const btVector3& max);
    void WakeTrigger(btCollisionObject& object);

private:
    template <class Fn>
    struct LeafVisitor : btDbvt::ICollide {
        Fn* fn;
        void Process(const btDbvtNode* leaf) override {
            auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
            (*fn)(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
    };

    std::unique_ptr<btDefaultCollisionConfiguration> m_Config;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    class DynamicsWorld;
    std::unique_ptr<btDiscreteDynamicsWorld> m_World;
    btAlignedObjectArray<const btDbvtNode*> m_Stack;
    int m_Depth = 0;  // nested box queries fall back to a local stack
    int m_StillLeavesAtBuild = 0;
};

template <class Fn>
void BulletScene::ForEachInBox(const btVector3& min, const btVector3& max, Fn&& fn) {
    LeafVisitor<std::remove_reference_t<Fn>> visitor;
    visitor.fn = &fn;
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    if (m_Depth > 0) {
        btAlignedObjectArray<const btDbvtNode*> stack;
        for (btDbvt& set : m_Broadphase->m_sets)
            set.collideTVNoStackAlloc(set.m_root, volume, stack, visitor);
        return;
    }
    ++m_Depth;
    for (btDbvt& set : m_Broadphase->m_sets) set.collideTVNoStackAlloc(set.m_root, volume, m_Stack, visitor);
    --m_Depth;
}

}  // namespace eng::physics_detail
