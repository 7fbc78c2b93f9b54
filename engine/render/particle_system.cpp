/*
 * Emits, ages and moves particles on the CPU and turns them into quads. Update hands the frame
 * time to Simulate, which moves the living first and then emits bursts and the steady flow through
 * Emit and EmitOne. Emit stops at maxParticles, so the buffer stays within the room SetSettings
 * reserved. Playing and emitting are separate states: a one-shot system stops emitting when its
 * cycle ends, but still plays until its last particle is gone.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
constexpr size_t kVerticesPerParticle = 6;

// Each system gets its own stream without drawing from the gameplay source,
// so adding an effect never changes what the game's random rolls give.
uint64_t NextSeed() {
    static uint64_t counter = 0;
    // The counter rises before the multiply, so the first seed is the constant itself and not 0.
    return 0x9E3779B97F4A7C15ull * ++counter;
}
}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(ParticleSettings{}) {}

ParticleSystem::ParticleSystem(ParticleSettings settings) : m_Random(NextSeed()) {
    SetSettings(std::move(settings));
}

void ParticleSystem::SetSettings(ParticleSettings settings) {
    m_Settings = std::move(settings);
    m_Settings.maxParticles = std::max(m_Settings.maxParticles, 0);
    // A duration of 0 would make the steps in Simulate's emission loop 0 long, and a looping
    // system would never leave it.
    m_Settings.duration = std::max(m_Settings.duration, 1e-3f);
    size_t cap = static_cast<size_t>(m_Settings.maxParticles);
    if (m_Particles.size() > cap) m_Particles.resize(cap);
    m_Particles.reserve(cap);
}

void ParticleSystem::Play() {
    // A call in mid-cycle changes nothing. A one-shot that has finished emitting but still has
    // live particles does start a new cycle, and keeps those particles.
    if (m_Playing && m_Emitting) return;
    m_Playing = true;
    m_Emitting = true;
    m_Time = 0.0f;
    m_EmitCarry = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    m_Playing = false;
    m_Emitting = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    m_Particles.clear();
}

void ParticleSystem::Restart() {
    Stop(true);
    Play();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && m_Particles.size() < static_cast<size_t>(m_Settings.maxParticles); ++i)
        EmitOne();
}

float ParticleSystem::Pick(const FloatRange& r) {
    return m_Random.Range(r.min, r.max);
}

void ParticleSystem::EmitOne() {
    const ParticleSettings& s = m_Settings;
    glm::vec3 pos(0.0f), dir(0.0f, 1.0f, 0.0f);
    switch (s.shape) {
        case ParticleShape::Point:
            dir = m_Random.OnUnitSphere();
            break;
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            dir = m_Random.OnUnitSphere();
            if (s.shape == ParticleShape::Hemisphere) dir.y = std::fabs(dir.y);
            // The cube root spreads points evenly through the volume: the inner half of the radius
            // holds an eighth of it, and a roll of 0.125 lands exactly at half.
            pos = dir * (s.shapeRadius * std::cbrt(m_Random.Value()));
            break;
        }
        case ParticleShape::Cone: {
            glm::vec2 disc = m_Random.InsideUnitCircle() * s.shapeRadius;
            pos = {disc.x, 0.0f, disc.y};
            // Directions spread from the axis in proportion to how far out they start.
            float maxTilt = glm::radians(std::clamp(s.coneAngle, 0.0f, 89.0f));
            // With a cone angle of 25, a start on the rim tilts by 25 degrees and one halfway out
            // by about 13. A zero radius has no offset to go by, so a fresh disc point is rolled.
            glm::vec2 spread = s.shapeRadius > 0.0f ? disc / s.shapeRadius : m_Random.InsideUnitCircle();
            float t = std::tan(maxTilt);
            dir = glm::normalize(glm::vec3(spread.x * t, 1.0f, spread.y * t));
            break;
        }
        case ParticleShape::Box:
            pos = (glm::vec3(m_Random.Value(), m_Random.Value(), m_Random.Value()) - 0.5f) * s.boxSize;
            break;
    }
    Particle p{};
    float speed = Pick(s.startSpeed);
    // World particles take the transform once, at birth, so they stay behind when the object
    // moves. Local ones are stored untransformed and follow it through AppendBillboards.
    if (s.space == SimulationSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(pos);
        p.velocity = t.TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    // The floor keeps the age / lifetime division in AppendBillboards finite.
    p.lifetime = std::max(Pick(s.startLifetime), 1e-3f);
    p.size = std::max(Pick(s.startSize), 0.0f);
    p.rotation = Pick(s.startRotation);
    p.angularVelocity = Pick(s.angularVelocity);
    p.phase = m_Random.Value();
    m_Particles.push_back(p);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : m_Settings.bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0.0f)) return;
    const ParticleSettings& s = m_Settings;

    // Age and move what is alive first, so newborns start at age 0.
    float g = -kGravity * s.gravityModifier * dt;
    // Without the floor, strong drag would reverse the motion: drag 20 over 0.1 s gives -1.
    float keep = std::max(0.0f, 1.0f - s.drag * dt);
    for (size_t i = 0; i < m_Particles.size();) {
        Particle& p = m_Particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal is cheap but order is not kept. The
            // index stays put because the particle moved in has not been aged yet.
            p = m_Particles.back();
            m_Particles.pop_back();
            continue;
        }
        p.velocity.y += g;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        if (s.wobble != 0.0f) {
            float w = p.age * 4.0f + p.phase * 6.2831853f;
            p.position += glm::vec3(std::sin(w), 0.0f, std::cos(w * 0.8f)) * (s.wobble * dt);
        }
        p.rotation += p.angularVelocity * dt;
        ++i;
    }

    if (m_Emitting) {
        // For long steps only whole cycles are dropped, so the place in the cycle stays right:
        // with a duration of 5, a step of 23 becomes 3 + 5 = 8.
        float remaining = dt;
        // Cycles beyond the last two would only re-emit into a full buffer.
        if (s.looping && remaining > 2.0f * s.duration)
            remaining = std::fmod(remaining, s.duration) + s.duration;
        float emitting = 0.0f;
        float t = m_Time;
        while (remaining > 0.0f) {
            // Steps are cut at the cycle's end, so no burst window reaches across the wrap back to
            // 0.
            float step = std::min(remaining, s.duration - t);
            EmitBursts(t, t + step);
            emitting += step;
            t += step;
            remaining -= step;
            if (t >= s.duration) {
                if (!s.looping) {
                    m_Emitting = false;
                    break;
                }
                t = 0.0f;
            }
        }
        m_Time = std::min(t, s.duration);
        // The carry saves fractions between frames: 10 per second at 0.016 s adds 0.16 a frame, so
        // the seventh frame emits one and keeps 0.12. Whole particles that Emit has no room for
        // are lost, not queued.
        m_EmitCarry += s.rateOverTime * emitting;
        int n = static_cast<int>(m_EmitCarry);
        m_EmitCarry -= static_cast<float>(n);
        Emit(n);
    }
    if (m_Playing && !m_Emitting && m_Particles.empty()) m_Playing = false;
}

size_t ParticleSystem::AppendBillboards(const glm::vec3& cameraPosition, const glm::vec3& cameraRight,
                                        const glm::vec3& cameraUp, std::vector<DynamicVertex>& out) const {
    const ParticleSettings& s = m_Settings;
    const bool local = s.space == SimulationSpace::Local;
    const glm::mat4* m = local ? &GetTransform().LocalToWorldMatrix() : nullptr;
    const glm::vec2 cell = s.sprite == ParticleSprite::SoftDot  ? glm::vec2(0.0f, 0.0f)
                           : s.sprite == ParticleSprite::Bubble ? glm::vec2(0.5f, 0.0f)
                           : s.sprite == ParticleSprite::Spark  ? glm::vec2(0.0f, 0.5f)
                                                                : glm::vec2(0.5f, 0.5f);
    for (const Particle& p : m_Particles) {
        float life = p.age / p.lifetime;
        float size = p.size * (s.sizeAtBirth + (s.sizeAtDeath - s.sizeAtBirth) * life);
        glm::vec4 color = s.startColor * s.colorOverLifetime.Evaluate(life);
        glm::vec3 c = local ? glm::vec3(*m * glm::vec4(p.position, 1.0f)) : p.position;
        glm::vec3 axisA, axisB;
        // The w of 0 leaves out the translation, so the velocity is turned and scaled but not
        // shifted.
        glm::vec3 vel = local ? glm::vec3(*m * glm::vec4(p.velocity, 0.0f)) : p.velocity;
        float speed = glm::length(vel);
        if (s.stretch > 0.0f && speed > 1e-4f) {
            glm::vec3 along = vel / speed;
            glm::vec3 side = glm::cross(along, cameraPosition - c);
            float sl = glm::length(side);
            // A streak pointing straight at the camera has no sideways direction of its own, so
            // the camera's right stands in.
            side = sl > 1e-6f ? side / sl : cameraRight;
            // The quad grows by the distance covered in `stretch` seconds: size 0.1 at speed 10
            // with stretch 0.05 is 0.6 long.
            axisA = along * (0.5f * (size + speed * s.stretch));
            axisB = side * (0.5f * size);
        } else {
            float r = glm::radians(p.rotation);
            float cs = std::cos(r), sn = std::sin(r);
            axisA = (cameraRight * cs + cameraUp * sn) * (0.5f * size);
            axisB = (cameraUp * cs - cameraRight * sn) * (0.5f * size);
        }
        const DynamicVertex v0{c - axisA - axisB, color, cell + glm::vec2(0.0f, 0.0f)};
        const DynamicVertex v1{c + axisA - axisB, color, cell + glm::vec2(0.5f, 0.0f)};
        const DynamicVertex v2{c + axisA + axisB, color, cell + glm::vec2(0.5f, 0.5f)};
        const DynamicVertex v3{c - axisA + axisB, color, cell + glm::vec2(0.0f, 0.5f)};
        out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
    }
    // Counts the vertices added by this call, not what `out` already held.
    return m_Particles.size() * kVerticesPerParticle;
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Register(this);
    if (m_Settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Unregister(this);
    // Clearing here means a system enabled again starts empty, and playOnAwake then plays it from
    // the start of a cycle.
    Stop(true);
}

}  // namespace eng
