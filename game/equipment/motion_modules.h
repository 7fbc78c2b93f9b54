#pragma once
// Settings records shared by the camera's and the view model's procedural
// motion, and the impulses both compute from them each physics step.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/equipment/spring.h"

namespace Vornholt::Equipment {

struct OffsetModule {
    bool Enabled = false;
    glm::vec3 PositionOffset{0.0f};  // in 1e-4 per step
    glm::vec3 RotationOffset{0.0f};  // in 0.02 per step
};

struct BobModule {
    bool Enabled = false;
    float BobSpeed = 1.0f;
    glm::vec3 PositionAmplitude{0.0f};
    glm::vec3 RotationAmplitude{0.0f};
};

struct NoiseModule {
    bool Enabled = false;
    float MaxJitter = 0.0f;
    float NoiseSpeed = 0.0f;
    glm::vec3 PosNoiseAmplitude{0.0f};
    glm::vec3 RotNoiseAmplitude{0.0f};
};

struct SwayModule {
    float LookInputMultiplier = 1.0f;
    float MaxLookInput = 10.0f;
    float AimMultiplier = 1.0f;
    glm::vec3 LookPositionSway{0.0f};
    glm::vec3 LookRotationSway{0.0f};
    glm::vec3 StrafePositionSway{0.0f};
    glm::vec3 StrafeRotationSway{0.0f};
    glm::vec3 FallSway{0.0f};
};

// Step, jump and similar kicks.
struct ForceModule {
    bool Enabled = false;
    SpringForce PositionForce;
    SpringForce RotationForce;
};

struct DelayedCameraForce {
    float Delay = 0.0f;
    SpringForce Force;
};

struct QueuedCameraForce {
    DelayedCameraForce DelayedForce;
    float PlayTime = 0.0f;
};

// Gathered impulses of one physics step.
struct MotionImpulse {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
};

// Bob at phase p; the position unit is 1e-5 for the view model, 1e-4 for the camera.
void AddBob(MotionImpulse& out, const BobModule& bob, float phase, float scale, float positionUnit,
            const SpringControlInfo& control);
// Perlin jitter with the module's speed and amplitudes.
void AddNoise(MotionImpulse& out, const NoiseModule& noise, const NoiseModule& amplitudes, float time);
// Look input scaled and clamped to the module's maximum.
glm::vec2 ScaledLook(const SwayModule& sway, const glm::vec2& lookInput);
// Look and strafe sway straight onto the springs; `s` is step time x the aim factor.
void ApplyLookSway(Spring& position, Spring& rotation, const SwayModule& sway, const glm::vec2& look,
                   float s);
void ApplyStrafeSway(Spring& position, Spring& rotation, const SwayModule& sway,
                     const glm::vec3& localVelocity, float s);
// Fall sway: vertical speeds under 1.5 m/s count as none.
glm::vec3 FallSwayForce(const SwayModule& sway, float verticalSpeed, float s, float groundedFactor);
// A kick spread over each force's distribution.
void ApplyKick(Spring& position, Spring& rotation, const ForceModule& kick, float positionScale,
               float rotationScale);

}  // namespace Vornholt::Equipment
