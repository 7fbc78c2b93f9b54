/*
 * Keeps each object's effective active state in step with its own flag and its parent's, and tells
 * the world about every change. SetActive and a parent change both open a callback scope and run
 * the same recursive refresh, which goes no deeper where the state did not change.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

GameObject::GameObject(World& world, std::string name, int sceneId)
    : m_World(&world), m_Name(std::move(name)), m_SceneId(sceneId), m_Transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    const int clamped = std::clamp(layer, 0, 31);
    // The clamped value is compared, so asking for layer 40 on an object in layer 31 does not
    // notify the listeners.
    if (clamped == m_Layer) return;
    m_Layer = clamped;
    m_Transform.NotifyListeners();
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : m_Transform.Children()) child->GetGameObject().SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    World::CallbackScope calls(*m_World);
    RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged(bool /*wasActiveInHierarchy*/) {
    World::CallbackScope calls(*m_World);
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_Transform.Parent();
    bool now = m_ActiveSelf && (!parent || parent->GetGameObject().ActiveInHierarchy());
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    // A destroyed object records its new state, but the world is not called and its children are
    // not visited.
    if (IsDestroyed()) return;
    // Parents are enabled before their children and disabled after them, so a
    // child's OnEnable can rely on its parent being awake.
    if (now) m_World->ActivateObject(*this);
    for (size_t i = 0; i < m_Transform.Children().size(); ++i)
        m_Transform.Children()[i]->GetGameObject().RefreshActiveInHierarchy();
    if (!now) m_World->DeactivateObject(*this);
}

void GameObject::RegisterComponent(Component* component) {
    m_World->OnComponentAdded(*component);
}

}  // namespace eng
