#pragma once
// The surface registry: which surface kind (wood, water, metal, flesh, ...)
// a hit object is, from its tag, and the effect of a hit kind on it, a sound
// and particles from a pool of three per surface and kind, at the hit point.
//
// Contract:
// - An object with no tag, a blank tag, or a tag no surface lists is the
//   default surface; without a default surface nothing shows.
// - Only SoftFootstep and BulletHit have effects; other kinds show nothing.
// - Each surface's pools hold three objects, each back in its pool five
//   seconds after it was handed out; a fourth hit within that time moves the
//   oldest to the new point and plays it again. Nothing allocates per hit.
#include <array>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/particle_settings.h"
#include "game/equipment/equipment_item_info.h"
#include "game/equipment/sound_player.h"

namespace eng {
class AudioSource;
class ParticleSystem;
}  // namespace eng

namespace Tarnwick {
struct SurfacesConfig;
}

namespace Vornholt::Pooling {
class ObjectPool;
class PoolingManager;
}  // namespace Vornholt::Pooling

namespace Vornholt::Surfaces {

struct SurfaceInfo {
    struct EffectPair {
        SoundPlayer AudioEffect;
        const eng::ParticleSettings* VisualEffect = nullptr;  // may be empty
    };
    std::string Name;
    std::vector<std::string> RegisteredTags;
    EffectPair SoftFootstepEffect;
    EffectPair FallImpactEffect;  // carried; no pool is made for it
    EffectPair BulletHitEffect;

    void CacheTextures() { m_CachedTextures = {RegisteredTags.begin(), RegisteredTags.end()}; }
    bool HasTexture(const std::string& tag) const { return m_CachedTextures.contains(tag); }

    std::set<std::string, std::less<>> m_CachedTextures;
    // The pools of SoftFootstep and BulletHit, made at start.
    Pooling::ObjectPool* m_FootstepPool = nullptr;
    Pooling::ObjectPool* m_BulletHitPool = nullptr;
    int m_Spawned = 0;  // effects shown, for the state dump
};

// On each pooled effect object.
class SurfaceEffect : public eng::Component {
public:
    void Init(const SoundPlayer& audioEffect, const eng::ParticleSettings* visualEffect);
    void Play(float audioVolume);
    const std::vector<eng::ParticleSystem*>& Particles() const { return m_Particles; }
    int Plays() const { return m_Plays; }

private:
    const SoundPlayer* m_Audio = nullptr;  // the surface's, which outlives the pools
    std::vector<eng::ParticleSystem*> m_Particles;
    eng::AudioSource* m_AudioSource = nullptr;
    bool m_Initialized = false;
    int m_Plays = 0;
};

class SurfaceManager : public eng::Component {
public:
    static constexpr int kPoolSize = 3;
    static constexpr float kReleaseSeconds = 5.0f;

    // Makes the surfaces and their pools; call once, before any effect.
    void Init(const Tarnwick::SurfacesConfig& config, Pooling::PoolingManager& pooling);

    // At a hit, facing along its normal.
    void SpawnEffect(const eng::RaycastHit& hitInfo, Equipment::SurfaceEffects effectType, float audioVolume);
    void SpawnEffect(const eng::RaycastHit& hitInfo, Equipment::SurfaceEffects effectType, float audioVolume,
                     const glm::vec3& position, const glm::quat& rotation);
    void SpawnEffect(int surfaceId, Equipment::SurfaceEffects effectType, float audioVolume,
                     const glm::vec3& position, const glm::quat& rotation);

    // A hit's effect at full volume: what the hands' links call.
    void SpawnHitEffect(Equipment::SurfaceEffects effectType, const eng::RaycastHit& hitInfo) {
        SpawnEffect(hitInfo, effectType, 1.0f);
    }

    const SurfaceInfo* GetSurfaceInfo(const eng::RaycastHit& hitInfo) const;
    const SurfaceInfo* GetSurfaceByTag(const std::string& tag) const;
    const SurfaceInfo* GetSurfaceWithId(int surfaceId) const;
    const SurfaceInfo* DefaultSurface() const { return GetSurfaceWithId(m_DefaultSurface); }
    const std::vector<SurfaceInfo>& Surfaces() const { return m_Surfaces; }

private:
    void Spawn(SurfaceInfo& surface, Equipment::SurfaceEffects effectType, float audioVolume,
               const glm::vec3& position, const glm::quat& rotation);

    std::vector<SurfaceInfo> m_Surfaces;
    int m_DefaultSurface = -1;
    Pooling::PoolingManager* m_Pooling = nullptr;
};

}  // namespace Vornholt::Surfaces
