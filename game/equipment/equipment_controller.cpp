#include "game/equipment/equipment_controller.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "game/equipment/camera_physics_handler.h"
#include "game/equipment/equipment_physics_handler.h"
#include "game/equipment/weapon_item.h"
#include "game/framework/humanoid.h"

namespace Tarnwick {

using Vornholt::ItemSelection::Method;

namespace {
bool IsTool(const WeaponItem* w) {
    return w && (w->wpnType == WeaponType::Hook || w->wpnType == WeaponType::Hammer);
}
}  // namespace

void EquipmentController::Awake() {
    m_QueuedSounds.reserve(kMaxQueuedSounds);
    m_Rays.reserve(8);
    Wire(true);
}

void EquipmentController::OnDestroy() {
    Wire(false);
}

void EquipmentController::Wire(bool on) {
    Vornholt::Humanoid* entity = on ? _player : m_WiredTo.Get();
    if (!entity || (m_WiredTo.Get() != nullptr) == on) return;
    m_WiredTo.Reset(on ? entity : nullptr);
    Vornholt::Humanoid& p = *entity;
    if (on) {
        p.UseItem.SetTryer({this, &EquipmentController::TryUse});
        p.Aim.SetStartTryer({this, &EquipmentController::TryStartAim});
        p.Aim.AddStopListener({this, &EquipmentController::OnAimStop});
        p.Reload.SetStartTryer({this, &EquipmentController::OnReloadStart});
        p.Reload.AddStopListener({this, &EquipmentController::OnReloadStop});
        p.IsGrounded.AddChangeListener({this, &EquipmentController::OnGroundedChange});
    } else {
        p.UseItem.SetTryer({});
        p.Aim.SetStartTryer({});
        p.Aim.RemoveStopListener({this, &EquipmentController::OnAimStop});
        p.Reload.SetStartTryer({});
        p.Reload.RemoveStopListener({this, &EquipmentController::OnReloadStop});
        p.IsGrounded.RemoveChangeListener({this, &EquipmentController::OnGroundedChange});
    }
}

void EquipmentController::InitStart() {
    isBlockSelect = false;
    for (WeaponItem* w : weapons)
        if (w) w->Init();
    SelectWpnMethod("Unarmed");
}

WeaponItem* EquipmentController::GetWeaponByName(const std::string& _name) const {
    for (WeaponItem* w : weapons)
        if (w && w->weaponName == _name) return w;
    return weapons.empty() ? nullptr : weapons[0];
}

bool EquipmentController::CheckSameWpn(const std::string& _nameWeapon) const {
    return weaponItm && weaponItm->weaponName == _nameWeapon;
}

WeaponType EquipmentController::GetWeaponType() const {
    return weaponItm ? weaponItm->wpnType : WeaponType::Unarmed;
}

void EquipmentController::SelectWeapon(const std::string& _nameWeapon, bool isStart, bool isInstantly) {
    if (isBlockSelect && !isInstantly) return;
    if (!weaponItm || isStart)
        SelectWpnMethod(_nameWeapon);
    else
        DeselectWeapon(_nameWeapon);
}

void EquipmentController::SelectOldWeapon() {
    if (isBlockSelect) {
        // Leaving build mode or putting the hook back while the hands are
        // still changing: go back once the hand-over is done.
        m_ReturnAfterHandOver = true;
        return;
    }
    if (weaponItm)
        DeselectWeapon(oldWpn);
    else
        SelectWpnMethod(oldWpn);
}

void EquipmentController::DeselectWeapon(const std::string& _name) {
    if (!weaponItm) {
        SelectWpnMethod(_name);
        return;
    }
    if (UsingItem.Active()) {
        UsingItem.ForceStop();
        weaponItm->OnUseEnd();
    }
    if (_player) {
        if (_player->Aim.Active()) _player->Aim.ForceStop();
        if (_player->Reload.Active()) _player->Reload.ForceStop();
    }
    const float unequip = weaponItm->equipmentInfo ? weaponItm->equipmentInfo->Unequipping.Duration : 0.0f;
    m_NextTimeCanUseItem = eng::Time::Now() + unequip;
    weaponItm->Unequip();
    StartRoutine(HandOver(_name));
}

eng::Routine EquipmentController::HandOver(std::string name) {
    isBlockSelect = true;
    m_ReturnAfterHandOver = false;
    const float d = weaponItm ? weaponItm->delayEquip : 0.0f;
    co_await eng::WaitSeconds{d};
    // A return asked for during the first half takes the way back at once,
    // so a quick cancel never leaves the tool in the hands.
    if (m_ReturnAfterHandOver && IsTool(GetWeaponByName(name))) {
        name = oldWpn;
        m_ReturnAfterHandOver = false;
    }
    if (weaponItm) weaponItm->GetGameObject().SetActive(false);
    TakeOut(GetWeaponByName(name), true);
    co_await eng::WaitSeconds{d};
    isBlockSelect = false;
    if (m_ReturnAfterHandOver) {
        m_ReturnAfterHandOver = false;
        if (IsTool(weaponItm)) SelectOldWeapon();
    }
}

void EquipmentController::SelectWpnMethod(const std::string& _name) {
    TakeOut(GetWeaponByName(_name), false);
}

void EquipmentController::TakeOut(WeaponItem* weapon, bool heldIsPutAway) {
    if (!weapon) return;
    // Remember what to go back to, but never a tool: after the hook and then
    // the hammer the hands still return to the weapon held before both.
    if (IsTool(weapon) && weaponItm && !IsTool(weaponItm)) oldWpn = weaponItm->weaponName;
    if (IsTool(weapon) && oldWpn.empty()) oldWpn = "Unarmed";
    // The select button toggles the hook: it shows the hook, and while the
    // hook is held the item it goes back to.
    const WeaponItem* back = GetWeaponByName(oldWpn);
    links.SetIcons(weapon->iconWpn, weapon->wpnType == WeaponType::Hook && back ? back->iconWpn : hookSprite);
    links.ShowRangedButtons(weapon->IsRanged());
    // Only one item is ever active: a direct selection puts the held one away first.
    if (weaponItm && weaponItm != weapon && !heldIsPutAway) {
        weaponItm->Unequip();
        weaponItm->GetGameObject().SetActive(false);
    }
    weaponItm = weapon;
    weapon->GetGameObject().SetActive(true);
    if (physController) physController->OnChangeItem(weapon->physInfo, weapon->pivotPhys);
    const float equip = weapon->equipmentInfo ? weapon->equipmentInfo->Equipping.Duration : 0.0f;
    m_NextTimeCanUseItem = eng::Time::Now() + equip;
    const float aimMod = weapon->equipmentInfo ? weapon->equipmentInfo->Aiming.AimMovementSpeedMod : 1.0f;
    SetCharacterMovementSpeed(_player && _player->Aim.Active() ? aimMod : 1.0f);
    weapon->Equip();
    if (m_FPCamera) m_FPCamera->SetFieldOfView(weapon->targetFOV);
}

void EquipmentController::SetCharacterMovementSpeed(float multiplier) {
    if (!_player) return;
    const float mod =
        weaponItm && weaponItm->equipmentInfo ? weaponItm->equipmentInfo->General.MovementSpeedMod : 1.0f;
    _player->MovementSpeedFactor.Set(mod * multiplier);
}

bool EquipmentController::TryUse(bool /*cont*/, int useType) {
    if (!weaponItm) return false;
    const WeaponType type = weaponItm->wpnType;
    if (links.HookBusy()) return false;
    if (links.InWater() && type != WeaponType::Unarmed && type != WeaponType::Melee) return false;
    const bool usable = weaponItm->CanBeUsed();
    if (_player && _player->Reload.Active()) {
        if (usable && weaponItm->equipmentInfo && weaponItm->equipmentInfo->General.CanStopReloading)
            _player->Reload.ForceStop();
        if (_player->Reload.Active()) return false;
    }
    const float now = eng::Time::Now();
    bool used = false;
    if (now > m_NextTimeCanUseItem && m_ItemUseTransform) {
        const auto& rays = GenerateItemUseRays(*m_ItemUseTransform, weaponItm->GetUseRaysAmount(),
                                               weaponItm->GetUseRaySpreadMod());
        switch (type) {
            case WeaponType::Unarmed:
                used = weaponItm->TryUseUnarmed(rays, useType);
                break;
            case WeaponType::Melee:
                used = weaponItm->TryUseOnceMelee(rays, useType);
                break;
            case WeaponType::Throwable:
                used = weaponItm->TryUseThrow();
                break;
            case WeaponType::Hook:
                if (weaponItm->CanUseHook() && links.StartHookThrow()) {
                    weaponItm->TryUseHook();
                    used = true;
                }
                break;
            case WeaponType::Projectile:
            case WeaponType::Bow:
                used = weaponItm->TryUseOnce(rays, useType);
                break;
            case WeaponType::Hammer:  // the builder swings it when a piece is placed
                break;
        }
    }
    if (used) {
        if (!UsingItem.Active()) UsingItem.ForceStart();
        m_NextTimeCanAutoReload = now + kAutoReloadDelay;
    }
    if (!usable && now > m_NextTimeCanAutoReload && _player) _player->Reload.TryStart();
    return used;
}

void EquipmentController::TryUseHummer() {
    if (weaponItm) weaponItm->TryUseHummerBuild();
}

float EquipmentController::SpreadFactor() const {
    float s = 1.0f;
    if (!_player) return s;
    if (_player->Jump.Active())
        s = m_UseRaySpread.JumpSpreadMod;
    else if (_player->Walk.Active())
        s = m_UseRaySpread.WalkSpreadMod;
    if (_player->Aim.Active()) s *= m_UseRaySpread.AimSpreadMod;
    return s;
}

const std::vector<eng::Ray>& EquipmentController::GenerateItemUseRays(const eng::Transform& anchor,
                                                                      int raysAmount,
                                                                      float equipmentSpreadMod) {
    m_Rays.clear();
    const float spread = SpreadFactor() * equipmentSpreadMod;
    const glm::vec3 forward = anchor.Rotation() * eng::kForward;
    for (int i = 0; i < raysAmount; ++i) {
        const float x = eng::Random::Range(-spread, spread);
        const float y = eng::Random::Range(-spread, spread);
        // The spread, in degrees about the anchor's own axes.
        const glm::vec3 euler = anchor.TransformDirection({x, y, 0.0f});
        const glm::vec3 dir = eng::EulerToQuat(euler) * forward;
        m_Rays.emplace_back(anchor.Position(), dir);
    }
    return m_Rays;
}

bool EquipmentController::TryStartAim() {
    if (!_player || !weaponItm || !weaponItm->equipmentInfo) return false;
    const auto& aiming = weaponItm->equipmentInfo->Aiming;
    if (_player->Reload.Active() || (!m_AimWhileReloading && _player->Aim.Active()) ||
        m_NextTimeCanUseItem > eng::Time::Now() || (!aiming.AimWhileAirborne && !_player->IsGrounded.Get()) ||
        !aiming.Enabled || !weaponItm->CanAim())
        return false;
    SetCharacterMovementSpeed(aiming.AimMovementSpeedMod);
    weaponItm->OnAimStart();
    return true;
}

void EquipmentController::OnAimStop() {
    SetCharacterMovementSpeed(1.0f);
    if (weaponItm) weaponItm->OnAimStop();
}

bool EquipmentController::OnReloadStart() {
    if (!weaponItm || !weaponItm->TryStartReload()) return false;
    if (_player && _player->Aim.Active() && !m_AimWhileReloading) _player->Aim.ForceStop();
    return true;
}

void EquipmentController::OnReloadStop() {
    ClearDelayedCamForces();
    if (weaponItm) weaponItm->OnReloadStop();
}

void EquipmentController::OnGroundedChange(bool grounded) {
    if (!grounded && _player && weaponItm && weaponItm->equipmentInfo &&
        !weaponItm->equipmentInfo->Aiming.AimWhileAirborne && _player->Aim.Active())
        _player->Aim.ForceStop();
}

void EquipmentController::PlaySound(const Vornholt::SoundPlayer& soundPlayer, float volume, Method method) {
    soundPlayer.Play(method, m_AudioSource.Get(), volume);
}

void EquipmentController::PlayPersistentAudio(const Vornholt::SoundPlayer& soundPlayer, float volume,
                                              Method method) {
    soundPlayer.Play(method, m_PersistentAudioSource.Get(), volume);
}

void EquipmentController::PlayDelayedSound(const Vornholt::Equipment::DelayedSound& delayedSound) {
    if (delayedSound.Sound.Empty()) return;
    if (m_QueuedSounds.size() >= kMaxQueuedSounds) m_QueuedSounds.erase(m_QueuedSounds.begin());
    m_QueuedSounds.push_back({&delayedSound, eng::Time::Now() + delayedSound.Delay});
}

void EquipmentController::PlayDelayedSounds(const std::vector<Vornholt::Equipment::DelayedSound>& clipsData) {
    for (const auto& s : clipsData) PlayDelayedSound(s);
}

void EquipmentController::ClearDelayedCamForces() {
    if (camPhys) camPhys->ClearQueuedCamForces();
}

void EquipmentController::Reset() {
    m_NextTimeCanUseItem = -1.0f;
    ClearDelayedSounds();
    ClearDelayedCamForces();
}

void EquipmentController::Update() {
    if (!weaponItm) return;
    const float now = eng::Time::Now();
    if (_player && _player->Reload.Active() && weaponItm->IsDoneReloading()) _player->Reload.ForceStop();
    size_t kept = 0;
    for (size_t i = 0; i < m_QueuedSounds.size(); ++i) {
        const auto& q = m_QueuedSounds[i];
        if (q.PlayTime <= now) {
            q.Sound->Sound.Play(Method::RandomExcludeLast, m_AudioSource.Get(), 1.0f);
        } else {
            m_QueuedSounds[kept++] = q;
        }
    }
    m_QueuedSounds.resize(kept);
}

}  // namespace Tarnwick
