/*
 * Carries an arrow from its pool through flight to rest and back. Launch starts the flight, each
 * physics step either moves the arrow or hands the hit to the landing code, and the frame update
 * releases it once its deadline has passed. That one deadline is shared by all phases: launch sets
 * it, and falling into the sea or sticking replaces it. Taking an arrow from the pool and
 * releasing it both clear the flags and the ignored collider, so no state leaks into the next
 * shot.
 */
#include "game/equipment/shafted_projectile.h"

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/equipment/object_pool.h"
#include "game/equipment/sea_ray.h"
#include "game/equipment/surface_manager.h"
#include "game/inventory/item_pickup.h"

namespace Vornholt {

void ShaftedProjectile::Awake() {
    m_Poolable = GetGameObject().GetComponent<Pooling::PoolableObject>();
    if (!m_Poolable) m_Poolable = GetGameObject().AddComponent<Pooling::PoolableObject>();
    m_Poolable->OnUseEvent.Add({this, &ShaftedProjectile::OnUse});
    m_Poolable->OnReleasedEvent.Add({this, &ShaftedProjectile::OnReleased});
    // A new arrow starts in the released state: not launched, with its collider and pickup off.
    OnReleased();
}

void ShaftedProjectile::ForgetStuckCollider() {
    // A pooled arrow sticks into many pieces over a game: each rule left
    // behind would stay in the physics world for good.
    eng::Collider* stuck = m_StuckCollider.Get();
    if (m_Collider && stuck) eng::Physics::IgnoreCollision(*m_Collider, *stuck, false);
    m_StuckCollider.Reset();
}

void ShaftedProjectile::OnUse() {
    m_Done = m_Launched = m_Stuck = false;
    m_StuckIn.Reset();
    ForgetStuckCollider();
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_Pickup) {
        m_Pickup->isTake = false;
        m_Pickup->SetEnabled(false);
    }
}

void ShaftedProjectile::OnReleased() {
    m_Done = m_Launched = m_Stuck = false;
    m_StuckIn.Reset();
    ForgetStuckCollider();
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_Pickup) m_Pickup->SetEnabled(false);
}

void ShaftedProjectile::Launch(const glm::vec3& velocity) {
    m_Launched = true;
    m_Done = false;
    m_Velocity = velocity;
    if (m_Collider) m_Collider->SetEnabled(false);
    m_ReleaseTime = eng::Time::Now() + kFlightSeconds;
    if (glm::dot(velocity, velocity) > 1e-8f) GetTransform().SetRotation(eng::LookRotation(velocity));
}

void ShaftedProjectile::Release() {
    // Only an arrow that is in use goes back through the pool; one without a pool is just switched
    // off.
    if (m_Pooling && m_Poolable && m_Poolable->InUse())
        m_Pooling->ReleaseObject(m_Poolable);
    else
        GetGameObject().SetActive(false);
}

void ShaftedProjectile::Update() {
    if (m_Launched && eng::Time::Now() > m_ReleaseTime) Release();
}

void ShaftedProjectile::FixedUpdate() {
    if (!m_Launched || m_Done) return;
    const float dt = eng::Time::FixedDeltaTime();
    const glm::vec3 g = eng::Physics::Gravity();
    eng::Transform& t = GetTransform();
    const glm::vec3 from = t.Position();
    const glm::vec3 forward = glm::length(m_Velocity) > 1e-6f ? glm::normalize(m_Velocity) : t.Forward();
    // Look ahead along the flight, never less than this step's travel.
    const glm::vec3 step = m_Velocity * dt + 0.5f * g * dt * dt;
    // With a step of 0.02 s, an arrow at 50 travels about 1, so the default look-ahead of 2
    // applies; at 150 it travels about 3 and the step itself sets the reach, so nothing is
    // skipped.
    const float reach = glm::max(m_MaxDistance, glm::length(step));
    eng::RaycastHit hit;
    bool sea = false;
    if (CastWithSea({from, forward}, reach, m_Mask, m_Sea, hit, sea)) {
        OnHit(hit, forward, sea);
        return;
    }
    // Constant acceleration: this step is exact, so the path is the closed form.
    t.SetPosition(from + step);
    // The velocity changes after the move because the step above uses the velocity at its start.
    // From rest with g = -10 and dt = 0.1 the steps are -0.05 and -0.15, together -0.2, which is
    // what half g t squared gives at 0.2 s.
    m_Velocity += g * dt;
    if (glm::dot(m_Velocity, m_Velocity) > 1e-8f) t.SetRotation(eng::LookRotation(m_Velocity));
}

void ShaftedProjectile::OnHit(const eng::RaycastHit& hit, const glm::vec3& forward, bool sea) {
    if (hit.rigidbody && !hit.rigidbody->IsKinematic())
        hit.rigidbody->AddForceAtPosition(forward * m_ImpactForce, hit.point, eng::ForceMode::Impulse);
    if (m_Surfaces) m_Surfaces->SpawnEffect(hit, Equipment::SurfaceEffects::BulletHit, 1.0f);
    eng::Transform& t = GetTransform();
    // Done stops the flight, while the launched flag stays set so that the frame update still
    // watches the deadline.
    m_Done = true;
    m_Velocity = glm::vec3(0.0f);
    if (sea) {
        // It floats a moment where it fell, then is gone.
        t.SetPosition(hit.point);
        m_ReleaseTime = eng::Time::Now() + kSeaSeconds;
        return;
    }
    t.SetPosition(hit.point + forward * m_PenetrationOffset);
    if (m_Collider) m_Collider->SetEnabled(true);
    // An arrow that does not stick keeps the deadline from its launch.
    if (!m_AllowSticking || !hit.gameObject) return;
    // As a child of what it hit, the arrow moves along with it.
    t.SetParent(&hit.gameObject->GetTransform(), true);
    m_Stuck = true;
    m_StuckIn.Reset(hit.gameObject);
    m_ReleaseTime = eng::Time::Now() + kStuckSeconds;
    m_TwangSettings.Audio.Play(ItemSelection::Method::RandomExcludeLast, m_AudioSource, 1.0f);
    if (m_Collider && hit.collider) {
        // Only one ignored collider is remembered, so the old rule is lifted before a new one
        // takes its place. The new rule is needed because the arrow's tip now lies inside the
        // collider it hit.
        ForgetStuckCollider();
        eng::Physics::IgnoreCollision(*m_Collider, *hit.collider);
        m_StuckCollider.Reset(hit.collider);
    }
    if (m_Pickup) {
        m_Pickup->isTake = false;
        m_Pickup->SetEnabled(true);
    }
}

}  // namespace Vornholt
