#pragma once
// Position, rotation and scale of a GameObject relative to its parent.
// World values (and the inverse world matrix) are derived and cached; any
// local change marks the subtree dirty and tells each transform's listeners
// (physics and rendering keep data derived from the pose).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

enum class Space { World, Self };

class Transform;

// Told when a transform's world pose may have changed (its own move, an
// ancestor's, a new parent) or its object's layer changed, so whoever keeps
// data derived from it updates only what moved instead of checking all.
// Calls come often and in the middle of game code: note the change, do the
// work later.
class TransformListener {
public:
    virtual void OnTransformChanged(Transform& transform) = 0;
    // The transform moved among its siblings (the pose is unchanged).
    virtual void OnSiblingOrderChanged(Transform& /*transform*/) {}

protected:
    ~TransformListener() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : m_Owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *m_Owner; }

    // Local pose.
    const glm::vec3& LocalPosition() const { return m_LocalPosition; }
    const glm::quat& LocalRotation() const { return m_LocalRotation; }
    const glm::vec3& LocalScale() const { return m_LocalScale; }
    glm::vec3 LocalEulerAngles() const;  // degrees, each in [0, 360)
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    // World pose.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 EulerAngles() const;  // degrees, each in [0, 360)
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 Forward() const;  // +Z
    glm::vec3 Right() const;    // +X
    glm::vec3 Up() const;       // +Y
    void SetForward(const glm::vec3& forward);

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;  // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;  // rotation and scale
    glm::vec3 InverseTransformVector(const glm::vec3& v) const;

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* Parent() const { return m_Parent; }
    Transform& Root();
    // worldPositionStays keeps the world pose; otherwise the local pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const { return m_Children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return m_Children; }
    // Room for this many children, so parenting them later does not allocate.
    void ReserveChildren(size_t count) { m_Children.reserve(count); }
    // Room for `more` listeners beyond those added, so adding them later does not allocate.
    void ReserveListeners(size_t more) { m_Listeners.reserve(m_Listeners.size() + more); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    // Listeners are not owned; remove one before it goes away. Adding the
    // same one twice keeps one entry.
    void AddListener(TransformListener& listener);
    void RemoveListener(TransformListener& listener);
    // Tells the listeners without a change of pose (the layer changed).
    void NotifyListeners();

private:
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;
    const glm::mat4& InverseWorld() const;
    void DetachFromParent();

    GameObject* m_Owner;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
    std::vector<TransformListener*> m_Listeners;
    // What every frame reads together first; the inverse, read rarely, last.
    mutable glm::mat4 m_World{1.0f};
    mutable glm::quat m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool m_Dirty = false;
    mutable bool m_InverseDirty = false;
    mutable glm::mat4 m_WorldInverse{1.0f};
};

}  // namespace eng
