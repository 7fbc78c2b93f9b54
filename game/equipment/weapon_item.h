#pragma once
// One hand-held item of the first-person view: the bare hands, a melee tool
// or weapon, the hook, the builder's hammer or a throwable. It drives its two
// animators (the arms' and the item model's) through named parameters and
// carries out the uses the equipment controller dispatches to it: a punch, a
// swing with a delayed sphere cast that damages what it hits, the hook's
// throw swing, the hammer's swing when a piece is placed, a throw.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animation_hash.h"
#include "engine/animation/animator.h"
#include "engine/core/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/ray.h"
#include "engine/physics/query_options.h"
#include "game/core/config/enums.h"
#include "game/equipment/equipment_item_info.h"
#include "game/equipment/equipment_physics_info.h"
#include "game/equipment/projectile_weapon_info.h"

namespace eng {
class Collider;
struct RaycastHit;
}  // namespace eng

namespace Vornholt {
class Humanoid;
namespace Equipment {
class ProjectileWeaponRecoil;
class ProjectileWeaponVFX;
class WeaponCorrector;
}  // namespace Equipment
}  // namespace Vornholt

namespace Tarnwick {

class EquipmentController;

class WeaponItem : public eng::Component {
public:
    // Parameter hashes, computed once.
    static constexpr uint32_t animHash_IdleIndex = eng::AnimationHash("Idle Index");
    static constexpr uint32_t animHash_EquipSpeed = eng::AnimationHash("Equip Speed");
    static constexpr uint32_t animHash_Equip = eng::AnimationHash("Equip");
    static constexpr uint32_t animHash_Unequip = eng::AnimationHash("Unequip");
    static constexpr uint32_t animHash_UnequipSpeed = eng::AnimationHash("Unequip Speed");
    static constexpr uint32_t animHash_Hide = eng::AnimationHash("Hide");
    static constexpr uint32_t animHash_Airborne = eng::AnimationHash("Airborne");
    static constexpr uint32_t animHash_RunSpeed = eng::AnimationHash("Run Speed");
    static constexpr uint32_t animHash_ArmsAreVisible = eng::AnimationHash("Arms Are Visible");
    static constexpr uint32_t animHash_Jumping = eng::AnimationHash("Jump");
    static constexpr uint32_t animHash_SwingSpeed = eng::AnimationHash("Swing Speed");
    static constexpr uint32_t animHash_SwingIndex = eng::AnimationHash("Swing Index");
    static constexpr uint32_t animHash_Swing = eng::AnimationHash("Swing");
    static constexpr uint32_t animHash_LongThrowSpeed = eng::AnimationHash("Long Throw Speed");
    static constexpr uint32_t animHash_LongThrow = eng::AnimationHash("Long Throw");
    static constexpr uint32_t animHash_Fire = eng::AnimationHash("Fire");
    static constexpr uint32_t animHash_FireIndex = eng::AnimationHash("Fire Index");
    static constexpr uint32_t animHash_FireSpeed = eng::AnimationHash("Fire Speed");
    static constexpr uint32_t animHash_Reload = eng::AnimationHash("Reload");
    static constexpr uint32_t animHash_EmptyReload = eng::AnimationHash("Empty Reload");
    static constexpr uint32_t animHash_ReloadSpeed = eng::AnimationHash("Reload Speed");
    static constexpr float kHookAnimStopSeconds = 0.5f;
    static constexpr float kDryFireLockSeconds = 0.1f;
    static constexpr float kMissImpactDistance = 10.0f;
    static constexpr float kUnderwaterReach = 1.5f;  // how far a round goes on below the sea surface
    static constexpr float kFallLockSeconds = 2.0f;
    static constexpr uint32_t kReleaseEvent = eng::AnimationHash("Release");

    // Set by the scene.
    eng::SpriteRef iconWpn;
    WeaponType wpnType = WeaponType::Unarmed;
    eng::Ref<eng::Animator> animatorWeapon;
    eng::Ref<eng::Animator> animatorArms;
    const Vornholt::Equipment::EquipmentAnimationInfo* animationsInfo = nullptr;
    const Vornholt::Equipment::EquipmentItemInfo* equipmentInfo = nullptr;
    EquipmentController* eController = nullptr;
    std::string weaponName;
    const Vornholt::Equipment::EquipmentPhysicsInfo* physInfo = nullptr;
    float damageAmount = 10.0f;
    eng::LayerMask rayMask = 0;
    float hitDistance = 2.0f;
    float castRadius = 0.2f;
    float delayEquip = 0.25f;
    eng::Transform* pivotPhys = nullptr;
    float targetFOV = 43.0f;

    // State.
    float m_NextTimeToHideArms = 1.0f;
    bool m_ArmsAreVisible = false;
    float m_UseThreshold = 0.1f;
    float m_NextTimeCanUse = 0.0f;
    float timeBetweenFall = 0.0f;
    bool canFall = true;
    float m_NextResetSwingSelectionTime = 0.0f;
    int m_LastFreeSwing = -1;
    bool m_IsThrown = false;

