#pragma once
// Base of every behaviour. The world calls the virtual call points in this
// order (see docs/architecture.md):
//   Awake       once, when the component first exists on an active object
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first FixedUpdate/Update
//   FixedUpdate each fixed step (Time::FixedDeltaTime, default 0.02 s)
//   Update      each frame
//   LateUpdate  each frame, after every Update, routine and tween
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   once, at the end of the frame it was destroyed in
// Override call points as public members: the world detects at AddComponent
// which of them a class overrides and only calls those.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Collider;
struct ControllerColliderHit;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_Started; }

    // Routines run on this component and stop when it is disabled,
    // deactivated or destroyed. The routine runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Convenience lookups on this component's object.
    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics events (sent by the physics module).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

    ~Component() override = default;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    GameObject* m_GameObject = nullptr;
    uint32_t m_CallMask = 0;
    uint32_t m_CallSlots[3] = {0, 0, 0};
    uint32_t m_RoutineCount = 0;          // routines started and not yet stopped or done  // in the world's call lists, for the call points in the mask
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false;  // OnEnable delivered and OnDisable not yet
    bool m_InStartQueue = false;
};

// Which call points a component class overrides.
enum CallPoint : uint32_t {
    kCallFixedUpdate = 1u << 0,
    kCallUpdate = 1u << 1,
    kCallLateUpdate = 1u << 2,
};

template <class T>
constexpr uint32_t CallMaskOf() {
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kCallFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kCallUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kCallLateUpdate;
    return mask;
}

}  // namespace eng
