#include "engine/physics/trigger_tracker.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider_record.h"
#include "engine/physics/rigidbody.h"

namespace eng::physics_detail {

namespace {

// The collider a contact point belongs to on one side of a manifold.
Collider* ColliderAt(const btCollisionObject* object, int childIndex) {
    if (ColliderRecord* c = ColliderOf(object)) return c->collider;
    if (BodyRecord* b = BodyOf(object)) {
        if (b->parts.size() == 1 && !b->shape) return b->parts[0]->collider;  // no compound, no index
        if (childIndex >= 0 && size_t(childIndex) < b->parts.size())
            return b->parts[size_t(childIndex)]->collider;
    }
    return nullptr;
}

bool IsTriggerObject(const btCollisionObject* object) {
    ColliderRecord* c = ColliderOf(object);
    return c && c->role == ColliderRole::Trigger;
}

// Calls `fn` on each live component of the collider's object and, when the
// collider rides on a body of another object, on that object's too. An
// object being destroyed hears nothing more.
template <class Fn>
void ForEachRecipient(Collider& collider, Fn&& fn) {
    GameObject* objects[2] = {&collider.GetGameObject(), nullptr};
    if (Rigidbody* body = collider.AttachedRigidbody())
        if (&body->GetGameObject() != objects[0]) objects[1] = &body->GetGameObject();
    for (GameObject* go : objects) {
        if (!go || go->IsDestroyed()) continue;
        Ref<GameObject> alive(go);
        for (size_t i = 0; alive.Get() && i < go->Components().size(); ++i) {
            Component* c = go->Components()[i].get();
            if (!c->IsDestroyed()) fn(*c);
        }
    }
}

}  // namespace

// Room for up to four contact points of a few hundred trigger pairs: a
// busier step than any before must not grow the lists mid-game.
TriggerTracker::TriggerTracker() {
    m_Inside.reserve(kReservedPairs);
    m_Found.reserve(kReservedPairs);
    m_Events.reserve(kReservedPairs);
}

void TriggerTracker::Collect(btDispatcher& dispatcher) {
    m_Found.clear();
    int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        bool trigger0 = IsTriggerObject(o0), trigger1 = IsTriggerObject(o1);
        if (!trigger0 && !trigger1) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > 0) continue;
            Collider* c0 = ColliderAt(o0, point.m_index0);
            Collider* c1 = ColliderAt(o1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // The trigger goes first; between two triggers the older one.
            bool swap = trigger1 && (!trigger0 || c1->Serial() < c0->Serial());
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            uint32_t lo = std::min(a->Serial(), b->Serial()), hi = std::max(a->Serial(), b->Serial());
            m_Found.push_back({(uint64_t(lo) << 32) | hi, a, b, false});
        }
    }
    std::sort(m_Found.begin(), m_Found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    m_Found.erase(std::unique(m_Found.begin(), m_Found.end(),
                              [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                  m_Found.end());
}

void TriggerTracker::Update(btDispatcher& dispatcher) {
    Collect(dispatcher);
    m_Events.clear();
    // Exits first, then enters, both in key order.
    size_t i = 0, j = 0;
    while (i < m_Inside.size() || j < m_Found.size()) {
        if (j == m_Found.size() || (i < m_Inside.size() && m_Inside[i].key < m_Found[j].key)) {
            const Pair& gone = m_Inside[i++];
            if (gone.entered) m_Events.push_back({gone.key, gone.a, gone.b, false, false});
        } else if (i == m_Inside.size() || m_Found[j].key < m_Inside[i].key) {
            ++j;
        } else {
            m_Found[j].entered = m_Inside[i].entered;
            ++i;
            ++j;
        }
    }
    for (const Pair& p : m_Found)
        if (!p.entered) m_Events.push_back({p.key, p.a, p.b, true, false});
    m_Inside.swap(m_Found);
    Dispatch();
}

void TriggerTracker::Dispatch() {
    // Callbacks may switch colliders off; Remove() then cancels their
    // pending enters and queues their exits behind what is under way.
    m_Dispatching = true;
    for (m_Next = 0; m_Next < m_Events.size(); ++m_Next) {
        Event ev = m_Events[m_Next];
        if (ev.cancelled) continue;
        if (ev.enter) {
            auto it = std::lower_bound(m_Inside.begin(), m_Inside.end(), ev.key,
                                       [](const Pair& p, uint64_t k) { return p.key < k; });
            if (it == m_Inside.end() || it->key != ev.key) continue;
            it->entered = true;
        }
        Deliver(ev.a, ev.b, ev.enter);
    }
    m_Events.clear();
    m_Next = 0;
    m_Dispatching = false;
}

void TriggerTracker::Remove(const Collider& collider) {
    if (m_Dispatching)
        for (size_t e = m_Next + 1; e < m_Events.size(); ++e) {
            Event& ev = m_Events[e];
            if (ev.enter && (ev.a.Get() == &collider || ev.b.Get() == &collider)) ev.cancelled = true;
        }
    size_t keep = 0;
    size_t firstExit = m_Events.size();
    for (const Pair& p : m_Inside) {
        if (p.a == &collider || p.b == &collider) {
            if (p.entered) m_Events.push_back({p.key, p.a, p.b, false, false});
        } else {
            m_Inside[keep++] = p;
        }
    }
    m_Inside.resize(keep);
    if (m_Dispatching || firstExit == m_Events.size()) return;
    // Outside a step: deliver now, while the collider still exists.
    m_Events.erase(m_Events.begin(), m_Events.begin() + std::ptrdiff_t(firstExit));
    Dispatch();
}

void TriggerTracker::Deliver(const Ref<Collider>& a, const Ref<Collider>& b, bool enter) {
    auto send = [&](const Ref<Collider>& to, const Ref<Collider>& other) {
        Collider* target = to.Get();
        if (!target || !other.Get()) return;
        ForEachRecipient(*target, [&](Component& c) {
            Collider* o = other.Get();
            if (!o) return;
            if (enter)
                c.OnTriggerEnter(*o);
            else
                c.OnTriggerExit(*o);
        });
    };
    send(a, b);
    send(b, a);
}

}  // namespace eng::physics_detail
