/*
 * Owns the game objects and runs the frame, from creation through Awake, enable and Start to
 * destruction and scene swaps. Tick fixes the order: clocks, pending starts, systems, fixed steps,
 * Update, routines, LateUpdate, queued destroys, then a scene change. When a destroy must wait,
 * the object is only marked and queued; DestroyNow leaves holes during a frame that CompactLists
 * closes later, so index loops stay valid. Components sit in three call lists by slot, and
 * RefreshCalls makes a slot live only while its component is both started and enabled.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/object_template.h"

namespace eng {

namespace {
World* g_Current = nullptr;
}

// Worlds nest: the newest becomes current, and its destructor puts the previous one back if it is
// still current itself.
World::World() {
    m_PreviousCurrent = g_Current;
    g_Current = this;
}

World::~World() {
    m_Routines.StopEverything();
    // Tear down like a scene unload, so OnDisable/OnDestroy run.
    m_InFrame = true;
    // Only roots are destroyed here, as DestroyNow takes their children along. With m_InFrame set
    // it does not compact m_Objects, so the index stays valid.
    for (size_t i = 0; i < m_Objects.size(); ++i)
        if (m_Objects[i] && !m_Objects[i]->GetTransform().Parent()) DestroyNow(m_Objects[i].get());
    m_Objects.clear();
    // Systems go after the objects, because DestroyNow still calls them for each object.
    m_Systems.clear();
    if (g_Current == this) g_Current = m_PreviousCurrent;
}

World* World::Current() {
    return g_Current;
}

World& World::Get() {
    if (!g_Current) {
        std::fprintf(stderr, "fatal: no world exists\n");
        std::abort();
    }
    return *g_Current;
}

// Objects ------------------------------------------------------------------

int World::BuildingSceneId() const {
    // An id of 0 means no background step is running, so new root objects join the active scene.
    return m_BuildingSceneId ? m_BuildingSceneId : m_ActiveSceneId;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    int scene = parent ? parent->GetGameObject().SceneId() : BuildingSceneId();
    auto owned = std::make_unique<GameObject>(*this, std::move(name), scene);
    GameObject* go = owned.get();
    // The slot the object is about to take; DestroyNow uses it to find the owner pointer without a
    // search.
    go->m_WorldIndex = m_Objects.size();
    m_Objects.push_back(std::move(owned));
    if (parent) go->GetTransform().SetParent(parent, false);
    return go;
}

GameObject* World::Instantiate(std::string_view templateName, Transform* parent) {
    const TemplateBuilder* builder = TemplateRegistry::Find(templateName);
    if (!builder) {
        Log::Format(LogLevel::Error, "No object template named \"%.*s\"",
                    static_cast<int>(templateName.size()), templateName.data());
        return nullptr;
    }
    // Holds back Awake until the builder has made the whole tree.
    DeferAwakeScope scope(*this);
    return (*builder)(*this, parent);
}

GameObject* World::Instantiate(std::string_view templateName, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
    GameObject* go = nullptr;
    {
        // Place the tree before its Awake calls see it.
        DeferAwakeScope scope(*this);
        // The inner call opens its own scope, but the depth only falls from 2 to 1 when that ends,
        // so nothing awakes until the pose is set.
        go = Instantiate(templateName, parent);
        if (go) go->GetTransform().SetPositionAndRotation(position, rotation);
    }
    return go;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform& root = object->GetTransform().Root();
    std::vector<Transform*> stack{&root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // Every object of the tree is retagged, not just the root: a child detached later becomes
        // a root itself, and UnloadScene would destroy it if it still carried the old scene id.
        t->GetGameObject().m_SceneId = kPersistentScene;
        for (Transform* c : t->Children()) stack.push_back(c);
    }
}

GameObject* World::Find(std::string_view name) const {
    // Null entries are holes left by DestroyNow until the next compaction. Compaction keeps the
    // order, so the earliest created match wins.
    for (const auto& go : m_Objects)
        if (go && !go->IsDestroyed() && go->ActiveInHierarchy() && go->Name() == name) return go.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& go : m_Objects)
        if (go && !go->IsDestroyed() && go->ActiveInHierarchy() && go->CompareTag(tag)) return go.get();
    return nullptr;
}

void World::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& go : m_Objects)
        if (go && !go->IsDestroyed() && go->ActiveInHierarchy() && go->CompareTag(tag))
            out.push_back(go.get());
}

// Only the outermost scope outside a frame drains the queue; during a frame Tick does so near its
// end.
World::CallbackScope::~CallbackScope() {
    // Still counted while the queue drains, so OnDestroy calls queue more.
    if (m_World.m_CallbackDepth == 1 && !m_World.m_InFrame) m_World.ProcessDestroyQueue();
    --m_World.m_CallbackDepth;
}

World::DeferAwakeScope::DeferAwakeScope(World& world) : m_World(world) {
    ++m_World.m_DeferDepth;
}

World::DeferAwakeScope::~DeferAwakeScope() {
    if (--m_World.m_DeferDepth == 0) {
        CallbackScope calls(m_World);
        m_World.FlushDeferredAwakes(m_World.m_DeferredAwakes);
    }
}

// Component life cycle -----------------------------------------------------

void World::OnComponentAdded(Component& c) {
    // Bit k of the mask selects list k: 0 is FixedUpdate, 1 Update, 2 LateUpdate. The slot is
    // taken before any Awake, since enabling already uses it through RefreshCalls.
    for (uint32_t k = 0; k < 3; ++k)
        if (c.m_CallMask & (1u << k)) c.m_CallSlots[k] = m_CallLists[k].Add(c);
    int scene = c.GetGameObject().SceneId();
    // Components of a scene loading in the background wait in their own queue until StepAsyncLoad
    // swaps the scenes.
    if (m_AsyncLoad && scene == m_AsyncLoad->sceneId)
        m_SceneAwakes.push_back(&c);
    else if (m_DeferDepth > 0)
        m_DeferredAwakes.push_back(&c);
    else {
        CallbackScope calls(*this);
        AwakeAndEnable(c);
    }
}

void World::AwakeAndEnable(Component& c) {
    GameObject& go = c.GetGameObject();
    if (c.IsDestroyed() || !go.ActiveInHierarchy()) return;  // awoken when the object activates
    if (!c.m_Awoken) {
        // Set before the call, so an activation from inside Awake cannot run it a second time.
        c.m_Awoken = true;
        c.Awake();
    }
    // Checked again because Awake may have disabled the component, deactivated its object or
    // destroyed it.
    if (c.m_Enabled && go.ActiveInHierarchy() && !c.IsDestroyed()) EnableComponent(c);
}

void World::FlushDeferredAwakes(std::vector<Ref<Component>>& queue) {
    // Awake calls may create more deferred components; index loop sees them.
    for (size_t i = 0; i < queue.size(); ++i)
        if (Component* c = queue[i].Get()) AwakeAndEnable(*c);
    queue.clear();
}

void World::EnableComponent(Component& c) {
    if (c.m_EnabledCalled) return;
    c.m_EnabledCalled = true;
    // Makes a component that started earlier live again; a new one stays out of the phases until
    // RunPendingStarts.
    RefreshCalls(c);
    c.OnEnable();
    // OnEnable may have disabled the component again, hence the last check. m_InStartQueue
    // prevents a second entry when it is toggled before its Start.
    if (!c.m_Started && !c.m_InStartQueue && c.m_EnabledCalled) {
        c.m_InStartQueue = true;
        m_StartQueue.push_back(&c);
    }
}

void World::DisableComponent(Component& c) {
    if (!c.m_EnabledCalled) return;
    c.m_EnabledCalled = false;
    RefreshCalls(c);
    // Disabling ends the component's routines for good; enabling it again does not bring them
    // back.
    m_Routines.StopAll(c);
    c.OnDisable();
}

void World::ActivateObject(GameObject& go) {
    auto& comps = go.m_Components;
    // Goes by index because a callback may add components, which would invalidate iterators.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (!go.ActiveInHierarchy()) return;  // a callback switched it off again
        bool deferred = m_DeferDepth > 0 || (m_AsyncLoad && go.SceneId() == m_AsyncLoad->sceneId);
        if (deferred && !c.m_Awoken) continue;  // its queued Awake will run
        AwakeAndEnable(c);
    }
}

void World::DeactivateObject(GameObject& go) {
    auto& comps = go.m_Components;
    for (size_t i = 0; i < comps.size(); ++i) DisableComponent(*comps[i]);
}

void World::RunPendingStarts() {
    // Start may enable further components; they are appended and started in this same pass.
    for (size_t i = 0; i < m_StartQueue.size(); ++i) {
        Component* c = m_StartQueue[i].Get();
        if (!c) continue;
        // Cleared before the checks, so a component skipped for being disabled can be queued
        // again.
        c->m_InStartQueue = false;
        if (c->m_Started || c->IsDestroyed()) continue;
        if (!c->m_EnabledCalled) continue;  // queued again on its next enable
        c->m_Started = true;
        RefreshCalls(*c);
        c->Start();
    }
    m_StartQueue.clear();
}

void World::RefreshCalls(Component& c) {
    const bool live = c.m_Started && c.m_EnabledCalled;
    for (uint32_t k = 0; k < 3; ++k)
        if (c.m_CallMask & (1u << k)) m_CallLists[k].SetLive(c.m_CallSlots[k], live);
}

template <class Fn>
void World::CallPhase(CallList& list, Fn&& fn) {
    size_t n = list.Size();  // components added during the phase wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.LiveAt(i);
        if (c && !c->IsDestroyed()) fn(*c);
    }
}

// Frame ----------------------------------------------------------------------

template <class Hook>
void World::CallSystems(Hook&& hook) {
    if (!m_Profiling) {
        for (auto& s : m_Systems) hook(*s);
        return;
    }
    using Clock = std::chrono::steady_clock;
    for (size_t i = 0; i < m_Systems.size(); ++i) {
        const Clock::time_point start = Clock::now();
        hook(*m_Systems[i]);
        // A hook may add a system (physics on first use).
        if (m_SystemSeconds.size() < m_Systems.size()) m_SystemSeconds.resize(m_Systems.size(), 0.0);
        m_SystemSeconds[i] += std::chrono::duration<double>(Clock::now() - start).count();
    }
}

void World::SetProfiling(bool on) {
    m_Profiling = on;
    // Keeps the times gathered so far; ResetProfile clears them.
    if (on) m_SystemSeconds.resize(m_Systems.size(), 0.0);
}

double World::SystemSeconds(const EngineSystem& system) const {
    for (size_t i = 0; i < m_Systems.size() && i < m_SystemSeconds.size(); ++i)
        if (m_Systems[i].get() == &system) return m_SystemSeconds[i];
    return 0.0;
}

void World::ResetProfile() {
    std::fill(m_SystemSeconds.begin(), m_SystemSeconds.end(), 0.0);
}

void World::Tick(double unscaledDeltaSeconds) {
    m_InFrame = true;
    TimeState& t = m_Time;
    float raw = static_cast<float>(std::max(0.0, unscaledDeltaSeconds));
    t.unscaledDeltaTime = raw;
    t.unscaledTime += raw;
    float scale = std::max(0.0f, t.timeScale);
    // The cut comes before the scale: a 0.5 s frame at scale 2 with the default maximum gives 1/3
    // * 2 = 0.667 s, while the unscaled clock moves the full 0.5 s.
    float scaled = std::min(raw, t.maximumDeltaTime) * scale;
    t.deltaTime = scaled;
    t.time += scaled;
    ++t.frameCount;

    // Starts first: a component shown since the last frame has bound its
    // handlers before the frame's input and UI events reach it.
    RunPendingStarts();
    CallSystems([](EngineSystem& s) { s.OnFrameBegin(); });
    RunPendingStarts();

    // Fixed steps on the scaled clock.
    m_FixedAccumulator += scaled;
    int steps = 0;
    const double fixedDt = t.fixedDeltaTime;
    // With 0.05 s to spend and a step of 0.02 s, two steps run, 0.01 s stays for the next frame
    // and the interpolation is 0.5. The 1e-9 slack keeps rounding from delaying a step that is
    // due; it can leave a tiny negative rest, which is cleared after the loop.
    while (fixedDt > 0.0 && m_FixedAccumulator >= fixedDt - 1e-9) {
        // By default a 0.5 s frame is cut to 1/3 s, enough for 16 steps; 8 run and the rest is
        // lost, so fixedTime falls behind time.
        if (steps == t.maxFixedStepsPerFrame) {
            m_FixedAccumulator = 0.0;  // drop the backlog rather than spiral
            break;
        }
        m_FixedAccumulator -= fixedDt;
        ++steps;
        t.inFixedStep = true;
        // Code in a fixed step reads the fixed delta through the same field; the frame's delta is
        // put back before anything else runs.
        t.deltaTime = t.fixedDeltaTime;
        t.fixedTime += fixedDt;
        CallSystems([&](EngineSystem& s) { s.OnBeforeFixedUpdate(t.fixedDeltaTime); });
        CallPhase(m_CallLists[0], [](Component& c) { c.FixedUpdate(); });
        CallSystems([&](EngineSystem& s) { s.OnAfterFixedUpdate(t.fixedDeltaTime); });
        t.inFixedStep = false;
        t.deltaTime = scaled;
        // Components created during this step are started now, so they take part in the next one.
        RunPendingStarts();
    }
    if (m_FixedAccumulator < 0.0) m_FixedAccumulator = 0.0;
    t.fixedInterpolation = fixedDt > 0.0 ? static_cast<float>(m_FixedAccumulator / fixedDt) : 0.0f;

    RunPendingStarts();
    CallPhase(m_CallLists[1], [](Component& c) { c.Update(); });
    m_Routines.Tick(t);
    CallSystems([](EngineSystem& s) { s.OnAfterUpdate(); });
    CallPhase(m_CallLists[2], [](Component& c) { c.LateUpdate(); });
    CallSystems([](EngineSystem& s) { s.OnAfterLateUpdate(); });

    for (size_t i = 0; i < m_DelayedDestroys.size();) {
        // Compared on the scaled clock, so a time scale of 0 also holds up delayed destroys.
        if (t.time >= m_DelayedDestroys[i].at) {
            Destroy(m_DelayedDestroys[i].object.Get());
            // The last entry fills the gap and i stays put, so the moved entry is checked next.
            // Order is not kept.
            m_DelayedDestroys[i] = m_DelayedDestroys.back();
            m_DelayedDestroys.pop_back();
        } else {
            ++i;
        }
    }
    // m_InFrame is still set, so a LoadScene called from OnDestroy only stores the name and
    // RunSceneChange picks it up right after.
    ProcessDestroyQueue();
    RunSceneChange();
    CallSystems([](EngineSystem& s) { s.OnFrameEnd(); });
    m_InFrame = false;
}

// Destruction ----------------------------------------------------------------

void World::Destroy(GameObject* object, float delay) {
    if (!object || object->IsDestroyed()) return;
    if (delay > 0.0f) {
        // The object is not marked yet and runs normally until its time comes. If it is destroyed
        // earlier, the entry's reference is empty by then and Destroy ignores it.
        m_DelayedDestroys.push_back({object, m_Time.time + delay});
        return;
    }
    if (!DestroyMustWait()) {
        // When the scope ends, it drains whatever the callbacks of this object queued meanwhile.
        CallbackScope calls(*this);
        DestroyNow(object);
        return;
    }
    // Marked at once, so nothing of the subtree runs again this frame.
    std::vector<Transform*> stack{&object->GetTransform()};
    while (!stack.empty()) {
        Transform* tr = stack.back();
        stack.pop_back();
        GameObject& go = tr->GetGameObject();
        go.MarkDestroyed();
        for (auto& c : go.m_Components) c->MarkDestroyed();
        for (Transform* c : tr->Children()) stack.push_back(c);
    }
    // Only the top object is queued, since DestroyNow works through the children itself.
    m_DestroyQueue.push_back(object);
    for (auto& s : m_Systems) s->OnDestroyRequested(*object);
}

void World::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    if (!DestroyMustWait()) {
        CallbackScope calls(*this);
        DestroyComponentNow(component);
        return;
    }
    component->MarkDestroyed();
    m_ComponentDestroyQueue.push_back(component);
    for (auto& s : m_Systems) s->OnDestroyRequested(component->GetGameObject());
}

// Bypasses the queue even during a frame: the object is freed on return, so callers must not use
// the pointer afterwards.
void World::DestroyImmediate(GameObject* object) {
    if (object) DestroyNow(object);
}

void World::ProcessDestroyQueue() {
    // OnDestroy may destroy more; loop until both queues are empty.
    while (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty()) {
        // Single components go first, while their objects still exist. An entry whose target is
        // already gone gives null and is skipped.
        for (size_t i = 0; i < m_ComponentDestroyQueue.size(); ++i)
            if (Component* c = m_ComponentDestroyQueue[i].Get()) DestroyComponentNow(c);
        m_ComponentDestroyQueue.clear();
        for (size_t i = 0; i < m_DestroyQueue.size(); ++i)
            if (GameObject* go = m_DestroyQueue[i].Get()) DestroyNow(go);
        m_DestroyQueue.clear();
    }
    CompactLists();
}

void World::RemoveFromLists(Component* c) {
    for (uint32_t k = 0; k < 3; ++k)
        if (c->m_CallMask & (1u << k)) m_CallLists[k].Remove(c->m_CallSlots[k]);
}

void World::CompactLists() {
    CompactObjects();
    // Compaction moves entries, so each component is handed its new slot; with a stale one,
    // SetLive or Remove would act on the wrong entry.
    for (uint32_t k = 0; k < 3; ++k)
        m_CallLists[k].Compact([k](Component& c, uint32_t slot) { c.m_CallSlots[k] = slot; });
}

void World::DestroyComponentNow(Component* c) {
    GameObject& go = c->GetGameObject();
    DisableComponent(*c);
    // Needed again: DisableComponent returns early for a component that is not enabled, and
    // OnDisable itself may have started a routine.
    m_Routines.StopAll(*c);
    // OnDestroy pairs with Awake, so a component that never awoke gets neither.
    if (c->m_Awoken) c->OnDestroy();
    RemoveFromLists(c);
    auto& comps = go.m_Components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
    // During a frame this waits for ProcessDestroyQueue, as loops further up the stack may be
    // indexing these lists.
    if (!m_InFrame) CompactLists();
}

void World::DestroyNow(GameObject* object) {
    // Children first, so a parent's OnDestroy sees its subtree gone.
    object->MarkDestroyed();
    // Each call detaches the child at its end, so the list shrinks until the loop stops.
    while (!object->GetTransform().Children().empty())
        DestroyNow(&object->GetTransform().Children().back()->GetGameObject());
    // All components are disabled before the first OnDestroy, and none is freed until the object
    // is, so OnDestroy can still reach its siblings.
    for (auto& c : object->m_Components) {
        c->MarkDestroyed();
        DisableComponent(*c);
    }
    for (auto& c : object->m_Components) {
        m_Routines.StopAll(*c);
        if (c->m_Awoken) c->OnDestroy();
        RemoveFromLists(c.get());
    }
    // Systems are told while the object is still readable and attached to its parent.
    for (auto& s : m_Systems) s->OnObjectDestroyed(*object);
    object->GetTransform().DetachFromParent();
    size_t index = object->m_WorldIndex;
    if (index < m_Objects.size() && m_Objects[index].get() == object) {
        // Leave a hole; CompactObjects closes them in one pass.
        std::unique_ptr<GameObject> owned = std::move(m_Objects[index]);
        m_ObjectsDirty = true;
        // The slot is already null here, so a search through m_Objects during the destructor skips
        // this object.
        owned.reset();
    }
    if (!m_InFrame) CompactLists();
}

void World::CompactObjects() {
    if (!m_ObjectsDirty) return;
    size_t out = 0;
    for (size_t i = 0; i < m_Objects.size(); ++i) {
        if (!m_Objects[i]) continue;
        // Survivors slide down in order and learn their new index: from A, hole, C, the object C
        // moves from slot 2 to 1.
        m_Objects[i]->m_WorldIndex = out;
        if (out != i) m_Objects[out] = std::move(m_Objects[i]);
        ++out;
    }
    m_Objects.resize(out);
    m_ObjectsDirty = false;
}

// Scenes ---------------------------------------------------------------------

bool World::LoadScene(std::string_view name) {
    if (!SceneRegistry::Find(name)) {
        Log::Format(LogLevel::Error, "No scene named \"%.*s\"", static_cast<int>(name.size()), name.data());
        return false;
    }
    // During a frame only the name is kept, so the last request wins and the swap happens at the
    // end of Tick; otherwise it happens at once.
    m_PendingScene = std::string(name);
    if (!m_InFrame) RunSceneChange();
    return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    const SceneBuilder* builder = SceneRegistry::Find(name);
    if (!builder) {
        Log::Format(LogLevel::Error, "No scene named \"%.*s\"", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    // The running load is returned even if another name was asked for; SceneName tells the caller
    // which one it is.
    if (m_AsyncLoad) return m_AsyncLoad->op;  // one background load at a time
    m_AsyncLoad = std::make_unique<AsyncLoad>();
    m_AsyncLoad->op = std::make_shared<AsyncOperation>();
    m_AsyncLoad->op->m_SceneName = std::string(name);
    // The id is given out before building, so the new objects can be told from the active scene
    // while both exist.
    m_AsyncLoad->sceneId = m_NextSceneId++;
    (*builder)(m_AsyncLoad->steps);
    return m_AsyncLoad->op;
}

void World::UnloadScene(int sceneId) {
    // Makes DestroyNow leave holes instead of compacting under the loop. The flag is not reset
    // here; RunSceneChange restores it.
    m_InFrame = true;
    for (size_t i = m_Objects.size(); i-- > 0;) {
        GameObject* go = m_Objects[i].get();
        if (go && go->SceneId() == sceneId && !go->GetTransform().Parent()) DestroyNow(go);
    }
    m_DelayedDestroys.erase(std::remove_if(m_DelayedDestroys.begin(), m_DelayedDestroys.end(),
                                           [](const DelayedDestroy& d) { return !d.object.Get(); }),
                            m_DelayedDestroys.end());
    CompactLists();
}

void World::RunSceneChange() {
    bool wasInFrame = m_InFrame;
    if (!m_PendingScene.empty()) {
        std::string name = std::move(m_PendingScene);
        // Emptied before any step runs, so a LoadScene called while building stays pending for the
        // next scene change.
        m_PendingScene.clear();
        const SceneBuilder* builder = SceneRegistry::Find(name);
        SceneSteps steps;
        (*builder)(steps);
        // The old scene is gone before the first step runs, whereas a background load keeps it
        // until its last step is done.
        UnloadScene(m_ActiveSceneId);
        m_ActiveSceneId = m_NextSceneId++;
        m_ActiveSceneName = name;
        {
            // Awake waits until every step has run, so components can find objects from later
            // steps.
            DeferAwakeScope scope(*this);
            for (const auto& step : steps.Steps()) step.run(*this);
        }
        Log::Format(LogLevel::Info, "Scene \"%s\" loaded", name.c_str());
    } else if (m_AsyncLoad) {
        // Reached only without a pending scene, so a direct load holds the background one back for
        // a frame.
        StepAsyncLoad();
    }
    m_InFrame = wasInFrame;
}

void World::StepAsyncLoad() {
    AsyncLoad& load = *m_AsyncLoad;
    const auto& steps = load.steps.Steps();
    if (load.next < steps.size()) {
        // CreateObject reads this for objects without a parent, placing them in the loading scene
        // instead of the active one.
        m_BuildingSceneId = load.sceneId;
        steps[load.next].run(*this);
        m_BuildingSceneId = 0;
        ++load.next;
    }
    // With four steps this reads 0.25 after the first. A scene without steps completes on its
    // first call.
    load.op->m_Progress =
        steps.empty() ? 1.0f : static_cast<float>(load.next) / static_cast<float>(steps.size());
    if (load.next < steps.size()) return;
    // Complete: swap scenes, then wake the new scene's components in order.
    std::unique_ptr<AsyncLoad> done = std::move(m_AsyncLoad);
    // m_AsyncLoad is already empty, so components added from here on no longer join m_SceneAwakes,
    // and an Awake may begin another background load.
    UnloadScene(m_ActiveSceneId);
    m_ActiveSceneId = done->sceneId;
    m_ActiveSceneName = done->op->m_SceneName;
    // Moved into a local, so a load begun by one of these Awake calls can fill the member queue
    // afresh.
    std::vector<Ref<Component>> awakes = std::move(m_SceneAwakes);
    m_SceneAwakes.clear();
    FlushDeferredAwakes(awakes);
    done->op->m_Progress = 1.0f;
    // Set after the Awake calls, so whoever polls IsDone finds the scene awake; its Start calls
    // follow in the next Tick.
    done->op->m_Done = true;
    Log::Format(LogLevel::Info, "Scene \"%s\" loaded", m_ActiveSceneName.c_str());
}

}  // namespace eng
