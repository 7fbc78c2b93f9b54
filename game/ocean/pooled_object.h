#pragma once
// Marks an object as a member of one pool of the object controller. An object
// that was taken away from its holder (the hook carries caught debris as its
// children) comes back with ReturnToPool, so the pool can hand it out again.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Tarnwick {

class PooledObject : public eng::Component {
public:
    eng::Ref<eng::GameObject> holder;  // the pool's holder object
    int32_t poolIndex = -1;            // the pool's index in the controller's table

    // Under its holder again, whatever the holder's state.
    bool IsHeld() const;
    // Switches the object off and puts it back under its holder.
    void ReturnToPool();
};

}  // namespace Tarnwick
