/*
 * Runs the parts of a held item that are not specific to guns: equipping, animator parameters,
 * unarmed and melee swings, throws and tool use. Init prepares the item, Equip arms it and Unequip
 * undoes the jump listeners and arm state. A swing passes through StartSwing, waits in DelayedCast
 * and lands in Strike; a throw reaches Strike from an animation event instead. Swings, hooks,
 * building and throws share m_NextTimeCanUse, so a cooldown set by one holds back the others.
 */
#include "game/equipment/weapon_item.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/equipment/camera_physics_handler.h"
#include "game/equipment/equipment_controller.h"
#include "game/framework/damage_target.h"
#include "game/framework/humanoid.h"

namespace Tarnwick {

using Vornholt::Equipment::DelayedSound;
using Vornholt::Equipment::MeleeWeaponInfo;
using Vornholt::Equipment::SurfaceEffects;
using Vornholt::Equipment::ThrowingWeaponInfo;
using Vornholt::Equipment::UnarmedInfo;
using SwingData = MeleeWeaponInfo::SwingData;

namespace {

// A missing animator or controller leaves the current clips in place.
void ApplyOverrides(eng::Animator* animator, const Vornholt::Equipment::AnimationOverrideClips& set) {
    if (!animator || !set.m_Controller) return;
    eng::AnimatorOverrideController overrides(*set.m_Controller);
    for (const auto& [original, replacement] : set.m_Clips) overrides.Add(original, replacement);
    animator->SetController(overrides);
}

// Lets Swings return a reference even when the item has no melee data.
const std::vector<SwingData> kNoSwings;

}  // namespace

// Null when equipmentInfo is null or of another kind, so callers check the result before using it.
// The other two casts behave the same way.
const MeleeWeaponInfo* WeaponItem::Melee() const {
    return dynamic_cast<const MeleeWeaponInfo*>(equipmentInfo);
}
const UnarmedInfo* WeaponItem::Unarmed() const {
    return dynamic_cast<const UnarmedInfo*>(equipmentInfo);
}
const ThrowingWeaponInfo* WeaponItem::Throwing() const {
    return dynamic_cast<const ThrowingWeaponInfo*>(equipmentInfo);
}

const std::vector<SwingData>& WeaponItem::Swings() const {
    const MeleeWeaponInfo* m = Melee();
    return m ? m->MeleeSettings.Swings : kNoSwings;
}

void WeaponItem::Init() {
    // The weapon's animator gets its clips once here, while the arms get theirs on each Equip.
    if (animationsInfo) ApplyOverrides(animatorWeapon.Get(), animationsInfo->m_EquipmentClips);
    // The throw strikes when the arms let go, however fast the clip plays.
    if (eng::Animator* arms = animatorArms.Get(); arms && wpnType == WeaponType::Throwable)
        arms->onEvent = [this](const eng::AnimationEvent& e) { OnArmsEvent(e); };
    if (IsRanged()) InitRanged();
}

// Parameters go to both the arms and the weapon so their clips stay in step; unarmed items drive
// the arms alone. The other setters follow the same rule.
void WeaponItem::SetTrigger(uint32_t hash) {
    if (eng::Animator* a = animatorArms.Get()) a->SetTrigger(hash);
    if (wpnType != WeaponType::Unarmed)
        if (eng::Animator* a = animatorWeapon.Get()) a->SetTrigger(hash);
}

void WeaponItem::SetBool(uint32_t hash, bool value) {
    if (eng::Animator* a = animatorArms.Get()) a->SetBool(hash, value);
    if (wpnType != WeaponType::Unarmed)
        if (eng::Animator* a = animatorWeapon.Get()) a->SetBool(hash, value);
}

void WeaponItem::SetInteger(uint32_t hash, int value) {
    if (eng::Animator* a = animatorArms.Get()) a->SetInteger(hash, value);
    if (wpnType != WeaponType::Unarmed)
        if (eng::Animator* a = animatorWeapon.Get()) a->SetInteger(hash, value);
}

void WeaponItem::SetFloat(uint32_t hash, float value) {
    if (eng::Animator* a = animatorArms.Get()) a->SetFloat(hash, value);
    if (wpnType != WeaponType::Unarmed)
        if (eng::Animator* a = animatorWeapon.Get()) a->SetFloat(hash, value);
}

// The flag and the animator parameter change together here. TryUseUnarmed and Update decide from
// the flag, so setting the parameter directly would put them out of step.
void WeaponItem::ChangeArmsVisibility(bool show) {
    m_ArmsAreVisible = show;
    SetBool(animHash_ArmsAreVisible, show);
}

void WeaponItem::EnableAnimators(bool enabled) {
    if (eng::Animator* a = animatorArms.Get()) a->SetEnabled(enabled);
    if (eng::Animator* a = animatorWeapon.Get()) a->SetEnabled(enabled);
}

void WeaponItem::EnableAnim() {
    EnableAnimators(true);
}

// Position and rotation draw their jitter separately, but both are spread over the same number of
// steps. Without a controller or camera handler there is no kick.
void WeaponItem::KickCamera(const Vornholt::RecoilForce& force) {
    Vornholt::CameraPhysicsHandler* cam = eController ? eController->camPhys : nullptr;
    if (!cam) return;
    cam->m_PositionSpring_Force->AddForce(force.PositionForce(), force.Distribution);
    cam->m_RotationSpring_Force->AddForce(force.RotationForce(), force.Distribution);
}

// The arms' clips are replaced before any trigger is set, so the equip animation comes from this
// item's set. Enabling the animators also undoes the stop that follows a hook use.
void WeaponItem::Equip() {
    if (animationsInfo) ApplyOverrides(animatorArms.Get(), animationsInfo->m_FPArmsClips);
    EnableAnimators(true);
    if (wpnType != WeaponType::Unarmed) SetTrigger(animHash_Equip);
    if (equipmentInfo) {
        SetFloat(animHash_UnequipSpeed, equipmentInfo->Unequipping.AnimationSpeed);
        SetFloat(animHash_EquipSpeed, equipmentInfo->Equipping.AnimationSpeed);
        if (eController) {
            if (eController->camPhys) {
                eController->camPhys->PlayDelayedCameraForces(equipmentInfo->Equipping.CameraForces);
                eController->camPhys->AimHeadbobMod = equipmentInfo->Aiming.AimCamHeadbobMod;
            }
            eController->PlayDelayedSounds(equipmentInfo->Equipping.Audio);
        }
    }
    if (IsRanged()) EquipRanged();
    if (wpnType == WeaponType::Throwable) {
        m_IsThrown = false;
        if (const ThrowingWeaponInfo* t = Throwing())
            SetFloat(animHash_LongThrowSpeed, t->Throwing.AnimThrowSpeed);
    }
    if (wpnType == WeaponType::Unarmed) {
        const UnarmedInfo* u = Unarmed();
        if (u && u->UnarmedSettings.AlwaysShowArms) ChangeArmsVisibility(true);
        // Fists cannot strike straight away: equipped at 10.0 with a first-swing cooldown of 0.8,
        // they are ready at 10.8.
        if (!Swings().empty()) m_NextTimeCanUse = eng::Time::Now() + Swings()[0].Cooldown;
        ListenToJumps(true);
        if (u) SetFloat(animHash_RunSpeed, u->UnarmedSettings.RunAnimSpeed);
    }
}

// Only the first unequip sound is played, without its delay, whereas Equip schedules its whole
// list.
void WeaponItem::Unequip() {
    if (equipmentInfo) {
        if (eController && !equipmentInfo->Unequipping.Audio.empty())
            eController->PlayPersistentAudio(equipmentInfo->Unequipping.Audio[0].Sound, 1.0f,
                                             Vornholt::ItemSelection::Method::RandomExcludeLast);
        if (eController && eController->camPhys)
            eController->camPhys->PlayDelayedCameraForces(equipmentInfo->Unequipping.CameraForces);
    }
    SetTrigger(animHash_Unequip);
    if (wpnType == WeaponType::Unarmed) {
        // The flag has to be read before ChangeArmsVisibility clears it below, or the hide
        // animation would never be triggered.
        if (m_ArmsAreVisible) SetTrigger(animHash_Hide);
        ListenToJumps(false);
        SetBool(animHash_Airborne, false);
        ChangeArmsVisibility(false);
    }
}

// Removal uses the player remembered in m_ListeningTo, not the controller's current one, so the
// listeners come off the same object they were added to. When nothing is remembered, removal does
// nothing, so Unequip and OnDisable may both call it.
void WeaponItem::ListenToJumps(bool listen) {
    if (listen) {
        // Once only: a second Equip without an Unequip must not double the listeners.
        Vornholt::Humanoid* player = eController ? eController->_player : nullptr;
        if (!player || m_ListeningTo.Get()) return;
        player->Jump.AddStartListener({this, &WeaponItem::OnStartJumping});
        player->IsGrounded.AddChangeListener({this, &WeaponItem::OnStartFalling});
        m_ListeningTo.Reset(player);
    } else if (Vornholt::Humanoid* player = m_ListeningTo.Get()) {
        player->Jump.RemoveStartListener({this, &WeaponItem::OnStartJumping});
        player->IsGrounded.RemoveChangeListener({this, &WeaponItem::OnStartFalling});
        m_ListeningTo.Reset();
    }
}

void WeaponItem::OnDisable() {
    // A hidden item hears nothing; Equip adds the listeners again.
    ListenToJumps(false);
}

void WeaponItem::OnStartJumping() {
    SetTrigger(animHash_Jumping);
}

// Called when the grounded state changes either way. The first change fires the trigger and starts
// a lock, and further changes within kFallLockSeconds fire nothing, which keeps uneven ground from
// restarting the animation.
void WeaponItem::OnStartFalling(bool isGrounded) {
    if (canFall) {
        SetTrigger(animHash_Jumping);
        canFall = false;
        timeBetweenFall = kFallLockSeconds;
    }
    // Landing restarts the first swing's cooldown, even if the previous one had already run out.
    if (isGrounded && !Swings().empty()) m_NextTimeCanUse = eng::Time::Now() + Swings()[0].Cooldown;
}

void WeaponItem::Update() {
    if (wpnType != WeaponType::Unarmed) return;
    const UnarmedInfo* u = Unarmed();
    // The deadline is pushed forward by each accepted press in TryUseUnarmed, so the hands drop
    // only after a pause in use. Items set to always show their arms skip this.
    if (u && !u->UnarmedSettings.AlwaysShowArms && m_NextTimeToHideArms < eng::Time::Now() &&
        m_ArmsAreVisible) {
        ChangeArmsVisibility(false);
        SetTrigger(animHash_Hide);
    }
    if (!canFall) {
        // Counts down the lock set in OnStartFalling; nothing else reopens it here.
        timeBetweenFall -= eng::Time::DeltaTime();
        if (timeBetweenFall < 0.0f) canFall = true;
    }
}

// Fists work on the ground or in water, not in mid-air. With no player known, the item counts as
// grounded.
bool WeaponItem::TryUseUnarmed(const std::vector<eng::Ray>& itemUseRays, int useType) {
    Vornholt::Humanoid* player = eController ? eController->_player : nullptr;
    const bool grounded = !player || player->IsGrounded.Get();
    if (!grounded && !(eController && eController->links.InWater())) return false;
    const UnarmedInfo* u = Unarmed();
    // Set before the cooldown check, so a press that is too early to strike still keeps the hands
    // up. Without unarmed data, a press at 10.0 keeps them up until 13.0.
    m_NextTimeToHideArms = eng::Time::Now() + (u ? u->UnarmedSettings.ArmsShowDuration : 3.0f);
    if (!m_ArmsAreVisible) {
        // The first press only raises the hands.
        if (u && eController) eController->PlayDelayedSound(u->UnarmedSettings.ShowArmsAudio);
        ChangeArmsVisibility(true);
        return false;
    }
    return TryUseOnceMelee(itemUseRays, useType);
}

// Returns true only when a swing has started; whether it hits is decided later in DelayedCast.
// Armed melee items always use the first swing, while unarmed ones choose among theirs.
bool WeaponItem::TryUseOnceMelee(const std::vector<eng::Ray>& /*itemUseRays*/, int /*useType*/) {
    const float now = eng::Time::Now();
    const MeleeWeaponInfo* m = Melee();
    if (now < m_NextTimeCanUse || !m || m->MeleeSettings.Swings.empty()) return false;
    const auto& settings = m->MeleeSettings;
    const SwingData* swing = &settings.Swings[0];
    // With resetting on, a swing at 5.0 sets the limit to 6.0: one at 5.8 goes through the
    // selection, one at 6.5 starts again with swing 0. With resetting off, the selection is always
    // used.
    if (wpnType == WeaponType::Unarmed &&
        !(now > m_NextResetSwingSelectionTime && settings.ResetSwingsIfNotUsed)) {
        // Selection reorders what it picks from, so it picks from this item's own order of the swings.
        if (m_SwingOrder.size() != settings.Swings.size()) {
            // Rebuilt as 0, 1, 2 and so on when the number of swings differs, as on first use. The
            // list is never empty here because an empty swing list has already returned.
            m_SwingOrder.resize(settings.Swings.size());
            for (size_t i = 0; i < m_SwingOrder.size(); ++i) m_SwingOrder[i] = static_cast<int>(i);
        }
        const int* pick =
            Vornholt::ItemSelection::Select(m_SwingOrder, m_LastFreeSwing, settings.SwingSelection);
        swing = &settings.Swings[static_cast<size_t>(*pick)];
    }
    if (settings.ResetSwingsIfNotUsed) m_NextResetSwingSelectionTime = now + 1.0f;
    StartSwing(*swing, true);
    // The routine keeps a pointer into the settings' swing list, so that list must stay unchanged
    // until the delay has passed.
    StartRoutine(DelayedCast(swing));
    return true;
}

// Starts the cooldown, animation, camera kick and sound, but no hit test; a caller that wants
// damage has to start the cast itself. Without setIndex the animator keeps its last swing index.
void WeaponItem::StartSwing(const SwingData& swing, bool setIndex) {
    m_UseThreshold = swing.Cooldown;
    m_NextTimeCanUse = eng::Time::Now() + m_UseThreshold;
    if (setIndex) SetFloat(animHash_SwingIndex, static_cast<float>(swing.AnimationIndex));
    SetTrigger(animHash_Swing);
    SetFloat(animHash_SwingSpeed, swing.AnimationSpeed);
    KickCamera(swing.SwingCamForces);
    if (eController) eController->PlayDelayedSound(swing.SwingAudio);
}

eng::Routine WeaponItem::DelayedCast(const SwingData* swing) {
    co_await eng::WaitSeconds{swing->CastDelay};
    // Checked after the wait, because the controller or its use transform may have changed since
    // the swing began.
    if (!eController || !eController->m_ItemUseTransform) co_return;
    // The ray is made now, not at the press, so the blow goes where the player is aiming when it
    // lands.
    const auto& rays = eController->GenerateItemUseRays(*eController->m_ItemUseTransform, 1, 1.0f);
    if (!rays.empty()) MeleeCast(rays[0], *swing);
}

// Sweeps a sphere along the ray first and accepts its hit. If that finds nothing, melee items also
// test a sphere filling the space in front, and take the nearest collider in it.
bool WeaponItem::FindMeleeHit(const eng::Ray& ray, eng::RaycastHit& hit) {
    if (eng::Physics::SphereCast(ray.origin, castRadius, ray.direction, hit, hitDistance, rayMask,
                                 eng::QueryTriggerInteraction::Ignore))
        return true;
    // A throw only hits what lies along its flight.
    if (wpnType == WeaponType::Throwable) return false;
    // A sweep misses what it starts inside: a shark pressed against the
    // swimmer is hit by the blade's whole reach, not only by its path.
    const glm::vec3 mid = ray.origin + ray.direction * (hitDistance * 0.5f);
    // A member buffer, emptied first so colliders from an earlier swing cannot be picked.
    m_Overlaps.clear();
    // Centred at half the reach with half the reach as radius: for a reach of 2, a sphere of
    // radius 1 placed 1 ahead, running from the ray's origin to its end.
    if (eng::Physics::OverlapSphere(mid, hitDistance * 0.5f, m_Overlaps, rayMask, eng::QueryTriggerInteraction::Ignore) == 0)
        return false;
    eng::Collider* nearest = m_Overlaps[0];
    // Nearness is measured to each collider's transform position, not its surface, so a large
    // object with a distant centre can lose to a small one.
    for (eng::Collider* c : m_Overlaps)
        if (glm::distance(c->GetTransform().Position(), ray.origin) <
            glm::distance(nearest->GetTransform().Position(), ray.origin))
            nearest = c;
    // An overlap reports no contact point, so one is made up: the sphere's centre, with the normal
    // facing back along the ray so the effect turns towards the striker.
    hit = {};
    hit.collider = nearest;
    hit.gameObject = &nearest->GetGameObject();
    hit.point = mid;
    hit.normal = -ray.direction;
    hit.distance = hitDistance * 0.5f;
    return true;
}

// The hit kick comes on top of the kick from StartSwing, and only if something was struck.
void WeaponItem::MeleeCast(const eng::Ray& ray, const SwingData& swing) {
    const MeleeWeaponInfo* m = Melee();
    if (Strike(ray, m ? m->MeleeSettings.ImpactEffect : SurfaceEffects::Hit, swing.HitAudio))
        KickCamera(swing.HitCamForces);
}

// Shared by swings and throws. True means something was struck, even if it takes no damage, so
// walls still give an effect, a sound and a hit kick.
bool WeaponItem::Strike(const eng::Ray& ray, SurfaceEffects effect, const DelayedSound& hitAudio) {
    eng::RaycastHit hit;
    if (!FindMeleeHit(ray, hit)) return false;
    ++m_MeleeHits;
    if (eController) {
        eController->links.SpawnEffect(effect, hit);
        eController->PlayDelayedSound(hitAudio);
    }
    if (!hit.gameObject) return true;
    DamageTarget* target = FindDamageTarget(*hit.gameObject);
    // Building pieces get a second effect, added to the one already spawned above.
    if (target && target->DamageKind() == DamageTarget::Kind::BuildingPiece && eController)
        eController->links.SpawnEffect(SurfaceEffects::BulletHit, hit);
    // Damage comes last, so the effects are placed before the target can react to it.
    if (target) target->TakeDamage(damageAmount);
    return true;
}

// Other animation events arrive here too, so anything but the release is ignored. The aim is taken
// at the moment of release, and the result of Strike is not used, so a throw gives no hit kick.
void WeaponItem::OnArmsEvent(const eng::AnimationEvent& event) {
    if (event.hash != kReleaseEvent || wpnType != WeaponType::Throwable) return;
    const ThrowingWeaponInfo* t = Throwing();
    if (!t || !eController || !eController->m_ItemUseTransform) return;
    const auto& rays = eController->GenerateItemUseRays(*eController->m_ItemUseTransform, 1, 1.0f);
    if (!rays.empty()) Strike(rays[0], t->Throwing.ImpactEffect, t->Throwing.HitAudio);
}

// Checks only the cooldown. TryUseHook also needs a swing, so it can still refuse after this
// returned true.
bool WeaponItem::CanUseHook() const {
    return eng::Time::Now() >= m_NextTimeCanUse;
}

// Borrows the first swing for cooldown, animation, sound and kick, but starts no cast, so it deals
// no damage here. The swing index is left alone.
bool WeaponItem::TryUseHook() {
    if (eng::Time::Now() < m_NextTimeCanUse || Swings().empty()) return false;
    StartSwing(Swings()[0], false);
    StartRoutine(StopAnimationsLater());
    return true;
}

// Freezes both animators once the delay has passed; EnableAnim or the next Equip starts them
// again.
eng::Routine WeaponItem::StopAnimationsLater() {
    co_await eng::WaitSeconds{kHookAnimStopSeconds};
    EnableAnimators(false);
}

// Like the hook, it plays the first swing without a cast, but it sets the swing index and leaves
// the animators running.
bool WeaponItem::TryUseHummerBuild() {
    if (eng::Time::Now() < m_NextTimeCanUse || Swings().empty()) return false;
    StartSwing(Swings()[0], true);
    return true;
}

// Only starts the throw; the strike follows when the arms animation reports its release to
// OnArmsEvent.
bool WeaponItem::TryUseThrow() {
    const float now = eng::Time::Now();
    if (m_IsThrown || now < m_NextTimeCanUse) return false;
    // Without throwing data no cooldown is set, though the animation is still triggered.
    if (const ThrowingWeaponInfo* t = Throwing()) m_NextTimeCanUse = now + t->Throwing.Cooldown;
    SetTrigger(animHash_LongThrow);
    if (const ThrowingWeaponInfo* t = Throwing(); t && eController)
        eController->PlayDelayedSounds(t->Throwing.ThrowAudio);
    return true;
}

}  // namespace Tarnwick
