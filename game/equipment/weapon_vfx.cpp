/*
 * Shows a shot with pooled objects: a tracer towards each impact, a muzzle flash and an ejected
 * casing, with a light beside them, and a dropped magazine when an empty weapon starts to reload.
 * Init comes first, as it keeps the item and makes the pools. OnSelected then finds the player
 * through the item's controller and listens for reload starts until OnDisable. SpawnEffects
 * handles the shot itself, while casing and magazine follow in routines after their delays.
 */
#include "game/equipment/weapon_vfx.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigidbody.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/light_effect.h"
#include "game/equipment/object_pool.h"
#include "game/equipment/weapon_item.h"
#include "game/framework/humanoid.h"

namespace Vornholt::Equipment {

void ProjectileWeaponVFX::Init(Tarnwick::WeaponItem& item) {
    wpnItem = &item;
    if (!m_VFXInfo || !m_Pooling) return;
    // Each pool is registered under its template's name, the same key that GetObject is given
    // later. An empty or unregistered name gets no pool.
    const auto pool = [this](const std::string& name, PoolShape shape) {
        if (name.empty()) return;
        if (const eng::TemplateBuilder* make = eng::TemplateRegistry::Find(name))
            m_Pooling->CreatePool(*make, shape.min, shape.max, true, name, shape.release);
    };
    pool(m_VFXInfo->ParticleEffects.MuzzleFlashTemplate, kMuzzleFlashPool);
    pool(m_VFXInfo->ParticleEffects.TracerTemplate, kTracerPool);
    pool(m_VFXInfo->MagazineEjection.MagazineTemplate, kMagazinePool);
    pool(m_VFXInfo->CasingEjection.CasingTemplate, kCasingPool);
}

void ProjectileWeaponVFX::OnSelected() {
    Humanoid* player = wpnItem && wpnItem->eController ? wpnItem->eController->_player : nullptr;
    // The test of m_ListeningTo keeps a second equip without a disable in between from adding the
    // listener twice, which would drop two magazines. Aiming reads the same pointer and gives
    // false until it is set.
    if (!player || m_ListeningTo) return;
    player->Reload.AddStartListener({this, &ProjectileWeaponVFX::SpawnMagazine});
    m_ListeningTo = player;
}

void ProjectileWeaponVFX::OnDisable() {
    if (m_ListeningTo) m_ListeningTo->Reload.RemoveStartListener({this, &ProjectileWeaponVFX::SpawnMagazine});
    m_ListeningTo = nullptr;
}

bool ProjectileWeaponVFX::Aiming() const {
    return m_ListeningTo && m_ListeningTo->Aim.Active();
}

void TracerFlight::Fly(float distance) {
    m_Remaining = glm::max(distance, 0.0f);
    if (m_Remaining <= 0.0f) GetGameObject().SetActive(false);
}

void TracerFlight::Update() {
    if (m_Remaining <= 0.0f) return;
    // The step is capped by what is left, so the tracer can't overshoot: with 3 to go and a full
    // step of 5 it moves 3 and switches itself off.
    const float step = glm::min(m_Remaining, kSpeed * eng::Time::DeltaTime());
    GetTransform().SetPosition(GetTransform().Position() + GetTransform().Forward() * step);
    m_Remaining -= step;
    if (m_Remaining <= 0.0f) GetGameObject().SetActive(false);
}

void ProjectileWeaponVFX::SpawnEffects(std::span<const glm::vec3> impactPoints) {
    if (!GetGameObject().ActiveInHierarchy() || !m_VFXInfo || !m_Pooling) return;
    const auto& fx = m_VFXInfo->ParticleEffects;
    if (m_Muzzle) {
        if (!fx.TracerTemplate.empty()) {
            const glm::vec3 from = m_CameraAnchor ? m_CameraAnchor->Position() : m_Muzzle->Position();
            for (const glm::vec3& impact : impactPoints) {
                const glm::vec3 start =
                    m_Muzzle->Position() + m_Muzzle->TransformDirection(Aiming() ? glm::vec3(0.0f) : fx.TracerOffset);
                // The tracer starts at the muzzle but is turned along the line from the camera
                // anchor to the impact. An impact almost on the anchor gives no usable direction,
                // so the muzzle's forward replaces it.
                const glm::vec3 dir = impact - from;
                if (Pooling::PoolableObject* tracer = m_Pooling->GetObject(
                        fx.TracerTemplate, start, eng::LookRotation(glm::length(dir) > 1e-4f ? dir : m_Muzzle->Forward())))
                    if (auto* flight = tracer->GetComponent<TracerFlight>())
                        flight->Fly(glm::length(impact - start) - TracerFlight::kLength);
            }
        }
        if (!fx.MuzzleFlashTemplate.empty())
            if (Pooling::PoolableObject* flash =
                    m_Pooling->GetObject(fx.MuzzleFlashTemplate, m_Muzzle->Position(), m_Muzzle->Rotation(), m_Muzzle)) {
                // The flash is parented to the muzzle, so its place is set again in local terms.
                // Offset, rotation and scale are all written each time because a pooled object can
                // still carry those of its last use.
                eng::Transform& t = flash->GetTransform();
                t.SetLocalPosition(fx.MuzzleFlashOffset);
                const glm::vec3 r = fx.MuzzleFlashRandomRot;
                t.SetLocalRotation(eng::EulerToQuat({eng::Random::Range(-r.x, r.x), eng::Random::Range(-r.y, r.y),
                                                     eng::Random::Range(-r.z, r.z)}));
                t.SetLocalScale(glm::vec3(
                    eng::Random::Range(fx.MuzzleFlashRandomScale.x, fx.MuzzleFlashRandomScale.y)));
            }
    }
    if (m_LightEffect && !m_LightEffect->IsPlaying()) m_LightEffect->Play(false);
    if (!m_VFXInfo->CasingEjection.CasingTemplate.empty() && m_CasingEjectionPoint) StartRoutine(CasingRoutine());
}

// SpawnEffects has checked the data and the pool before it starts this. The ejection point and the
// aim are read after the delay, so the casing appears where the weapon is then, not where it was
// at the shot.
eng::Routine ProjectileWeaponVFX::CasingRoutine() {
    const auto& c = m_VFXInfo->CasingEjection;
    co_await eng::WaitSeconds{c.SpawnDelay};
    if (!m_CasingEjectionPoint) co_return;
    const glm::vec3 euler(static_cast<float>(eng::Random::Range(-30, 30)), static_cast<float>(eng::Random::Range(-30, 30)),
                          static_cast<float>(eng::Random::Range(-30, 30)));
    const glm::vec3 at = m_CasingEjectionPoint->Position() +
                         m_CasingEjectionPoint->TransformDirection(Aiming() ? c.AimSpawnOffset : c.SpawnOffset);
    Pooling::PoolableObject* casing = m_Pooling->GetObject(c.CasingTemplate, at, eng::EulerToQuat(euler));
    if (!casing) co_return;
    casing->GetTransform().SetLocalScale(glm::vec3(c.CasingScale));
    if (auto* body = casing->GetComponent<eng::Rigidbody>()) {
        const glm::vec3 v = c.SpawnVelocity;
        const glm::vec3 local(v.x * eng::Random::Range(0.75f, 1.15f), v.y * eng::Random::Range(0.9f, 1.1f),
                              v.z * eng::Random::Range(0.85f, 1.15f));
        const glm::vec3 playerVelocity = m_ListeningTo ? m_ListeningTo->Velocity.Get() : glm::vec3(0.0f);
        body->SetPosition(at);
        // The limit is raised before the spin is set, so that a large Spin is not cut down to the
        // body's usual maximum.
        body->SetMaxAngularVelocity(10000.0f);
        body->SetVelocity(GetTransform().TransformDirection(local) + playerVelocity);
        body->SetAngularVelocity({eng::Random::Range(-c.Spin, c.Spin), eng::Random::Range(-c.Spin, c.Spin),
                                  eng::Random::Range(-c.Spin, c.Spin)});
    }
}

// Runs at the start of a reload, when ammo still holds the old count, since the new rounds go in
// only at the end.
void ProjectileWeaponVFX::SpawnMagazine() {
    // Only an empty magazine is dropped.
    if (!wpnItem || wpnItem->ammo > 0 || !m_VFXInfo || !m_Pooling) return;
    if (m_VFXInfo->MagazineEjection.MagazineTemplate.empty() || !m_MagazineEjectionPoint) return;
    StartRoutine(MagazineRoutine());
}

eng::Routine ProjectileWeaponVFX::MagazineRoutine() {
    const auto& m = m_VFXInfo->MagazineEjection;
    co_await eng::WaitSeconds{m.SpawnDelay};
    if (!m_MagazineEjectionPoint) co_return;
    const glm::vec3 at = m_MagazineEjectionPoint->Position();
    Pooling::PoolableObject* mag = m_Pooling->GetObject(m.MagazineTemplate, at, glm::quat(1, 0, 0, 0));
    if (!mag) co_return;
    if (auto* body = mag->GetComponent<eng::Rigidbody>()) {
        body->SetPosition(at);
        // The push below adds to the velocity the body has, so what a reused magazine kept from
        // its last fall is cleared first.
        body->SetVelocity(glm::vec3(0.0f));
        body->AddRelativeForce(m.MagazineVelocity, eng::ForceMode::VelocityChange);
        body->AddRelativeTorque(m.MagazineAngularVelocity, eng::ForceMode::VelocityChange);
    }
}

}  // namespace Vornholt::Equipment
