#pragma once
// Scene-wide controllers reached through a static Instance.
//
//   class GUIController : public eng::Component,
//                         public eng::Singleton<GUIController, eng::DuplicatePolicy::KeepFirst> {
//   public:
//       static constexpr const char* kObjectName = "GUIController";
//       void Awake() override { RegisterInstance(); }
//       void OnDestroy() override { UnregisterInstance(); }
//   };
//
// KeepFirst: a later instance is ignored (the first registered one stays the
// Instance). DestroyDuplicate: a later instance destroys its own object.
// Instance() creates an empty object named kObjectName with the component
// when none is registered in the current world.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

enum class DuplicatePolicy { KeepFirst, DestroyDuplicate };

template <class T, DuplicatePolicy Policy>
class Singleton {
public:
    static T* Instance() {
        if (Alive()) return s_Instance.Get();
        World* world = World::Current();
        if (!world) return nullptr;
        GameObject* go = world->CreateObject(T::kObjectName);
        T* created = go->AddComponent<T>();
        // Awake registered it, unless the object was created inactive.
        if (!Alive()) s_Instance.Reset(created);
        return created;
    }
    // The registered instance or nullptr, without creating one.
    static T* Existing() { return Alive() ? s_Instance.Get() : nullptr; }
    static bool HasInstance() { return Alive(); }

protected:
    // Returns false when this is a duplicate (and, with DestroyDuplicate,
    // its object is being destroyed).
    bool RegisterInstance() {
        T* self = static_cast<T*>(this);
        if (Alive() && s_Instance.Get() != self) {
            if constexpr (Policy == DuplicatePolicy::DestroyDuplicate)
                self->GetWorld().Destroy(&self->GetGameObject());
            return false;
        }
        s_Instance.Reset(self);
        return true;
    }
    void UnregisterInstance() {
        if (s_Instance.Get() == static_cast<T*>(this)) s_Instance.Reset();
    }

private:
    static bool Alive() {
        T* p = s_Instance.Get();
        return p && !p->IsDestroyed();
    }
    static inline Ref<T> s_Instance;
};

}  // namespace eng
