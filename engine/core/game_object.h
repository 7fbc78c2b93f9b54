/*
 * Stores a node's components and finds them by type. AddComponent builds the component, links it
 * to this object, stores it and only then registers it with the world. Lookups use dynamic_cast,
 * so asking for a base class also finds derived components, and they pass over components marked
 * destroyed. The tree searches follow the transform's parent and child links and run the
 * single-object lookup at each node.
 */
#pragma once
// A named node of the scene: a transform, a tag, a layer, an active flag and
// a list of components. Created and destroyed only through the World.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

class World;

// Scene id of objects that survive scene changes.
constexpr int kPersistentScene = 0;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name, int sceneId);
    ~GameObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);  // clamped to 0..31
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    World& GetWorld() const { return *m_World; }
    int SceneId() const { return m_SceneId; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Self first, then ancestors; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Self first, then descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class World;
    friend class Transform;

    void OnParentChanged(bool wasActiveInHierarchy);
    void RefreshActiveInHierarchy();
    void RegisterComponent(Component* component);

    World* m_World;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    int m_SceneId;
    bool m_ActiveSelf = true;
    // Cached from m_ActiveSelf and the parent's state. RefreshActiveInHierarchy compares against
    // it to decide whether anything changed, so it must not be written without the matching world
    // calls.
    bool m_ActiveInHierarchy = true;
    size_t m_WorldIndex = 0;  // position in the world's object list
    Transform m_Transform;
    // Declared after the transform so that it is destroyed first: a component's destructor can
    // still reach the transform.
    std::vector<std::unique_ptr<Component>> m_Components;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    raw->m_GameObject = this;
    // The mask has to be worked out here, where the concrete type is known. A class that overrides
    // only Update gets 2, the kCallUpdate bit.
    raw->m_CallMask = CallMaskOf<T>();
    m_Components.push_back(std::move(owned));
    // By now the component is in the list and knows its object, so code reached through the
    // registration can look it up.
    RegisterComponent(raw);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_Components)
        if (!c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// Appends without clearing, which lets GetComponentsInChildren collect a whole tree in one vector.
template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_Components)
        if (!c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &m_Transform; t; t = t->Parent()) {
        const GameObject& go = t->GetGameObject();
        // An inactive node is passed over but does not end the walk: an inactive child can still
        // find a component on its active parent.
        if (!includeInactive && !go.ActiveInHierarchy()) continue;
        if (T* c = go.GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Stops the whole branch, since objects below an inactive one are inactive in the hierarchy as
    // well.
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* c = GetComponent<T>()) return c;
    for (const Transform* child : m_Transform.Children())
        if (T* c = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    GetComponents<T>(out);
    for (const Transform* child : m_Transform.Children())
        child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
}

// Defined here because component.h only forward declares GameObject.
template <class T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}

}  // namespace eng
