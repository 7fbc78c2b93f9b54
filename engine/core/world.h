#pragma once
// The world owns every object of the loaded scenes and runs the frame:
//   1. clocks advance (delta cut to maximumDeltaTime, then scaled)
//   2. pending Start calls; systems' OnFrameBegin (input, UI events);
//      pending Start calls
//   3. fixed steps: for each due step, systems' OnBeforeFixedUpdate,
//      components' FixedUpdate, systems' OnAfterFixedUpdate (capped catch-up)
//   4. pending Start calls, then components' Update
//   5. routines resume; systems' OnAfterUpdate (tweens)
//   6. components' LateUpdate; systems' OnAfterLateUpdate (render, audio)
//   7. deferred destruction, then a pending scene change or load step
//   8. systems' OnFrameEnd (store commit)
// One world is current at a time; static helpers (Time, singletons) use it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/call_list.h"
#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    static World& Get();  // Current(); aborts with a message when there is none

    // Objects ---------------------------------------------------------------
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a registered object template; nullptr (and an error) if unknown.
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view templateName, const glm::vec3& position,
                            const glm::quat& rotation, Transform* parent = nullptr);
    // Deferred to the end of the frame (or after `delay` seconds of scaled time).
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    // Keeps the object's root alive across scene changes.
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view name) const;  // first active object with that name
    GameObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    // May contain null holes inside a frame; skip them.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_Objects; }
    size_t ObjectCount() const { return m_Objects.size(); }

    // While a scope is open, Awake/OnEnable of new components wait for its end.
    class DeferAwakeScope {
    public:
        explicit DeferAwakeScope(World& world);
        ~DeferAwakeScope();
        DeferAwakeScope(const DeferAwakeScope&) = delete;
        DeferAwakeScope& operator=(const DeferAwakeScope&) = delete;

    private:
        World& m_World;
    };

    // Frame ------------------------------------------------------------------
    void Tick(double unscaledDeltaSeconds);
    TimeState& Time() { return m_Time; }
    const TimeState& Time() const { return m_Time; }

    // Routines ---------------------------------------------------------------
    RoutineScheduler& Routines() { return m_Routines; }

    // Systems ----------------------------------------------------------------
    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T* FindSystem() const;

    // Profiling ---------------------------------------------------------------
    // While on, the world adds up the wall time each system's hooks take, so
    // a benchmark or a debug overlay can split a frame. Off by default: then
    // no clock is read.
    void SetProfiling(bool on);
    bool Profiling() const { return m_Profiling; }
    // Seconds spent in `system`'s hooks since profiling began or was reset.
    double SystemSeconds(const EngineSystem& system) const;
    void ResetProfile();

    // Scenes -----------------------------------------------------------------
    // At once: the scene replaces the current one at the end of this frame
    // (right away when called outside a frame). False if no such scene.
    bool LoadScene(std::string_view name);
    // In the background: one build step per frame; the old scene stays until
    // the new one is complete.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    const std::string& ActiveSceneName() const { return m_ActiveSceneName; }
    int ActiveSceneId() const { return m_ActiveSceneId; }
    bool InFrame() const { return m_InFrame; }

private:
    friend class GameObject;
    friend class Component;

    // Open while the world calls into components outside a frame; a Destroy
    // made by such a call waits until the outermost call has returned, so no
    // caller up the stack is left holding a freed object.
    class CallbackScope {
    public:
        explicit CallbackScope(World& world) : m_World(world) { ++m_World.m_CallbackDepth; }
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        World& m_World;
    };
    bool DestroyMustWait() const { return m_InFrame || m_CallbackDepth > 0; }

    void OnComponentAdded(Component& c);
    void AwakeAndEnable(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void ActivateObject(GameObject& go);    // became active in hierarchy
    void DeactivateObject(GameObject& go);  // became inactive in hierarchy
    void FlushDeferredAwakes(std::vector<Ref<Component>>& queue);
    void RunPendingStarts();
    template <class Fn>
    void CallPhase(CallList& list, Fn&& fn);
    // A component's entries are live while it is started and enabled.
    void RefreshCalls(Component& c);
    void ProcessDestroyQueue();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void RemoveFromLists(Component* c);
    void CompactLists();
    void CompactObjects();
    void UnloadScene(int sceneId);
    void RunSceneChange();
    void StepAsyncLoad();
    int BuildingSceneId() const;
    template <class Hook>
    void CallSystems(Hook&& hook);

    TimeState m_Time;
    double m_FixedAccumulator = 0.0;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    // Indexed like Component::m_CallSlots: FixedUpdate, Update, LateUpdate.
    CallList m_CallLists[3];
    bool m_ObjectsDirty = false;
    std::vector<Ref<Component>> m_StartQueue;
    std::vector<Ref<Component>> m_DeferredAwakes;
    std::vector<Ref<Component>> m_SceneAwakes;  // components of a scene being loaded
    int m_DeferDepth = 0;
    std::vector<Ref<GameObject>> m_DestroyQueue;
    std::vector<Ref<Component>> m_ComponentDestroyQueue;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> m_DelayedDestroys;
    RoutineScheduler m_Routines;
    std::vector<std::unique_ptr<EngineSystem>> m_Systems;
    std::vector<double> m_SystemSeconds;  // parallel to m_Systems while profiling
    bool m_Profiling = false;

    std::string m_ActiveSceneName;
    int m_ActiveSceneId = 1;
    int m_NextSceneId = 2;
    std::string m_PendingScene;
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> op;
        SceneSteps steps;
        size_t next = 0;
        int sceneId = 0;
    };
    std::unique_ptr<AsyncLoad> m_AsyncLoad;
    int m_BuildingSceneId = 0;  // set while a scene's steps run
    bool m_InFrame = false;
    int m_CallbackDepth = 0;
    World* m_PreviousCurrent = nullptr;
};

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    m_Systems.push_back(std::move(system));
    return ref;
}

template <class T>
T* World::FindSystem() const {
    for (const auto& s : m_Systems)
        if (T* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& go : m_Objects) {
        if (!go || go->IsDestroyed() || (!includeInactive && !go->ActiveInHierarchy())) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& go : m_Objects) {
        if (!go || go->IsDestroyed() || (!includeInactive && !go->ActiveInHierarchy())) continue;
        go->GetComponents<T>(out);
    }
}

}  // namespace eng
