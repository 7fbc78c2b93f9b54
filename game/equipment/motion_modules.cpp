/*
 * Turns motion settings into pushes for a position spring and a rotation spring. Bob and noise add
 * to a MotionImpulse that the caller gathers, fall sway is returned as a vector, and look sway,
 * strafe sway and kicks go straight onto the springs. Nothing here reads the Enabled flags or
 * keeps state between calls.
 */
#include "game/equipment/motion_modules.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/perlin_noise.h"
#include "engine/math/random.h"

namespace Vornholt::Equipment {

void AddBob(MotionImpulse& out, const BobModule& bob, float p, float k, float unit,
            const SpringControlInfo& c) {
    const glm::vec3& a = bob.PositionAmplitude;
    const glm::vec3& r = bob.RotationAmplitude;
    const float oP = c.PositionBobOffset;
    const float oR = c.RotationBobOffset;
    // The vertical part runs at twice the phase, so it completes two cycles for one sideways
    // cycle. In the rotation below, x is the doubled axis instead.
    out.position += k * glm::vec3(-unit * a.x * std::cos(p + oP), unit * a.y * std::cos(2.0f * p + oP),
                                  unit * a.z * std::cos(p + oP));
    out.rotation += k * glm::vec3(0.001f * r.x * std::cos(2.0f * p + oR), 0.001f * r.y * std::cos(p + oR),
                                  0.001f * r.z * std::cos(p + oR));
}

void AddNoise(MotionImpulse& out, const NoiseModule& noise, const NoiseModule& amp, float time) {
    const float jitter = eng::Random::Range(0.0f, noise.MaxJitter);
    const float t = time * noise.NoiseSpeed;
    // Subtracting 0.5 makes a sample of 0.5 add nothing. A sample of 0.75 leaves 0.25, which at
    // amplitude 2 adds 0.0005 to position and 0.05 to rotation.
    const auto n = [t](float a) { return eng::PerlinNoise(a, t) - 0.5f; };
    const glm::vec3 v(n(jitter), n(jitter + 1.0f), n(jitter + 2.0f));
    out.position += v * amp.PosNoiseAmplitude / 1000.0f;
    out.rotation += v * amp.RotNoiseAmplitude / 10.0f;
}

glm::vec2 ScaledLook(const SwayModule& sway, const glm::vec2& lookInput) {
    glm::vec2 l = lookInput * sway.LookInputMultiplier;
    const float len = glm::length(l);
    // Shortens the vector but keeps its direction: (30, 40) has length 50, so a maximum of 10
    // scales it by 0.2 to (6, 8).
    if (len > sway.MaxLookInput && len > 0.0f) l *= sway.MaxLookInput / len;
    return l;
}

void ApplyLookSway(Spring& position, Spring& rotation, const SwayModule& sway, const glm::vec2& l, float s) {
    const glm::vec3& lp = sway.LookPositionSway;
    const glm::vec3& lr = sway.LookRotationSway;
    position.AddForce(s * glm::vec3(l.x * lp.x * 0.125f, -l.y * lp.y * 0.125f, -l.y * lp.z * 0.125f));
    rotation.AddForce(s * glm::vec3(l.y * lr.x * 1.25f, -l.x * lr.y * 1.25f, -l.x * lr.z * 1.25f));
}

void ApplyStrafeSway(Spring& position, Spring& rotation, const SwayModule& sway, const glm::vec3& v,
                     float s) {
    const glm::vec3& sp = sway.StrafePositionSway;
    const glm::vec3& sr = sway.StrafeRotationSway;
    // The absolute value pushes y the same way for a strafe to either side, while x follows the
    // side. The rotation below does the same with its x axis against y and z.
    position.AddForce({s * v.x * sp.x * 0.08f, -s * std::fabs(v.x * sp.y * 0.08f), -s * v.z * sp.z * 0.08f});
    rotation.AddForce({-s * std::fabs(v.x * sr.x * 8.0f), -s * v.x * sr.y * 8.0f, s * v.x * sr.z * 8.0f});
}

glm::vec3 FallSwayForce(const SwayModule& sway, float vy, float s, float groundedFactor) {
    // A speed of exactly 1.5 passes. The sign is kept, so rising and falling push in opposite
    // directions: -5 m/s with s = 0.02 and a grounded factor of 1 gives FallSway times -0.02.
    if (std::fabs(vy) < 1.5f) return glm::vec3(0.0f);
    // All three axes scale with the fall; a constant roll every step would
    // tilt the view for good while standing.
    return sway.FallSway * (vy * 0.2f * s * groundedFactor);
}

void ApplyKick(Spring& position, Spring& rotation, const ForceModule& kick, float posScale, float rotScale) {
    position.AddForce(kick.PositionForce * posScale);
    rotation.AddForce(kick.RotationForce * rotScale);
}

}  // namespace Vornholt::Equipment
