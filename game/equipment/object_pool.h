#pragma once
// Reusable effect objects (surface hits, muzzle flashes, tracers, casings,
// magazines, arrows), kept by a text pool id and handed out with an optional
// release after a delay.
//
// Contract:
// - A pool makes `minSize` objects when it is created and at most `maxSize`.
//   When all are in use, GetObject recycles the oldest in use.
// - ReleaseObject takes back only an object that is in use now: a second
//   release, or a timed release queued for an earlier hand-out of an object
//   that has since been recycled, is refused and changes nothing.
// - An object destroyed while pooled (an arrow stuck in a piece that broke)
//   leaves its pool: the pool notices and makes a new one when it needs it.
//   One switched off while in use (an arrow taken back) is idle again.
// - Nothing allocates once every pool has made its objects, except the
//   release queue growing past its reserve.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "game/framework/callback_list.h"

namespace Vornholt::Pooling {

class PoolableObject : public eng::Component {
public:
    CallbackList<void()> OnUseEvent;
    CallbackList<void()> OnReleasedEvent;

    // An initialised object keeps its first id (logged as an error).
    void Init(const std::string& poolId);
    const std::string& PoolId() const { return m_PoolId; }
    bool InUse() const { return m_InUse; }
    // Grows by one on every hand-out; a queued release names the hand-out it is for.
    uint32_t UseSerial() const { return m_UseSerial; }

private:
    friend class ObjectPool;
    bool m_Initialized = false;
    bool m_InUse = false;
    uint32_t m_UseSerial = 0;
    std::string m_PoolId;
};

class PoolingManager;

class ObjectPool {
public:
    // `parent` holds the idle objects. An empty `factory` leaves the pool
    // uninitialised (logged); it hands out nothing.
    ObjectPool(PoolingManager& manager, eng::TemplateBuilder factory, std::string id, int minSize, int maxSize,
               bool autoShrink, float autoReleaseDelay);

    PoolableObject* GetObject();
    bool ReleaseObject(PoolableObject& obj);

    const std::string& Id() const { return m_Id; }
    bool Initialized() const { return m_Initialized; }
    int MinSize() const { return m_MinSize; }
    int MaxSize() const { return m_MaxSize; }
    int CurrentSize() const { return m_CurrentSize; }
    int InUseCount() const { return static_cast<int>(m_InUseObjects.size()); }
    int AvailableCount() const { return static_cast<int>(m_AvailableObjects.size()); }
    float AutoReleaseDelay() const { return m_AutoReleaseDelay; }
    float LastObjectGetTime() const { return m_LastObjectGetTime; }
    // Forgets objects destroyed behind the pool's back (returns how many) and
    // takes back those switched off while in use.
    int DropDestroyed();

private:
    PoolableObject* CreateObject();

    PoolingManager* m_Manager = nullptr;
    eng::TemplateBuilder m_Factory;
    eng::Transform* m_Parent = nullptr;  // the manager's
    std::string m_Id;
    std::vector<eng::Ref<PoolableObject>> m_AvailableObjects;
    std::vector<eng::Ref<PoolableObject>> m_InUseObjects;  // oldest first
    int m_MinSize = 0, m_MaxSize = 0, m_CurrentSize = 0;
    bool m_Initialized = false;
    float m_LastObjectGetTime = 0.0f;
    bool m_AutoShrink = false;  // kept; pools never shrink
    float m_AutoReleaseDelay = 0.0f;
};

class PoolingManager : public eng::Component {
public:
    static constexpr const char* kObjectName = "PoolingManager";
    static constexpr size_t kReleaseReserve = 256;

    void Awake() override;
    void Update() override;

    // An existing id returns that pool unchanged.
    ObjectPool& CreatePool(eng::TemplateBuilder factory, int minSize, int maxSize, bool autoShrink,
                           const std::string& poolId, float autoReleaseDelay);
    ObjectPool* FindPool(std::string_view poolId);
    PoolableObject* GetObject(std::string_view poolId);
    PoolableObject* GetObject(std::string_view poolId, const glm::vec3& position, const glm::quat& rotation,
                              eng::Transform* parent = nullptr);
    // By a registered template's name; its pool (10..30, no timed release)
    // is made on first use. Nothing when no template has that name.
    PoolableObject* GetObjectFromTemplate(std::string_view templateName, const glm::vec3& position,
                                          const glm::quat& rotation, eng::Transform* parent = nullptr);
    bool ReleaseObject(PoolableObject* obj);
    void QueueObjectRelease(PoolableObject& obj, float delay);

    size_t PendingReleases() const { return m_ObjectsToRelease.size(); }
    const std::unordered_map<std::string, ObjectPool>& Pools() const { return m_Pools; }

private:
    struct PendingRelease {
        float time;
        eng::Ref<PoolableObject> object;
        uint32_t serial;  // the hand-out it was queued for
    };
    std::unordered_map<std::string, ObjectPool> m_Pools;
    std::vector<PendingRelease> m_ObjectsToRelease;  // sorted by time
};

}  // namespace Vornholt::Pooling
