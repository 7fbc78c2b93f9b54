#pragma once
// A capsule moved by Move(motion) with collision instead of by forces: it
// slides along walls, climbs steps up to `stepOffset`, does not climb
// slopes steeper than `slopeLimit`, and keeps `skinWidth` of air between
// itself and what it touches. It stays upright (the object's rotation and
// scale are ignored) and is teleported by setting its transform. Bodies run
// into it as into a wall; it does not push them, but reports every collider
// it runs into to OnControllerColliderHit on its object's components.
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/collision_flags.h"

namespace eng {

class CharacterController : public Collider {
public:
    CharacterController() = default;

    float Height() const { return m_Height; }  // end to end, at least twice the radius
    void SetHeight(float height);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    const glm::vec3& Center() const { return m_Center; }  // offset from the object's position
    void SetCenter(const glm::vec3& center);
    float SkinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float width);
    float StepOffset() const { return m_StepOffset; }
    void SetStepOffset(float offset);
    float SlopeLimit() const { return m_SlopeLimit; }  // degrees
    void SetSlopeLimit(float degrees);

    // Moves by `motion` (world units, not scaled by time) and returns what
    // the capsule touched on the way. Does nothing on a disabled controller.
    CollisionFlags Move(const glm::vec3& motion);
    CollisionFlags Flags() const { return m_Flags; }
    // Touched the ground during the last move.
    bool IsGrounded() const { return HasFlag(m_Flags, CollisionFlags::Below); }
    // Displacement of the last move divided by the frame time.
    const glm::vec3& Velocity() const { return m_Velocity; }

    ShapeKind Kind() const override { return ShapeKind::Capsule; }
    ShapeDims Dims(const glm::vec3& scale) const override;
    glm::vec3 LocalCenter() const override { return m_Center; }
    bool IsCharacterController() const override { return true; }

private:
    float m_Height = 2.0f;
    float m_Radius = 0.5f;
    glm::vec3 m_Center{0.0f};
    float m_SkinWidth = 0.08f;
    float m_StepOffset = 0.3f;
    float m_SlopeLimit = 45.0f;
    CollisionFlags m_Flags = CollisionFlags::None;
    glm::vec3 m_Velocity{0.0f};
};

}  // namespace eng
