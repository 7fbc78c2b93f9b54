/*
 * Defines the looks of hit and muzzle particle effects and finds any preset by name. Most hit
 * effects start from one shared burst template and then change a few fields, while the sparks
 * start from an existing preset. Find builds a table of finished settings on its first call and
 * hands out pointers into it, so later lookups only compare names.
 */
#include <array>
#include <utility>

#include "game/content/particle_presets.h"

namespace Tarnwick::ParticlePresets {

using namespace eng;

namespace {
// A burst of `count` bits thrown along +Y in a cone, falling back.
ParticleSettings Burst(int count, FloatRange speed, FloatRange size, FloatRange life, float cone,
                       glm::vec4 color, float gravity) {
    // With a rate of zero and no looping, the single burst at time 0 is the only emission. Nothing
    // plays on awake, so the effect has to be started explicitly.
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = false;
    s.playOnAwake = false;
    // The cap stays a little above the burst, for example 26 for 22 chips, so the burst isn't cut
    // short.
    s.maxParticles = count + 4;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, count}};
    s.startLifetime = life;
    s.startSpeed = speed;
    s.startSize = size;
    s.startRotation = {0.0f, 360.0f};
    s.shape = ParticleShape::Cone;
    s.shapeRadius = 0.03f;
    s.coneAngle = cone;
    s.gravityModifier = gravity;
    s.drag = 0.8f;
    s.startColor = color;
    // Full opacity holds for three quarters of a particle's life, then fades to zero: a life of
    // 0.8 starts fading at 0.6.
    s.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {0.75f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    return s;
}
}  // namespace

ParticleSettings HitChips() {
    // Fresh splinters are paler than the weathered planks they come out of: they read against the deck.
    ParticleSettings s = Burst(22, {1.5f, 3.5f}, {0.05f, 0.11f}, {0.6f, 1.0f}, 40.0f, {1.0f, 0.9f, 0.66f, 1}, 1.0f);
    s.angularVelocity = {-400.0f, 400.0f};
    return s;
}

// The narrow 12 degree cone and the high speeds make a tall column rather than a spray.
ParticleSettings HitSplash() {
    ParticleSettings s = Burst(26, {2.5f, 5.5f}, {0.08f, 0.2f}, {0.5f, 0.9f}, 12.0f, {0.93f, 0.98f, 1.0f, 0.95f}, 1.0f);
    s.sprite = ParticleSprite::Puff;
    s.sizeAtDeath = 1.6f;
    return s;
}

ParticleSettings HitBlood() {
    ParticleSettings s = Burst(18, {1.0f, 2.5f}, {0.07f, 0.16f}, {0.4f, 0.8f}, 50.0f, {0.75f, 0.06f, 0.05f, 0.95f}, 0.6f);
    s.sprite = ParticleSprite::Puff;
    s.sizeAtDeath = 1.8f;
    return s;
}

// Gravity of only 0.2 lets the dust hang where the chips would drop.
ParticleSettings HitDust() {
    ParticleSettings s = Burst(12, {0.6f, 1.6f}, {0.08f, 0.18f}, {0.5f, 0.9f}, 45.0f, {0.8f, 0.78f, 0.72f, 0.7f}, 0.2f);
    s.sprite = ParticleSprite::Puff;
    s.sizeAtDeath = 2.0f;
    return s;
}

// Doesn't go through Burst: whatever isn't set here, such as colour, lifetime and particle cap,
// follows Sparks(), so a change there shows here too.
ParticleSettings HitSparks() {
    ParticleSettings s = Sparks();
    s.bursts = {{0.0f, 14}};
    s.shape = ParticleShape::Cone;
    s.coneAngle = 45.0f;
    return s;
}

// Lives of at most 0.1 make it a blink. Gravity and the template's drag are both zeroed, so the
// puffs keep their launch speed.
ParticleSettings MuzzleFlash() {
    ParticleSettings s = Burst(10, {0.6f, 2.0f}, {0.06f, 0.14f}, {0.05f, 0.1f}, 14.0f, {1.0f, 0.85f, 0.45f, 1.0f}, 0.0f);
    s.blend = ParticleBlend::Additive;
    s.sprite = ParticleSprite::Puff;
    s.sizeAtDeath = 2.2f;
    s.drag = 0.0f;
    return s;
}

// Matches the exact, case-sensitive name and returns null when there is none. The result points to
// shared static storage that lasts for the rest of the program, so copy it before changing
// anything.
const ParticleSettings* Find(std::string_view name) {
    using Make = ParticleSettings (*)();
    // The size must match the number of rows: a spare slot would hold a null function pointer, and
    // the loop below would call it.
    static const std::array<std::pair<std::string_view, Make>, 12> kMakers{{{"bubbles", Bubbles},
                                                                            {"splash", Splash},
                                                                            {"sparks", Sparks},
                                                                            {"flames", Flames},
                                                                            {"smoke", Smoke},
                                                                            {"wood_chips", WoodChips},
                                                                            {"hit_chips", HitChips},
                                                                            {"hit_splash", HitSplash},
                                                                            {"hit_blood", HitBlood},
                                                                            {"hit_dust", HitDust},
                                                                            {"hit_sparks", HitSparks},
                                                                            {"muzzle_flash", MuzzleFlash}}};
    // Built once, in the same order as kMakers, so one index serves both arrays.
    static const std::array<ParticleSettings, kMakers.size()> kLooks = [] {
        std::array<ParticleSettings, kMakers.size()> looks;
        for (size_t i = 0; i < kMakers.size(); ++i) looks[i] = kMakers[i].second();
        return looks;
    }();
    for (size_t i = 0; i < kMakers.size(); ++i)
        if (kMakers[i].first == name) return &kLooks[i];
    return nullptr;
}

}  // namespace Tarnwick::ParticlePresets
