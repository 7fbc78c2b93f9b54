#pragma once
// Turns the trigger contacts of each physics step into OnTriggerEnter and
// OnTriggerExit calls (physics-internal). Each pair gets one enter and one
// exit; a collider that leaves the world while inside a trigger (disabled,
// deactivated, destroyed) gets its exit at once - or, when that happens in a
// trigger callback, right after the events already under way. Within a step
// exits come before enters, each in the order of the colliders' serials;
// each event goes first to the components of the trigger's side, then to
// the other's.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"

class btDispatcher;

namespace eng {
class Collider;
}

namespace eng::physics_detail {

class TriggerTracker {
public:
    TriggerTracker();

    // Reads the contacts Bullet found in the step and delivers the changes.
    void Update(btDispatcher& dispatcher);
    // The collider left the physics world: exits for every pair it was in.
    void Remove(const Collider& collider);
    size_t PairCount() const { return m_Inside.size(); }

private:
    static constexpr size_t kReservedPairs = 1024;
    struct Pair {
        uint64_t key;
        Collider* a;  // the one reported first
        Collider* b;
        bool entered;  // its enter has been (or is being) delivered
    };
    struct Event {
        uint64_t key;
        Ref<Collider> a;
        Ref<Collider> b;
        bool enter;
        bool cancelled;
    };

    void Collect(btDispatcher& dispatcher);
    void Dispatch();
    void Deliver(const Ref<Collider>& a, const Ref<Collider>& b, bool enter);

    std::vector<Pair> m_Inside;  // sorted by key
    std::vector<Pair> m_Found;
    std::vector<Event> m_Events;
    size_t m_Next = 0;  // next event to deliver
    bool m_Dispatching = false;
};

}  // namespace eng::physics_detail
