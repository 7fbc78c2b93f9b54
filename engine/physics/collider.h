#pragma once
// Base of every collision shape on a scene object. A collider follows its
// object's transform (moves, re-parenting, scale, activation) and leaves the
// physics world with it. It belongs to the rigid body on its object or on
// the nearest ancestor, and is static otherwise. A trigger reports overlaps
// (OnTriggerEnter/OnTriggerExit) instead of blocking.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/math/aabb.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderRecord;
}

enum class ShapeKind { Box, Sphere, Capsule, Mesh, Convex };

// A shape's size in world units, in its own frame: centred on the origin,
// capsules along +Y.
struct ShapeDims {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 halfExtents{0.5f};  // boxes; the local box of a mesh
    float radius = 0.0f;          // spheres and capsules
    float halfSegment = 0.0f;     // capsules: half the distance between the cap centres
};

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger);

    // The body this collider moves with; none for static colliders.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the shape; a point at the object when the
    // collider is not in the physics world (inactive or disabled).
    Aabb GetBounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // Shape description, read by the physics world. `scale` is the object's
    // lossy scale.
    virtual ShapeKind Kind() const = 0;
    virtual ShapeDims Dims(const glm::vec3& scale) const = 0;
    virtual glm::vec3 LocalCenter() const = 0;
    // Turns the shape's own frame (capsule along +Y) into the object's frame.
    virtual glm::quat LocalAxisRotation() const { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    virtual bool IsCharacterController() const { return false; }

    // Unique for the life of the process; orders trigger events.
    uint32_t Serial() const { return m_Serial; }

protected:
    Collider();
    // Setters of shape values call this so the physics world rebuilds the shape.
    void ShapeChanged();
    PhysicsWorld* Physics() const { return m_Physics; }
    physics_detail::ColliderRecord* Record() const { return m_Record; }

private:
    friend class PhysicsWorld;

    PhysicsWorld* m_Physics = nullptr;  // set while in the physics world
    physics_detail::ColliderRecord* m_Record = nullptr;
    bool m_IsTrigger = false;
    uint32_t m_Serial;
};

}  // namespace eng
