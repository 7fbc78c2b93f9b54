/*
 * Turns configured surfaces into sounds, particle settings and object pools, then answers a hit by
 * placing one pooled effect. A SpawnEffect call finds the surface by tag or index; Spawn picks the
 * pool for the effect kind, takes an object, moves it and calls Play on its SurfaceEffect. Init
 * has to run first and fixes the surface list: pooled effects keep addresses inside m_Surfaces, so
 * growing that vector later would leave them dangling. Tag lookups fall back to the default
 * surface and give null when there is none.
 */
#include "game/equipment/surface_manager.h"

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/particle_system.h"
#include "game/content/particle_presets.h"
#include "game/content/sound_synth.h"
#include "game/core/config/surfaces_config.h"
#include "game/equipment/object_pool.h"

namespace Vornholt::Surfaces {

namespace {

// Each configured name is compared with the name of every synthesized sound. A name that matches
// none adds no clip and raises no error, so a misspelt entry shows up only as a missing sound.
SoundPlayer MakeSound(const Tarnwick::SurfaceEffectDef& def) {
    std::vector<eng::AudioClipPtr> clips;
    for (const std::string& name : def.sounds)
        for (int i = 0; i < static_cast<int>(Tarnwick::SynthSound::Count); ++i)
            if (name == Tarnwick::SoundSynth::Name(static_cast<Tarnwick::SynthSound>(i)))
                clips.push_back(Tarnwick::SoundSynth::Make(static_cast<Tarnwick::SynthSound>(i)));
    return SoundPlayer(std::move(clips), def.volume, def.pitch);
}

// An empty particle name gives a null visual, which SurfaceEffect::Init takes as sound only.
SurfaceInfo::EffectPair MakePair(const Tarnwick::SurfaceEffectDef& def) {
    return {MakeSound(def), def.particles.empty() ? nullptr : Tarnwick::ParticlePresets::Find(def.particles)};
}

}  // namespace

// Keeps the address of the sound player, not a copy, so the caller's object must outlive this
// component. A repeated call returns early, which prevents a second audio source and particle
// child.
void SurfaceEffect::Init(const SoundPlayer& audioEffect, const eng::ParticleSettings* visualEffect) {
    if (m_Initialized) return;
    m_Audio = &audioEffect;
    m_AudioSource = GetGameObject().AddComponent<eng::AudioSource>();
    m_AudioSource->SetSpatialBlend(1.0f);
    if (visualEffect) {
        eng::World& world = GetWorld();
        eng::GameObject* look = world.CreateObject("Particles", &GetTransform());
        look->SetLayer(GetGameObject().Layer());
        // The looks throw along +Y; the effect faces along the hit normal (+Z).
        look->GetTransform().SetLocalRotation(eng::EulerToQuat({90.0f, 0.0f, 0.0f}));
        // A copy, so the shared preset keeps its own flags. Playing on awake is turned off because
        // the object is built before any hit; Play starts the particles instead.
        eng::ParticleSettings settings = *visualEffect;
        settings.playOnAwake = false;
        settings.looping = false;
        m_Particles.push_back(look->AddComponent<eng::ParticleSystem>(settings));
    }
    m_Initialized = true;
}

void SurfaceEffect::Play(float audioVolume) {
    if (!m_Initialized) return;
    ++m_Plays;
    if (m_Audio) m_Audio->Play(ItemSelection::Method::RandomExcludeLast, m_AudioSource, audioVolume);
    // Restart rather than a plain start, since a reused object may still be running its previous
    // burst.
    for (eng::ParticleSystem* p : m_Particles) p->Restart();
}

// Works in two passes: first the complete surface list, then the pools whose builders refer into
// it.
void SurfaceManager::Init(const Tarnwick::SurfacesConfig& config, Pooling::PoolingManager& pooling) {
    m_Pooling = &pooling;
    m_Surfaces.clear();
    m_Surfaces.reserve(config.surfaces.size());
    for (const Tarnwick::SurfaceDef& def : config.surfaces) {
        SurfaceInfo& s = m_Surfaces.emplace_back();
        s.Name = def.name;
        s.RegisteredTags = def.registeredTags;
        s.SoftFootstepEffect = MakePair(def.softFootstep);
        s.FallImpactEffect = MakePair(def.fallImpact);
        s.BulletHitEffect = MakePair(def.bulletHit);
        s.CacheTextures();
        // Kept as an index. If no surface has the default name it stays -1, which GetSurfaceWithId
        // turns into null; if several share the name, the last one wins.
        if (def.name == config.defaultSurface) m_DefaultSurface = static_cast<int>(m_Surfaces.size()) - 1;
    }
    // Pools after the vector is complete: the effects point at their surface's sounds.
    const int layer = GetGameObject().Layer();
    for (size_t i = 0; i < m_Surfaces.size(); ++i) {
        SurfaceInfo& s = m_Surfaces[i];
        const auto pool = [&](const SurfaceInfo::EffectPair& pair, const char* kind) {
            const std::string objectName = s.Name + "_" + kind;
            // The name and layer are captured by value because they are locals of this setup. The
            // pair is a reference to the surface's own member, so it stays valid as long as
            // m_Surfaces is not reallocated.
            eng::TemplateBuilder make = [objectName, &pair, layer](eng::World& world, eng::Transform* parent) {
                eng::GameObject* go = world.CreateObject(objectName, parent);
                go->SetLayer(layer);
                go->AddComponent<SurfaceEffect>()->Init(pair.AudioEffect, pair.VisualEffect);
                return go;
            };
            // The key starts with the surface's index, as in "0BulletHit", so two surfaces with
            // the same name still get separate pools.
            return &pooling.CreatePool(std::move(make), kPoolSize, kPoolSize, true, std::to_string(i) + kind,
                                       kReleaseSeconds);
        };
        s.m_FootstepPool = pool(s.SoftFootstepEffect, "SoftFootstep");
        s.m_BulletHitPool = pool(s.BulletHitEffect, "BulletHit");
    }
}

const SurfaceInfo* SurfaceManager::GetSurfaceWithId(int surfaceId) const {
    if (surfaceId < 0 || surfaceId >= static_cast<int>(m_Surfaces.size())) return nullptr;
    return &m_Surfaces[static_cast<size_t>(surfaceId)];
}

// Tags match exactly, including case. When several surfaces list the same tag, the first in
// configuration order is returned.
const SurfaceInfo* SurfaceManager::GetSurfaceByTag(const std::string& tag) const {
    if (tag.find_first_not_of(" \t") == std::string::npos) return DefaultSurface();
    for (const SurfaceInfo& s : m_Surfaces)
        if (s.HasTexture(tag)) return &s;
    return DefaultSurface();
}

const SurfaceInfo* SurfaceManager::GetSurfaceInfo(const eng::RaycastHit& hitInfo) const {
    static const std::string kNoTag;
    return GetSurfaceByTag(hitInfo.gameObject ? hitInfo.gameObject->Tag() : kNoTag);
}

void SurfaceManager::SpawnEffect(const eng::RaycastHit& hitInfo, Equipment::SurfaceEffects effectType,
                                 float audioVolume) {
    // A zero normal gives no direction to face, so the effect faces straight up instead. The test
    // uses the squared length, so 1e-8 means a length of 0.0001.
    const glm::vec3 n = glm::dot(hitInfo.normal, hitInfo.normal) > 1e-8f ? hitInfo.normal : glm::vec3(0, 1, 0);
    SpawnEffect(hitInfo, effectType, audioVolume, hitInfo.point, eng::LookRotation(n));
}

void SurfaceManager::SpawnEffect(const eng::RaycastHit& hitInfo, Equipment::SurfaceEffects effectType,
                                 float audioVolume, const glm::vec3& position, const glm::quat& rotation) {
    // The lookup returns a const pointer, but Spawn needs to change the surface. Subtracting the
    // start of the vector gives its index, which works because a non-null result points into
    // m_Surfaces.
    if (const SurfaceInfo* s = GetSurfaceInfo(hitInfo))
        Spawn(m_Surfaces[static_cast<size_t>(s - m_Surfaces.data())], effectType, audioVolume, position, rotation);
}

void SurfaceManager::SpawnEffect(int surfaceId, Equipment::SurfaceEffects effectType, float audioVolume,
                                 const glm::vec3& position, const glm::quat& rotation) {
    // A bad index shows nothing; unlike a hit with an unknown tag, it does not fall back to the
    // default surface.
    if (!GetSurfaceWithId(surfaceId)) return;
    Spawn(m_Surfaces[static_cast<size_t>(surfaceId)], effectType, audioVolume, position, rotation);
}

void SurfaceManager::Spawn(SurfaceInfo& surface, Equipment::SurfaceEffects effectType, float audioVolume,
                           const glm::vec3& position, const glm::quat& rotation) {
    // Any other kind, including a fall impact, selects no pool and ends quietly below.
    Pooling::ObjectPool* pool = effectType == Equipment::SurfaceEffects::BulletHit      ? surface.m_BulletHitPool
                                : effectType == Equipment::SurfaceEffects::SoftFootstep ? surface.m_FootstepPool
                                                                                        : nullptr;
    Pooling::PoolableObject* obj = pool ? pool->GetObject() : nullptr;
    if (!obj) return;
    // Moved before playing, so the sound and the new burst start at the hit and not where the
    // object was last used.
    obj->GetTransform().SetPositionAndRotation(position, rotation);
    if (auto* effect = obj->GetComponent<SurfaceEffect>()) effect->Play(audioVolume);
    ++surface.m_Spawned;
}

}  // namespace Vornholt::Surfaces
