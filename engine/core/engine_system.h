#pragma once
// A world-wide service with hooks into the frame (physics, tweens, audio,
// rendering, the store). Systems are called in the order they were added.
namespace eng {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameBegin() {}                     // before any fixed step or Update
    virtual void OnBeforeFixedUpdate(float /*dt*/) {}  // each fixed step, before components' FixedUpdate
    virtual void OnAfterFixedUpdate(float /*dt*/) {}   // each fixed step, after components' FixedUpdate
    virtual void OnAfterUpdate() {}                    // after Update and routines, before LateUpdate
    virtual void OnAfterLateUpdate() {}                // after LateUpdate: rendering, audio listener
    virtual void OnFrameEnd() {}                       // after deferred destruction and scene changes
    // Destroy was called inside a frame: the object (or one of its components)
    // counts as gone from now on, its OnDisable and OnDestroy come at the frame's end.
    virtual void OnDestroyRequested(GameObject& /*object*/) {}
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

}  // namespace eng
