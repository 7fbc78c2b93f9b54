#pragma once
// A particle emitter simulated on the CPU. Particles live in a buffer sized
// once to `maxParticles`, so emitting and dying allocate nothing. The
// renderer draws them as camera-facing quads.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/math/random_generator.h"
#include "engine/render/dynamic_vertex.h"
#include "engine/render/particle_settings.h"

namespace eng {

struct Particle {
    glm::vec3 position;  // world or local, as the settings say
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;  // degrees
    float angularVelocity;
    float phase;  // per-particle random in [0, 1] for sway
};

class ParticleSystem : public Component {
public:
    ParticleSystem();
    explicit ParticleSystem(ParticleSettings settings);

    const ParticleSettings& Settings() const { return m_Settings; }
    // Replaces the settings; live particles past the new capacity are dropped.
    void SetSettings(ParticleSettings settings);

    // Starts emitting (from the start of a cycle unless already playing).
    void Play();
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear();
    // Clears and plays from the start.
    void Restart();
    // Emits now, whether playing or not, as far as capacity allows.
    void Emit(int count);

    // From Play until Stop, or until a non-looping cycle has ended and its
    // last particle has died.
    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    std::span<const Particle> Particles() const { return m_Particles; }
    float PlaybackTime() const { return m_Time; }

    void SetSeed(uint64_t seed) { m_Random.Seed(seed); }

    // Advances the system by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

    // Appends six vertices (two triangles) per particle facing the camera.
    size_t AppendBillboards(const glm::vec3& cameraPosition, const glm::vec3& cameraRight,
                            const glm::vec3& cameraUp, std::vector<DynamicVertex>& out) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend class RegisteredList;

    void EmitOne();
    void EmitBursts(float from, float to);
    float Pick(const FloatRange& r);

    ParticleSettings m_Settings;
    std::vector<Particle> m_Particles;
    RandomGenerator m_Random;
    float m_Time = 0.0f;
    float m_EmitCarry = 0.0f;
    bool m_Playing = false;
    bool m_Emitting = false;
    int m_RegistryIndex = -1;
};

}  // namespace eng
