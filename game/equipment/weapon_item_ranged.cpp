// The ranged uses of a hand-held item: the hitscan gun and the bow.
#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/equipment/camera_physics_handler.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/object_pool.h"
#include "game/equipment/sea_ray.h"
#include "game/equipment/shafted_projectile.h"
#include "game/equipment/surface_manager.h"
#include "game/equipment/weapon_corrector.h"
#include "game/equipment/weapon_item.h"
#include "game/equipment/weapon_recoil.h"
#include "game/equipment/weapon_vfx.h"
#include "game/framework/damage_target.h"
#include "game/framework/humanoid.h"

namespace Vornholt::Equipment::GunSettings {
// The keys are pairs of position and value: full strength at 0, half at 0.8 and nothing at 1, so
// the last fifth of the range loses as much as the first four.
eng::AnimationCurve HitscanImpact::DefaultCurve() {
    return eng::AnimationCurve{{0.0f, 1.0f}, {0.8f, 0.5f}, {1.0f, 0.0f}};
}
}  // namespace Vornholt::Equipment::GunSettings

namespace Tarnwick {

using Vornholt::Equipment::GunInfo;
using Vornholt::Equipment::LauncherInfo;
using Vornholt::Equipment::ProjectileWeaponInfo;
using Vornholt::ItemSelection::Method;

namespace {
// Fire Index values the controllers test.
constexpr int kFireHip = 0, kFireAim = 1, kDryFire = 4;
}  // namespace

const ProjectileWeaponInfo* WeaponItem::Ranged() const {
    return dynamic_cast<const ProjectileWeaponInfo*>(equipmentInfo);
}

const LauncherInfo* WeaponItem::Launcher() const {
    return dynamic_cast<const LauncherInfo*>(equipmentInfo);
}

int WeaponItem::MagazineSize() const {
    const ProjectileWeaponInfo* pw = Ranged();
    return pw ? pw->Shooting.MagazineSize : 0;
}

int WeaponItem::ReserveAmmo() const {
    const ProjectileWeaponInfo* pw = Ranged();
    if (!pw || !eController) return 0;
    return pw->AmmoItem.empty() ? EquipmentLinks::kUnlimitedAmmo : eController->links.CountAmmo(pw->AmmoItem);
}

// eController must be set before this runs, because the recoil component copies that pointer in
// its Init and does not look it up again. A ranged item starts with a full magazine, and its
// FireDuration becomes the base interval that TryUseOnce scales. Only a gun's data replaces m_P;
// other items keep the values they had.
void WeaponItem::InitRanged() {
    if (const auto* gun = dynamic_cast<const GunInfo*>(equipmentInfo)) m_P = gun->Projectile;
    if (const ProjectileWeaponInfo* pw = Ranged()) {
        ammo = pw->Shooting.MagazineSize;
        m_UseThreshold = pw->Shooting.FireDuration;
    }
    if (weaponRecoil) weaponRecoil->Init(*this);
    if (weaponVFX) weaponVFX->Init(*this);
    if (weaponCorrector) weaponCorrector->Initialize(*this);
}

void WeaponItem::EquipRanged() {
    if (weaponRecoil) weaponRecoil->OnSelected();
    if (weaponVFX) weaponVFX->OnSelected();
    // A bow taken out with an arrow in the magazine shows it on the string.
    if (wpnType == WeaponType::Bow && FPProjectile) FPProjectile->SetActive(ammo > 0);
    SetInteger(animHash_IdleIndex, 1);
}

bool WeaponItem::CanBeUsed() const {
    return !IsRanged() || ammo > 0;
}

float WeaponItem::GetUseRaySpreadMod() const {
    if (wpnType != WeaponType::Projectile) return 1.0f;
    const int size = MagazineSize();
    return m_P.RaySpread * m_P.SpreadOverTime.Evaluate(size > 0 ? 1.0f / static_cast<float>(size) : 1.0f);
}

// Ranged items also wait out the AimThreshold that OnAimStart counts from the start of the last
// aim, so quick toggling can't restart the aim and its sound.
bool WeaponItem::CanAim() const {
    if (!equipmentInfo || !equipmentInfo->Aiming.Enabled) return false;
    return !IsRanged() || m_NextTimeCanAim < eng::Time::Now();
}

void WeaponItem::OnAimStart() {
    if (!IsRanged()) return;
    SetInteger(animHash_IdleIndex, 0);
    if (equipmentInfo) {
        m_NextTimeCanAim = eng::Time::Now() + equipmentInfo->Aiming.AimThreshold;
        if (eController) eController->PlaySound(equipmentInfo->Aiming.AimSounds, 1.0f, Method::RandomExcludeLast);
    }
}

void WeaponItem::OnAimStop() {
    if (IsRanged()) SetInteger(animHash_IdleIndex, 1);
}

void WeaponItem::OnUseEnd() {
    const ProjectileWeaponInfo* pw = Ranged();
    if (!IsRanged() || !pw || !eController || pw->Shooting.ShootTailAudio.Empty()) return;
    eController->PlayPersistentAudio(pw->Shooting.ShootTailAudio, 1.0f, Method::RandomExcludeLast);
}

// A use that comes too early, has no ray or lacks ranged data does nothing. An empty magazine
// gives the dry-fire sound, kick and short lock but still returns false, so true means that a
// round was spent.
bool WeaponItem::TryUseOnce(const std::vector<eng::Ray>& itemUseRays, int /*useType*/) {
    const ProjectileWeaponInfo* pw = Ranged();
    const float now = eng::Time::Now();
    if (!pw || itemUseRays.empty() || !(now > m_NextTimeCanUse)) return false;
    Vornholt::Humanoid* player = eController ? eController->_player : nullptr;
    if (ammo < 1) {
        // While a reload runs the trigger stays silent, and no dry-fire lock is set that could
        // delay the next shot.
        if (player && player->Reload.Active()) return false;
        ++m_DryFires;
        if (eController) eController->PlaySound(pw->Shooting.DryShootAudio, 1.0f, Method::RandomExcludeLast);
        if (pw->Shooting.HasDryFireAnim) {
            SetInteger(animHash_FireIndex, kDryFire);
            SetTrigger(animHash_Fire);
        }
        if (weaponRecoil) weaponRecoil->AddDryFireForce();
        m_NextTimeCanUse = now + kDryFireLockSeconds;
        return false;
    }
    Shoot(itemUseRays);
    const int size = std::max(1, pw->Shooting.MagazineSize);
    // The curve value acts as a rate, so its inverse stretches the interval: 0.5 gives a factor of
    // 2, and a FireDuration of 0.1 s becomes 0.2 s. A value of 0 can't be inverted and takes the
    // slowest factor, 10; the clamp holds the others between 0.1 and 10.
    const float f = pw->Shooting.FireRateOverTime.Evaluate(1.0f / static_cast<float>(size));
    const float factor = std::clamp(f != 0.0f ? 1.0f / f : 10.0f, 0.1f, 10.0f);
    m_NextTimeCanUse = now + m_UseThreshold * factor;
    return true;
}

// The caller must have made sure of ranged data, at least one ray and a round in the magazine, as
// TryUseOnce does; none of this is tested here. Only the first ray is cast, so a shot has one
// impact, which recoil and effects share.
void WeaponItem::Shoot(const std::vector<eng::Ray>& itemUseRays) {
    const ProjectileWeaponInfo* pw = Ranged();
    Vornholt::Humanoid* player = eController ? eController->_player : nullptr;
    if (eController) {
        eController->PlaySound(pw->Shooting.ShootAudio, 1.0f, Method::RandomExcludeLast);
        eController->PlayDelayedSounds(pw->Shooting.HandlingAudio);
        if ((!player || player->IsGrounded.Get()) && !pw->Shooting.CasingDropAudio.empty())
            eController->PlayDelayedSounds(pw->Shooting.CasingDropAudio);
        if (eController->camPhys) eController->camPhys->PlayDelayedCameraForces(pw->Shooting.HandlingCamForces);
    }
    const bool aiming = player && player->Aim.Active();
    SetFloat(animHash_FireSpeed, pw->Shooting.FireAnimationSpeed);
    // A non-zero m_CurrentFireAnimIndex picks the pair 2 and 3 over 0 and 1, and aiming takes the
    // second of the pair, so both together give 3. The index is set before the trigger so that the
    // Fire transition already finds it.
    SetInteger(animHash_FireIndex, (m_CurrentFireAnimIndex != 0 ? 2 : 0) + (aiming ? kFireAim : kFireHip));
    SetTrigger(animHash_Fire);
    --ammo;
    ++m_ShotsFired;
    const glm::vec3 impact = DoHitscan(itemUseRays[0]);
    const std::array<glm::vec3, 1> impacts{impact};
    if (weaponRecoil) weaponRecoil->AddImpulseRecoil(impacts);
    if (weaponCorrector) weaponCorrector->ShowRounds(ammo);
    // A bow sends out a visible arrow instead of muzzle effects. DoHitscan has already dealt the
    // shot's impulse and damage by now, before the arrow leaves the string.
    if (wpnType == WeaponType::Bow)
        StartRoutine(LaunchArrow(itemUseRays[0]));
    else if (weaponVFX)
        weaponVFX->SpawnEffects(impacts);
}

// Resolves the shot at once and returns the point that the effects aim at. A miss returns a point
// 10 units along the ray and leaves the recorded surface empty, which tells it apart from a hit on
// an object without a tag.
glm::vec3 WeaponItem::DoHitscan(const eng::Ray& ray) {
    const float reach = m_P.RayImpact.MaxDistance();
    eng::RaycastHit hit;
    bool sea = false;
    m_LastHit = {};
    m_LastHit.any = true;
    if (!Vornholt::CastWithSea(ray, reach, rayMask, seaSurface, hit, sea)) return ray.GetPoint(kMissImpactDistance);
    // A bow's arrow shows its own hit when it gets there.
    const bool showHits = eController && wpnType != WeaponType::Bow;
    if (sea) {
        // A round goes on a little under the surface: a shark near it is still hit.
        eng::RaycastHit below;
        // The stretch under water can't take the round past its total reach: with a reach of 30
        // and the surface met at 29, only 1 is left instead of 1.5.
        const float left = std::min(kUnderwaterReach, reach - hit.distance);
        if (left > 0.0f && eng::Physics::Raycast(hit.point, ray.direction, below, left, rayMask,
                                                 eng::QueryTriggerInteraction::Collide)) {
            if (showHits) eController->links.SpawnEffect(Vornholt::Equipment::SurfaceEffects::BulletHit, hit);
            // The second cast measured from the surface, so the first leg is added: 20 to the
            // water and 1 below make 21, the distance at which the impulse is read. The surface
            // effect comes before hit is overwritten because it needs the point on the water.
            below.distance += hit.distance;
            hit = below;
            sea = false;
        }
    }
    const float impulse = m_P.RayImpact.GetImpulseAtDistance(hit.distance);
    if (hit.rigidbody && !hit.rigidbody->IsKinematic())
        hit.rigidbody->AddForceAtPosition(ray.direction * impulse, hit.point, eng::ForceMode::Impulse);
    if (showHits) eController->links.SpawnEffect(Vornholt::Equipment::SurfaceEffects::BulletHit, hit);
    m_LastHit.point = hit.point;
    m_LastHit.distance = hit.distance;
    m_LastHit.impulse = impulse;
    m_LastHit.surface = sea ? "sea" : hit.gameObject ? hit.gameObject->Tag() : "";
    if (m_LastHit.surface.empty()) m_LastHit.surface = "untagged";
    if (!hit.gameObject) return hit.point;
    DamageTarget* target = FindDamageTarget(*hit.gameObject);
    if (target) m_LastHit.target = target->DamageKind() == DamageTarget::Kind::BuildingPiece ? "piece" : "shark";
    if (target) {
        // Damage is the full damageAmount at every distance within reach; only the impulse depends
        // on the distance.
        target->TakeDamage(damageAmount);
        m_LastHit.damage = damageAmount;
    }
    return hit.point;
}

// The ray is taken by value because the routine goes on after Shoot has returned, when the
// caller's vector may be gone. After the delay the arrow on the string is hidden even if no pool
// can supply a flying one.
eng::Routine WeaponItem::LaunchArrow(eng::Ray ray) {
    const LauncherInfo* l = Launcher();
    if (!l) co_return;
    co_await eng::WaitSeconds{l->Launching.LaunchDelay};
    if (FPProjectile) FPProjectile->SetActive(false);  // the arrow leaves the bow
    auto* pooling = eController ? eController->pooling : nullptr;
    if (!pooling) co_return;
    const glm::vec3 at = ray.origin + GetTransform().TransformDirection(l->Launching.SpawnOffset);
    const glm::quat rot = eng::LookRotation(ray.direction, GetTransform().Up());
    Vornholt::Pooling::PoolableObject* obj = pooling->GetObjectFromTemplate(l->Launching.Projectile, at, rot);
    auto* arrow = obj ? obj->GetComponent<Vornholt::ShaftedProjectile>() : nullptr;
    if (!arrow) co_return;
    arrow->m_Pooling = pooling;
    arrow->m_Surfaces = eController->surfaces;
    arrow->m_Sea = seaSurface;
    arrow->Launch(arrow->GetTransform().Forward() * l->Launching.LaunchSpeed);
}

// Starts the reload but moves no rounds yet; m_AmmoToAdd books them until IsDoneReloading. With a
// magazine of 6, 2 rounds left and 3 in reserve, min(4, 3) books 3 and the magazine ends at 5. A
// full magazine or a reload still running refuses.
bool WeaponItem::TryStartReload() {
    const ProjectileWeaponInfo* pw = Ranged();
    const float now = eng::Time::Now();
    if (!pw || now <= m_ReloadLoopEndTime || ammo >= pw->Shooting.MagazineSize) return false;
    // Only what the backpack holds goes in: an empty reserve refuses the reload.
    m_AmmoToAdd = std::min(pw->Shooting.MagazineSize - ammo, ReserveAmmo());
    if (m_AmmoToAdd <= 0) {
        m_AmmoToAdd = 0;
        return false;
    }
    if (weaponCorrector) weaponCorrector->OnReload(ammo, pw->Shooting.MagazineSize);
    // Sounds still waiting are dropped before the reload queues its own; in the other order the
    // reload would clear its own sounds.
    if (eController) eController->ClearDelayedSounds();
    Vornholt::CameraPhysicsHandler* cam = eController ? eController->camPhys : nullptr;
    const auto& r = pw->Reloading;
    if (wpnType == WeaponType::Bow) {
        m_ReloadLoopEndTime = now + r.ReloadDuration;
        SetFloat(animHash_ReloadSpeed, r.ReloadAnimationSpeed);
        SetTrigger(animHash_Reload);
        if (cam) cam->PlayDelayedCameraForces(r.ReloadLoopCamForces);
        if (eController) eController->PlayDelayedSounds(r.ReloadSounds);
        // isStartCross is true while ShowArrowModel waits, so a reload begun in that time does not
        // start a second routine for the same arrow.
        if (!isStartCross) {
            const LauncherInfo* l = Launcher();
            StartRoutine(ShowArrowModel(l ? l->Launching.EnableFPProjectileReloadDelay : 0.0f));
        }
    } else {
        // A gun always plays the empty-magazine reload.
        m_ReloadLoopEndTime = now + r.EmptyReloadDuration;
        SetFloat(animHash_ReloadSpeed, r.EmptyReloadAnimationSpeed);
        SetTrigger(animHash_EmptyReload);
        if (cam) cam->PlayDelayedCameraForces(r.EmptyReloadLoopCamForces);
        if (eController) eController->PlayDelayedSounds(r.EmptyReloadSounds);
    }
    return true;
}

eng::Routine WeaponItem::ShowArrowModel(float delay) {
    isStartCross = true;
    co_await eng::WaitSeconds{delay};
    if (FPProjectile) FPProjectile->SetActive(true);
    isStartCross = false;
}

// The first call at or after the end time takes the booked rounds from the backpack and puts them
// in the magazine. It then zeroes m_AmmoToAdd, so a further call returns true without adding them
// again.
bool WeaponItem::IsDoneReloading() {
    if (eng::Time::Now() < m_ReloadLoopEndTime) return false;
    const ProjectileWeaponInfo* pw = Ranged();
    if (m_AmmoToAdd > 0 && pw && eController) eController->links.TakeAmmo(pw->AmmoItem, m_AmmoToAdd);
    ammo += m_AmmoToAdd;
    if (m_AmmoToAdd > 0) ++m_ReloadsDone;
    m_AmmoToAdd = 0;
    if (weaponCorrector) weaponCorrector->ShowRounds(ammo);
    return true;
}

// After a finished reload this takes nothing back, because IsDoneReloading has already moved the
// rounds and cleared the booking.
void WeaponItem::OnReloadStop() {
    if (!IsRanged()) return;
    // Rounds go in only when a reload runs to its end; a new one may start at once.
    m_ReloadLoopEndTime = 0.0f;
    m_AmmoToAdd = 0;
    if (eController) eController->ClearDelayedSounds();
    if (weaponCorrector) weaponCorrector->ShowRounds(ammo);
}

}  // namespace Tarnwick
