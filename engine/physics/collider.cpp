/*
 * Ties a collider's lifetime to the physics world: enabling adds it, disabling or destroying
 * removes it, and shape changes rebuild it in between. A null world pointer marks a collider that
 * is outside, which turns removal and rebuilding into no-ops.
 */
#include "engine/physics/collider.h"

#include <atomic>

#include "engine/core/game_object.h"
#include "engine/physics/collider_record.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_builder.h"

namespace eng {

namespace {
// Atomic, so colliders constructed on different threads still get distinct serials.
std::atomic<uint32_t> g_NextSerial{1};
}

Collider::Collider() : m_Serial(g_NextSerial++) {}

Collider::~Collider() {
    if (m_Physics) m_Physics->RemoveCollider(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Of(GetWorld()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (m_Physics) m_Physics->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again returns early and spares a rebuild.
    if (m_IsTrigger == trigger) return;
    m_IsTrigger = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (m_Physics) m_Physics->RebuildCollider(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Null without a record, and also for a record that has no body.
    return m_Record && m_Record->body ? m_Record->body->component : nullptr;
}

Aabb Collider::GetBounds() const {
    if (!m_Record) {
        glm::vec3 p = GetTransform().Position();
        return {p, p};
    }
    // Where the shape is now, from the transforms (the physics world may
    // not have synced a move yet).
    return physics_detail::ShapeBounds(*m_Record, physics_detail::ShapeWorldPose(*this));
}

}  // namespace eng
