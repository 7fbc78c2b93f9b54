/*
 * Fills in particle settings and returns them by value, with fields a look does not set left at
 * their defaults. Bubbles, Splash, Sparks and WoodChips play once and wait to be started, while
 * Flames and Smoke loop and start by themselves. The caps leave headroom over what burst, rate and
 * lifetime can have alive together, so a change to one of those needs a look at maxParticles.
 */
#include "game/content/particle_presets.h"

namespace Tarnwick::ParticlePresets {

using namespace eng;

ParticleSettings Bubbles() {
    ParticleSettings s;
    s.duration = 1.5f;
    s.looping = false;
    s.playOnAwake = false;
    // The burst of 25 plus 30 a second for 1.5 seconds makes about 70 bubbles, under the cap.
    s.maxParticles = 80;
    s.rateOverTime = 30.0f;
    s.bursts = {{0.0f, 25}};
    s.startLifetime = {1.2f, 2.4f};
    s.startSpeed = {0.3f, 1.0f};
    s.startSize = {0.04f, 0.14f};
    s.shape = ParticleShape::Sphere;
    s.shapeRadius = 0.5f;
    // Negative gravity makes the bubbles rise, while drag holds their speed down.
    s.gravityModifier = -0.12f;
    s.drag = 0.8f;
    s.wobble = 0.35f;
    s.startColor = {0.85f, 0.97f, 1.0f, 0.85f};
    s.colorOverLifetime = {
        {0.0f, {1, 1, 1, 0}}, {0.1f, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.sizeAtBirth = 0.6f;
    s.sizeAtDeath = 1.2f;
    s.sprite = ParticleSprite::Bubble;
    return s;
}

ParticleSettings Splash() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = false;
    s.playOnAwake = false;
    s.maxParticles = 90;
    // No steady stream: the 60 puffs leave together at time zero. Some outlive the one-second
    // duration, as lifetimes reach 1.1.
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 60}};
    s.startLifetime = {0.5f, 1.1f};
    s.startSpeed = {2.5f, 5.0f};
    s.startSize = {0.12f, 0.3f};
    s.startRotation = {0.0f, 360.0f};
    s.shape = ParticleShape::Cone;
    s.shapeRadius = 0.35f;
    s.coneAngle = 35.0f;
    s.gravityModifier = 1.0f;
    s.drag = 0.3f;
    s.startColor = {0.93f, 0.98f, 1.0f, 0.95f};
    s.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.8f}}, {1.0f, {1, 1, 1, 0}}};
    s.sizeAtBirth = 0.7f;
    s.sizeAtDeath = 1.3f;
    s.sprite = ParticleSprite::Puff;
    return s;
}

ParticleSettings Sparks() {
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = false;
    s.playOnAwake = false;
    s.maxParticles = 50;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 28}};
    s.startLifetime = {0.25f, 0.6f};
    s.startSpeed = {3.0f, 7.0f};
    s.startSize = {0.02f, 0.045f};
    s.shape = ParticleShape::Hemisphere;
    s.shapeRadius = 0.05f;
    s.gravityModifier = 0.8f;
    s.drag = 1.5f;
    s.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
    // Red stays at 1 while green and blue drop, so a spark cools from white through orange to red.
    // Alpha holds until halfway and only then fades.
    s.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {0.5f, {1, 0.7f, 0.35f, 1}}, {1.0f, {1, 0.3f, 0.1f, 0}}};
    s.blend = ParticleBlend::Additive;
    s.sprite = ParticleSprite::Spark;
    s.stretch = 0.035f;
    return s;
}

ParticleSettings Flames() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.playOnAwake = true;
    s.maxParticles = 70;
    // At 40 a second and at most 0.9 seconds of life, about 36 puffs are alive at once, well under
    // 70.
    s.rateOverTime = 40.0f;
    s.startLifetime = {0.45f, 0.9f};
    s.startSpeed = {0.5f, 1.1f};
    s.startSize = {0.25f, 0.45f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-90.0f, 90.0f};
    s.shape = ParticleShape::Cone;
    s.shapeRadius = 0.22f;
    s.coneAngle = 8.0f;
    s.gravityModifier = -0.15f;
    s.wobble = 0.2f;
    s.startColor = {1.0f, 0.75f, 0.3f, 1.0f};
    // Alpha is zero at both ends, so puffs neither pop in nor vanish abruptly. With additive
    // blending, overlapping puffs add up to a brighter core.
    s.colorOverLifetime = {{0.0f, {1.0f, 0.95f, 0.6f, 0.0f}},
                           {0.15f, {1.0f, 0.8f, 0.35f, 0.9f}},
                           {0.6f, {1.0f, 0.38f, 0.08f, 0.6f}},
                           {1.0f, {0.6f, 0.1f, 0.02f, 0.0f}}};
    s.sizeAtBirth = 1.0f;
    s.sizeAtDeath = 0.25f;
    s.blend = ParticleBlend::Additive;
    s.sprite = ParticleSprite::Puff;
    return s;
}

ParticleSettings Smoke() {
    ParticleSettings s;
    s.duration = 2.0f;
    s.looping = true;
    s.playOnAwake = true;
    s.maxParticles = 60;
    // Few but long-lived: 9 a second times 4 seconds is about 36 puffs at most. Each grows more
    // than fourfold, which helps them merge into a column.
    s.rateOverTime = 9.0f;
    s.startLifetime = {2.5f, 4.0f};
    s.startSpeed = {0.5f, 0.9f};
    s.startSize = {0.35f, 0.6f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-25.0f, 25.0f};
    s.shape = ParticleShape::Cone;
    s.shapeRadius = 0.15f;
    s.coneAngle = 12.0f;
    s.gravityModifier = -0.03f;
    s.drag = 0.2f;
    s.wobble = 0.3f;
    s.startColor = {0.55f, 0.55f, 0.56f, 0.45f};
    s.colorOverLifetime = {{0.0f, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, 1}}, {1.0f, {1.2f, 1.2f, 1.2f, 0}}};
    s.sizeAtBirth = 0.6f;
    s.sizeAtDeath = 2.6f;
    s.sprite = ParticleSprite::Puff;
    return s;
}

ParticleSettings WoodChips() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = false;
    s.playOnAwake = false;
    s.maxParticles = 40;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 30}};
    s.startLifetime = {0.7f, 1.3f};
    s.startSpeed = {2.0f, 4.5f};
    s.startSize = {0.06f, 0.14f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-360.0f, 360.0f};
    s.shape = ParticleShape::Hemisphere;
    // Ten times the radius of Sparks, so the chips start spread out instead of from one point.
    s.shapeRadius = 0.5f;
    s.gravityModifier = 1.0f;
    s.startColor = {0.72f, 0.52f, 0.30f, 1.0f};
    s.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.sprite = ParticleSprite::SoftDot;
    return s;
}

}  // namespace Tarnwick::ParticlePresets
