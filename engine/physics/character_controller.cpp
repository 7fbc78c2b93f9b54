/*
 * Holds a character capsule's settings within usable ranges and carries out its moves. Move hands
 * the motion to the physics world, keeps the resulting flags and velocity, and then has the hits
 * delivered. The flags of one move feed the next, as its grounded state.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"

namespace eng {

void CharacterController::SetHeight(float height) {
    m_Height = std::max(height, 0.0f);
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    m_Radius = std::max(radius, 1e-3f);
    ShapeChanged();
}

void CharacterController::SetCenter(const glm::vec3& center) {
    m_Center = center;
    ShapeChanged();
}

void CharacterController::SetSkinWidth(float width) {
    m_SkinWidth = std::max(width, 1e-4f);
}

void CharacterController::SetStepOffset(float offset) {
    // The limit comes from the height and radius held at this moment, so set those first; height 2
    // and radius 0.5 allow a step up to 2.
    m_StepOffset = std::clamp(offset, 0.0f, std::max(m_Height, 2.0f * m_Radius));
}

void CharacterController::SetSlopeLimit(float degrees) {
    m_SlopeLimit = std::clamp(degrees, 0.0f, 90.0f);
}

ShapeDims CharacterController::Dims(const glm::vec3& /*scale*/) const {
    // A height below the diameter is raised to it, giving a sphere; the unit scale keeps the
    // object's scale out.
    return CapsuleDims(m_Radius, std::max(m_Height, 2.0f * m_Radius), 1, glm::vec3(1.0f));
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    PhysicsWorld* physics = Physics();
    if (!physics) {
        Log::Warning("CharacterController.Move called on inactive controller");
        return CollisionFlags::None;
    }
    // NaN or infinite motion leaves position, flags and velocity as the last move left them.
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) return m_Flags;
    glm::vec3 moved(0.0f);
    // IsGrounded is evaluated before the assignment, so it still reports the previous move.
    m_Flags = physics->MoveController(*this, motion, IsGrounded(), moved);
    float dt = GetWorld().Time().deltaTime;
    m_Velocity = dt > 0.0f ? moved / dt : glm::vec3(0.0f);
    // Delivered last, so flags and velocity already describe this move when the hits go out.
    physics->DeliverControllerHits(*this);
    return m_Flags;
}

}  // namespace eng
