#pragma once
// A simulated body. It moves its object every physics step and takes the
// non-trigger colliders on its object and on descendants without a body of
// their own as its shape. Kinematic bodies are moved by MovePosition,
// MoveRotation or their transform and push dynamic bodies; dynamic bodies
// follow gravity, forces and contacts. Moving the transform by hand
// teleports the body.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/physics/force_mode.h"

class btRigidBody;

namespace eng {

class PhysicsWorld;
namespace physics_detail {
struct BodyRecord;
}

enum class RigidbodyInterpolation {
    None,         // the object shows the pose of the last physics step
    Interpolate,  // the object shows a pose between the last two steps, every frame
};

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float Mass() const { return m_Mass; }
    void SetMass(float mass);  // kept above a small positive minimum
    // Linear and angular damping per second: the velocity is divided by
    // (1 + drag * dt) each step.
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool kinematic);
    RigidbodyInterpolation Interpolation() const { return m_Interpolation; }
    void SetInterpolation(RigidbodyInterpolation mode);

    // World velocity of the centre of mass, units per second.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // World angular velocity, radians per second; kept at or below the maximum.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    float MaxAngularVelocity() const { return m_MaxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // The object's pose as the physics world holds it.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // Teleports, keeping the velocity.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    glm::vec3 WorldCenterOfMass() const;

    // In the next step: kinematic bodies move there with the velocity that
    // takes (pushing dynamic bodies on the way); dynamic bodies are placed there.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);  // in the body's frame
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: also turns the body about its centre of mass.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void PushSettings();
    btRigidBody* Ready();

    PhysicsWorld* m_Physics = nullptr;  // set while in the physics world
    physics_detail::BodyRecord* m_Record = nullptr;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    float m_MaxAngularVelocity = 7.0f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    RigidbodyInterpolation m_Interpolation = RigidbodyInterpolation::None;
    // Held while the body is not in the physics world.
    glm::vec3 m_Velocity{0.0f};
    glm::vec3 m_AngularVelocity{0.0f};
};

}  // namespace eng