    void Init();
    void Equip();
    void Unequip();
    void OnUseEnd();
    bool TryUseUnarmed(const std::vector<eng::Ray>& itemUseRays, int useType);
    bool TryUseOnceMelee(const std::vector<eng::Ray>& itemUseRays, int useType);
    bool TryUseThrow();
    bool CanUseHook() const;
    bool TryUseHook();
    bool TryUseHummerBuild();
    bool CanBeUsed() const;
    int GetUseRaysAmount() const { return m_P.RayCount; }
    float GetUseRaySpreadMod() const;
    bool CanAim() const;
    void OnAimStart();
    void OnAimStop();
    bool TryStartReload();
    void OnReloadStop();
    // The hook is back: its animators run again.
    void EnableAnim();
    void ChangeArmsVisibility(bool show);

    void SetTrigger(uint32_t hash);
    void SetBool(uint32_t hash, bool value);
    void SetInteger(uint32_t hash, int value);
    void SetFloat(uint32_t hash, float value);

    void Update() override;
    void OnDisable() override;

    // The swings of this item; empty for an item without swing data.
    const std::vector<Vornholt::Equipment::MeleeWeaponInfo::SwingData>& Swings() const;
    int MeleeHits() const { return m_MeleeHits; }

    // Guns and the bow (weapon_item_ranged.cpp). Set by the scene: the
    // recoil, effects and cartridge components (any may be empty), the
    // arrow model on the string, and the sea surface the hitscan may meet.
    Vornholt::Equipment::ProjectileWeaponRecoil* weaponRecoil = nullptr;
    Vornholt::Equipment::ProjectileWeaponVFX* weaponVFX = nullptr;
    Vornholt::Equipment::WeaponCorrector* weaponCorrector = nullptr;
    eng::GameObject* FPProjectile = nullptr;
    eng::GameObject* seaSurface = nullptr;
    int m_CurrentFireAnimIndex = 0;
    // State.
    Vornholt::Equipment::GunSettings::Shooting m_P;  // a gun's from its GunInfo at Init
    int ammo = 0;
    int m_AmmoToAdd = 0;
    float m_ReloadLoopEndTime = 0.0f;
    float m_NextTimeCanAim = 0.0f;
    bool isStartCross = false;

    bool IsRanged() const { return wpnType == WeaponType::Projectile || wpnType == WeaponType::Bow; }
    int MagazineSize() const;
    // Rounds a reload could still take from the backpack.
    int ReserveAmmo() const;
    bool TryUseOnce(const std::vector<eng::Ray>& itemUseRays, int useType);
    void Shoot(const std::vector<eng::Ray>& itemUseRays);
    glm::vec3 DoHitscan(const eng::Ray& itemUseRay);
    bool IsDoneReloading();
    const Vornholt::Equipment::ProjectileWeaponInfo* Ranged() const;
    const Vornholt::Equipment::LauncherInfo* Launcher() const;

    // What the last shot met, for the state dump.
    struct LastHit {
        bool any = false;
        std::string surface;  // empty: nothing within reach
        glm::vec3 point{0.0f};
        float distance = 0.0f;
        float damage = 0.0f;
        float impulse = 0.0f;
        std::string target;   // "piece", "shark" or empty
    };
    const LastHit& LastShot() const { return m_LastHit; }
    int ShotsFired() const { return m_ShotsFired; }
    int DryFires() const { return m_DryFires; }
    int ReloadsDone() const { return m_ReloadsDone; }

private:
    const Vornholt::Equipment::MeleeWeaponInfo* Melee() const;
    const Vornholt::Equipment::UnarmedInfo* Unarmed() const;
    const Vornholt::Equipment::ThrowingWeaponInfo* Throwing() const;
    void StartSwing(const Vornholt::Equipment::MeleeWeaponInfo::SwingData& swing, bool setIndex);
    void KickCamera(const Vornholt::RecoilForce& force);
    eng::Routine DelayedCast(const Vornholt::Equipment::MeleeWeaponInfo::SwingData* swing);
    eng::Routine StopAnimationsLater();
    void MeleeCast(const eng::Ray& ray, const Vornholt::Equipment::MeleeWeaponInfo::SwingData& swing);
    // The throw's cast, at the arms clip's release.
    void OnArmsEvent(const eng::AnimationEvent& event);
    // Damage, effects and sound of a hit; false when it hit nothing.
    bool Strike(const eng::Ray& ray, Vornholt::Equipment::SurfaceEffects effect,
                const Vornholt::Equipment::DelayedSound& hitAudio);
    bool FindMeleeHit(const eng::Ray& ray, eng::RaycastHit& hit);
    void OnStartJumping();
    void OnStartFalling(bool isGrounded);
    void ListenToJumps(bool listen);
    void EnableAnimators(bool enabled);

    void InitRanged();
    void EquipRanged();
    eng::Routine LaunchArrow(eng::Ray ray);
    eng::Routine ShowArrowModel(float delay);

    LastHit m_LastHit;
    int m_ShotsFired = 0, m_DryFires = 0, m_ReloadsDone = 0;
    std::vector<eng::Collider*> m_Overlaps;
    std::vector<int> m_SwingOrder;               // indices into the swings, reordered by selection
    eng::Ref<Vornholt::Humanoid> m_ListeningTo;  // whose jumps the bare hands hear
    int m_MeleeHits = 0;                         // casts that hit something, for the state dump
};

}  // namespace Tarnwick
