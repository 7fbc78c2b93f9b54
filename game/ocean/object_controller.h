#pragma once
// Pools of pre-made objects: item bags (pool 0), floating debris (pool k for
// resource kind k) and the building-destruction effect (pool 8). A pool hands
// out its members in cyclic order, taking one over even if it is still in use,
// but only members it holds: one carried off by the hook is passed over until
// it is given back (PooledObject::ReturnToPool). When every member is away the
// pool hands out nothing.
#include <vector>

#include "engine/core/component.h"
#include "game/ocean/obj_pull.h"

namespace Tarnwick {

class ObjectController : public eng::Component {
public:
    static constexpr int kItemBagPool = 0;
    static constexpr int kDestroyEffectPool = 8;

    std::vector<ObjPull> objectsPool;  // set before Start

    void Start() override { CreatePools(); }
    // Makes the holders and members once; later calls do nothing.
    void CreatePools();

    // The next member of pool `index` at the world origin, switched on and
    // prepared as floating debris; nullptr for an unknown pool or none held.
    eng::GameObject* GetObjRes(int index);
    // The same on pool 0, not prepared.
    eng::GameObject* GetItemBag();
    // The same on pool `id`, not prepared.
    eng::GameObject* GetObjPool(int id);

    // Every member held out at once, then back: what a member allocates when
    // it first wakes, and the physics' records for all of them out together,
    // are then done, as a long enough game does them.
    void WakeEveryMember();

private:
    eng::GameObject* HandOut(int index);

    bool m_Created = false;
};

}  // namespace Tarnwick
