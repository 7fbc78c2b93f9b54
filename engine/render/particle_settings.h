#pragma once
// What a particle system emits and how the particles move and fade.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/color_gradient.h"

namespace eng {

// A value picked uniformly in [min, max] per particle.
struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle of the system
    int count = 10;
};

enum class ParticleShape {
    Point,       // all from the centre, in random directions
    Sphere,      // inside a sphere of `shapeRadius`, moving outward
    Hemisphere,  // the upper half (local +Y) of that sphere
    Cone,        // from a disc of `shapeRadius`, within `coneAngle` of local +Y
    Box,         // inside a box of `boxSize`, moving along local +Y
};

enum class ParticleBlend { Alpha, Additive };

// Which picture each particle shows.
enum class ParticleSprite { SoftDot, Bubble, Spark, Puff };

enum class SimulationSpace { World, Local };

struct ParticleSettings {
    float duration = 5.0f;  // length of one cycle
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 200;
    SimulationSpace space = SimulationSpace::World;

    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{2.0f, 2.0f};
    FloatRange startSize{0.2f, 0.2f};
    FloatRange startRotation{0.0f, 0.0f};    // degrees
    FloatRange angularVelocity{0.0f, 0.0f};  // degrees per second
    glm::vec4 startColor{1.0f};

    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.1f;
    float coneAngle = 25.0f;  // degrees
    glm::vec3 boxSize{1.0f};

    float gravityModifier = 0.0f;  // times -9.81 m/s² on y; negative floats up
    float drag = 0.0f;             // fraction of speed lost per second
    float wobble = 0.0f;           // sideways sway, metres per second

    // Multipliers over each particle's life (0 at birth, 1 at death).
    ColorGradient colorOverLifetime;
    float sizeAtBirth = 1.0f;
    float sizeAtDeath = 1.0f;

    ParticleBlend blend = ParticleBlend::Alpha;
    ParticleSprite sprite = ParticleSprite::SoftDot;
    float stretch = 0.0f;  // > 0 stretches along the velocity (sparks), seconds of travel
};

}  // namespace eng
