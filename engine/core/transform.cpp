/*
 * Stores a local pose per transform and derives the world matrix, world rotation and inverse
 * lazily from the parent chain. Local setters end in MarkDirty, which flags the subtree and calls
 * the listeners; the next world read goes through UpdateWorld, which brings the parent up to date
 * first. World setters convert into the parent's space and then use the local setters. Parent and
 * child links are raw pointers that SetParent and DetachFromParent keep in step.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/math/rotation.h"

namespace eng {

glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(m_LocalRotation);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    m_LocalPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    m_LocalRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    m_LocalScale = s;
    MarkDirty();
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    m_LocalPosition = p;
    m_LocalRotation = glm::normalize(q);
    MarkDirty();
}

// Does not stop at a subtree that is already dirty, so listeners hear of every change even when
// nobody read the pose in between. They run before the children are flagged, so a child's world
// pose read inside a callback can still be the old one. A callback must not add or remove
// listeners here, as that would invalidate the loop.
void Transform::MarkDirty() {
    m_Dirty = true;
    m_InverseDirty = true;
    for (TransformListener* l : m_Listeners) l->OnTransformChanged(*this);
    for (Transform* c : m_Children) c->MarkDirty();
}

void Transform::AddListener(TransformListener& listener) {
    if (std::find(m_Listeners.begin(), m_Listeners.end(), &listener) == m_Listeners.end())
        m_Listeners.push_back(&listener);
}

void Transform::RemoveListener(TransformListener& listener) {
    auto it = std::find(m_Listeners.begin(), m_Listeners.end(), &listener);
    if (it != m_Listeners.end()) m_Listeners.erase(it);
}

void Transform::NotifyListeners() {
    for (TransformListener* l : m_Listeners) l->OnTransformChanged(*this);
}

const glm::mat4& Transform::InverseWorld() const {
    // Kept while the pose stands still, so children moving under a still
    // parent write their local pose without inverting a matrix each time.
    if (m_InverseDirty || m_Dirty) {
        // LocalToWorldMatrix clears m_Dirty but not m_InverseDirty; the separate flag remembers
        // that the inverse is stale after the matrix alone was read.
        m_WorldInverse = glm::inverse(LocalToWorldMatrix());
        m_InverseDirty = false;
    }
    return m_WorldInverse;
}

namespace {

// Translation * rotation * scale written straight in: the same numbers as
// multiplying the three matrices, without the multiplications by 0 and 1.
// Written element by element into its place (a built-up copy stalls on the
// wide reads of what was just written narrow).
void ComposeTrs(const glm::vec3& p, const glm::quat& q, const glm::vec3& s, glm::mat4& out) {
    const glm::mat3 r = glm::mat3_cast(q);
    for (int c = 0; c < 3; ++c) {
        // Column c is the rotated axis c times scale c: without rotation, scale (2, 3, 4) puts 2,
        // 3, 4 on the diagonal.
        for (int i = 0; i < 3; ++i) out[c][i] = r[c][i] * s[c];
        out[c][3] = 0.0f;
    }
    out[3][0] = p.x;
    out[3][1] = p.y;
    out[3][2] = p.z;
    out[3][3] = 1.0f;
}

// a * b for matrices whose last row is (0, 0, 0, 1), as every pose here is;
// the terms dropped are the ones multiplied by that row's zeros.
void MultiplyAffine(const glm::mat4& a, const glm::mat4& b, glm::mat4& out) {
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < 3; ++i) {
            float v = a[0][i] * b[c][0] + a[1][i] * b[c][1] + a[2][i] * b[c][2];
            // Only column 3 is a point (w = 1), so only it picks up the translation of a.
            if (c == 3) v += a[3][i];
            out[c][i] = v;
        }
        out[c][3] = c == 3 ? 1.0f : 0.0f;
    }
}

}  // namespace

void Transform::UpdateWorld() const {
    if (!m_Dirty) return;
    if (m_Parent) {
        glm::mat4 local;
        ComposeTrs(m_LocalPosition, m_LocalRotation, m_LocalScale, local);
        // Asking the parent for its matrix refreshes stale ancestors recursively, from the root
        // down.
        MultiplyAffine(m_Parent->LocalToWorldMatrix(), local, m_World);
        // Composed from quaternions rather than taken out of the matrix, so scale cannot distort
        // it; normalizing stops rounding error from growing down a deep chain.
        m_WorldRotation = glm::normalize(m_Parent->Rotation() * m_LocalRotation);
    } else {
        ComposeTrs(m_LocalPosition, m_LocalRotation, m_LocalScale, m_World);
        m_WorldRotation = m_LocalRotation;
    }
    m_Dirty = false;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return m_World;
}
glm::mat4 Transform::WorldToLocalMatrix() const {
    return InverseWorld();
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}
glm::quat Transform::Rotation() const {
    UpdateWorld();
    return m_WorldRotation;
}
glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}
glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = m_LocalScale;
    // Multiplies per axis and ignores rotation, so it is only an approximation when a rotated
    // child sits under a non-uniform scale. Own scale (3, 1, 1) under (2, 1, 1) gives (6, 1, 1).
    for (const Transform* p = m_Parent; p; p = p->m_Parent) s *= p->m_LocalScale;
    return s;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(m_Parent ? glm::vec3(m_Parent->InverseWorld() * glm::vec4(p, 1.0f)) : p);
}
void Transform::SetRotation(const glm::quat& q) {
    // Solves parent * local = q for the local rotation.
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * q : q);
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}
// Each of the two calls marks the subtree dirty, so listeners are told twice.
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}
void Transform::SetForward(const glm::vec3& forward) {
    SetRotation(LookRotation(forward, glm::vec3(0, 1, 0)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(InverseWorld() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return Rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(Rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    // w = 0 leaves the translation out, while rotation and scale still apply.
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(v, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return glm::vec3(InverseWorld() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // Self turns delta by the rotation but does not scale it, so its length is in world units in
    // both spaces.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}
void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    glm::quat r = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the world
    // axes.
    if (space == Space::Self)
        SetLocalRotation(m_LocalRotation * r);
    else
        SetRotation(r * Rotation());
}
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat r = AngleAxis(degrees, axis);
    // Turns the offset from the point, then the object itself by the same amount. Position (1, 0,
    // 0) turned 180 degrees about Y around the origin lands on (-1, 0, 0).
    SetPosition(point + r * (Position() - point));
    SetRotation(r * Rotation());
}
void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, up));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return *t;
}

// Only unlinks: the cached world pose is not marked dirty, which is left to the caller.
void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_Parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    // IsChildOf is true for the transform itself, so parenting to itself is refused too.
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before the links change, because the world values and the active state depend on the
    // current parent.
    glm::vec3 pos = Position();
    glm::quat rot = Rotation();
    glm::vec3 scale = LossyScale();
    bool wasActive = m_Owner->ActiveInHierarchy();
    DetachFromParent();
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    if (worldPositionStays) {
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Divides by the size of the parent scale and puts its sign back: world scale 6 under -2
        // gives -3. The 1e-6 floor prevents a division by zero, and since the sign of 0 is 0, an
        // axis the parent flattens gets local scale 0.
        m_LocalScale = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
        m_Dirty = false;
        MarkDirty();
        SetPosition(pos);
        SetRotation(rot);
    } else {
        m_Dirty = false;
        MarkDirty();
    }
    // Comes last, so whatever it triggers sees the new parent and the final pose.
    m_Owner->OnParentChanged(wasActive);
}

int Transform::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& s = m_Parent->m_Children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& s = m_Parent->m_Children;
    const auto at = std::find(s.begin(), s.end(), this);
    const auto was = static_cast<int>(at - s.begin());
    s.erase(at);
    // Clamped after the erase, when size() is the last valid slot: with 4 children, index 10
    // becomes 3 and the child goes to the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    if (index != was)
        for (TransformListener* l : m_Listeners) l->OnSiblingOrderChanged(*this);
}

void Transform::SetAsLastSibling() {
    if (m_Parent) SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        // Takes one name per pass: "a/b" looks for "a", then for "b" below it. The first child
        // with the name wins, inactive ones included, and an empty path returns this transform.
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->m_Children)
            if (c->m_Owner->Name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace eng
