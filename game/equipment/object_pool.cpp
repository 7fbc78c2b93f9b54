/*
 * Hands out reusable objects and takes them back by hand or on a timer. PoolingManager finds the
 * pool by id; ObjectPool moves an object between its available and in-use lists, making or
 * recycling one when none is idle. A hand-out raises the object's use serial, and a timed release
 * stores that serial so that Update can tell whether it still applies. The manager's queue is
 * sorted by time, which lets Update look at the front entry alone.
 */
#include "game/equipment/object_pool.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/random.h"

namespace Vornholt::Pooling {

void PoolableObject::Init(const std::string& poolId) {
    if (m_Initialized) {
        eng::Log::Error("You are attempting to initialize a poolable object, but it's already initialized!!");
        return;
    }
    m_PoolId = poolId;
    m_Initialized = true;
}

ObjectPool::ObjectPool(PoolingManager& manager, eng::TemplateBuilder factory, std::string id, int minSize,
                       int maxSize, bool autoShrink, float autoReleaseDelay)
    : m_Manager(&manager), m_Factory(std::move(factory)), m_Parent(&manager.GetTransform()), m_Id(std::move(id)) {
    // Returning before m_Initialized is set leaves the sizes at 0 and makes GetObject return null.
    if (!m_Factory) {
        eng::Log::Error("You want to create an object pool for an object that is null!!");
        return;
    }
    m_MinSize = std::max(0, minSize);
    // The maximum is raised to the minimum if it is lower: sizes 10 and 5 give a pool of exactly
    // 10. Reserving that many in both lists means moving objects between them does not allocate.
    m_MaxSize = std::max(maxSize, m_MinSize);
    m_AvailableObjects.reserve(static_cast<size_t>(m_MaxSize));
    m_InUseObjects.reserve(static_cast<size_t>(m_MaxSize));
    m_AutoShrink = autoShrink;
    m_AutoReleaseDelay = autoReleaseDelay;
    // An object that can't be made, for instance with no current world, is left out of the count,
    // so GetObject can try again later.
    for (int i = 0; i < m_MinSize; ++i)
        if (PoolableObject* obj = CreateObject()) {
            obj->GetGameObject().SetActive(false);
            m_AvailableObjects.emplace_back(obj);
            ++m_CurrentSize;
        }
    m_Initialized = true;
}

// Builds and tags one object but touches neither the lists nor m_CurrentSize; the caller does
// that. Returns null without a world or when the factory makes nothing.
PoolableObject* ObjectPool::CreateObject() {
    eng::World* world = eng::World::Current();
    if (!world) return nullptr;
    eng::GameObject* go = m_Factory(*world, m_Parent);
    if (!go) return nullptr;
    if (go->GetTransform().Parent() != m_Parent) go->GetTransform().SetParent(m_Parent, false);
    auto* poolable = go->GetComponent<PoolableObject>();
    // A template need not carry the component itself; it is added here so the object can hold its
    // pool id and serial.
    if (!poolable) poolable = go->AddComponent<PoolableObject>();
    poolable->Init(m_Id);
    return poolable;
}

// Dead references go first, so the second pass can use Get() without a null check. Only destroyed
// objects lower m_CurrentSize; one that becomes idle again still belongs to the pool.
int ObjectPool::DropDestroyed() {
    const auto dead = [](const eng::Ref<PoolableObject>& r) { return !r.Alive(); };
    const size_t before = m_AvailableObjects.size() + m_InUseObjects.size();
    m_AvailableObjects.erase(std::remove_if(m_AvailableObjects.begin(), m_AvailableObjects.end(), dead),
                             m_AvailableObjects.end());
    m_InUseObjects.erase(std::remove_if(m_InUseObjects.begin(), m_InUseObjects.end(), dead),
                         m_InUseObjects.end());
    const int dropped = static_cast<int>(before - m_AvailableObjects.size() - m_InUseObjects.size());
    m_CurrentSize -= dropped;
    // One switched off while in use (an arrow taken back by hand) is idle again.
    for (size_t i = 0; i < m_InUseObjects.size();) {
        PoolableObject* obj = m_InUseObjects[i].Get();
        if (obj->GetGameObject().ActiveSelf()) {
            ++i;
            continue;
        }
        obj->m_InUse = false;
        m_AvailableObjects.push_back(m_InUseObjects[i]);
        // The next entry slides into position i, so i must not advance here. Erasing in place also
        // keeps the rest in oldest-first order, which recycling depends on.
        m_InUseObjects.erase(m_InUseObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return dropped;
}

PoolableObject* ObjectPool::GetObject() {
    if (!m_Initialized) return nullptr;
    // Must run before the lists are used: it removes dead references and can turn up an idle
    // object, which saves making or recycling one.
    DropDestroyed();
    PoolableObject* obj = nullptr;
    if (!m_AvailableObjects.empty()) {
        obj = m_AvailableObjects.back().Get();
        m_AvailableObjects.pop_back();
        m_InUseObjects.emplace_back(obj);
    } else if (m_CurrentSize < m_MaxSize) {
        obj = CreateObject();
        if (!obj) return nullptr;
        ++m_CurrentSize;
        m_InUseObjects.emplace_back(obj);
    } else if (!m_InUseObjects.empty()) {
        // The oldest in use becomes the newest.
        obj = m_InUseObjects.front().Get();
        // With A, B, C in use and the pool full, A is handed out again and the list becomes B, C,
        // A. A stays active throughout and its OnReleasedEvent does not run.
        m_InUseObjects.erase(m_InUseObjects.begin());
        m_InUseObjects.emplace_back(obj);
    } else {
        return nullptr;
    }
    m_LastObjectGetTime = eng::Time::Now();
    obj->m_InUse = true;
    // Raised before the release is queued below, because the queue records the serial of this
    // hand-out.
    ++obj->m_UseSerial;
    obj->GetGameObject().SetActive(true);
    obj->OnUseEvent.Invoke();
    // An infinite delay means no timed release; the object stays out until it is released,
    // switched off, recycled or destroyed.
    if (m_AutoReleaseDelay != std::numeric_limits<float>::infinity())
        m_Manager->QueueObjectRelease(*obj, m_AutoReleaseDelay);
    return obj;
}

bool ObjectPool::ReleaseObject(PoolableObject& obj) {
    if (obj.PoolId() != m_Id) return false;
    // Only an object in use comes back, or a double release would make it idle twice.
    const auto it = std::find(m_InUseObjects.begin(), m_InUseObjects.end(), &obj);
    if (!obj.m_InUse || it == m_InUseObjects.end()) return false;
    m_InUseObjects.erase(it);
    m_AvailableObjects.emplace_back(&obj);
    // Cleared before the event, so a callback that releases the same object again is refused.
    // Callbacks still see the object active and under its current parent.
    obj.m_InUse = false;
    obj.OnReleasedEvent.Invoke();
    obj.GetTransform().SetParent(m_Parent, false);
    obj.GetGameObject().SetActive(false);
    return true;
}

void PoolingManager::Awake() {
    m_Pools.reserve(50);
    m_ObjectsToRelease.reserve(kReleaseReserve);
}

ObjectPool& PoolingManager::CreatePool(eng::TemplateBuilder factory, int minSize, int maxSize, bool autoShrink,
                                       const std::string& poolId, float autoReleaseDelay) {
    // The other arguments are ignored for a known id. References to pools stay valid as more are
    // added, since std::unordered_map does not move its elements when it rehashes.
    if (auto it = m_Pools.find(poolId); it != m_Pools.end()) return it->second;
    auto [it, added] = m_Pools.try_emplace(poolId, *this, std::move(factory), poolId, minSize, maxSize,
                                           autoShrink, autoReleaseDelay);
    return it->second;
}

ObjectPool* PoolingManager::FindPool(std::string_view poolId) {
    // The keys are std::string; a lookup by view builds one only off the per-frame path.
    const auto it = m_Pools.find(std::string(poolId));
    return it == m_Pools.end() ? nullptr : &it->second;
}

PoolableObject* PoolingManager::GetObject(std::string_view poolId) {
    ObjectPool* pool = FindPool(poolId);
    return pool ? pool->GetObject() : nullptr;
}

PoolableObject* PoolingManager::GetObject(std::string_view poolId, const glm::vec3& position,
                                          const glm::quat& rotation, eng::Transform* parent) {
    PoolableObject* obj = GetObject(poolId);
    if (!obj) return nullptr;
    eng::Transform& t = obj->GetTransform();
    if (parent) t.SetParent(parent, false);
    // The pose is set after OnUseEvent has run, so callbacks of that event see the object's
    // previous position.
    t.SetPositionAndRotation(position, rotation);
    return obj;
}

PoolableObject* PoolingManager::GetObjectFromTemplate(std::string_view templateName, const glm::vec3& position,
                                                      const glm::quat& rotation, eng::Transform* parent) {
    // The template's name doubles as the pool id, so later calls find the pool and skip the
    // registry.
    if (!FindPool(templateName)) {
        const eng::TemplateBuilder* builder = eng::TemplateRegistry::Find(templateName);
        if (!builder) return nullptr;
        CreatePool(*builder, 10, 30, true, std::string(templateName), std::numeric_limits<float>::infinity());
    }
    return GetObject(templateName, position, rotation, parent);
}

bool PoolingManager::ReleaseObject(PoolableObject* obj) {
    if (!obj) return false;
    ObjectPool* pool = FindPool(obj->PoolId());
    if (!pool) {
        eng::Log::Warning("Pooling: no pool \"" + obj->PoolId() + "\" to release an object to");
        return false;
    }
    return pool->ReleaseObject(*obj);
}

void PoolingManager::QueueObjectRelease(PoolableObject& obj, float delay) {
    // One pending release an object at most, its latest hand-out's: under steady fire the earlier ones
    // would pile up faster than one a frame goes.
    std::erase_if(m_ObjectsToRelease, [&obj](const PendingRelease& p) { return p.object.Get() == &obj; });
    // Two releases due at the same moment are spread out, since Update handles one a frame. With a
    // 2 s delay at time 10, the first is due at 12 and the next somewhere from 12.05 to 12.5.
    float t = eng::Time::Now() + delay;
    const auto same = [t](const PendingRelease& p) { return p.time == t; };
    if (std::any_of(m_ObjectsToRelease.begin(), m_ObjectsToRelease.end(), same))
        t += eng::Random::Range(0.05f, 0.5f);
    // Inserting at the upper bound keeps the queue sorted, which Update needs to find the earliest
    // entry at the front.
    const auto at = std::upper_bound(m_ObjectsToRelease.begin(), m_ObjectsToRelease.end(), t,
                                     [](float v, const PendingRelease& p) { return v < p.time; });
    m_ObjectsToRelease.insert(at, {t, eng::Ref<PoolableObject>(&obj), obj.UseSerial()});
}

void PoolingManager::Update() {
    // At most one a frame, the earliest.
    if (m_ObjectsToRelease.empty() || !(eng::Time::Now() > m_ObjectsToRelease.front().time)) return;
    // Copied and removed before the release, because callbacks run by ReleaseObject may queue
    // again and change the vector. If the entry holds serial 4 but the object has since been
    // handed out as 5, the entry is dropped without a release.
    const PendingRelease due = m_ObjectsToRelease.front();
    m_ObjectsToRelease.erase(m_ObjectsToRelease.begin());
    PoolableObject* obj = due.object.Get();
    // A release queued for an earlier hand-out of a recycled object is stale.
    if (obj && !obj->IsDestroyed() && obj->UseSerial() == due.serial) ReleaseObject(obj);
}

}  // namespace Vornholt::Pooling
