#pragma once
// What one hand-held item is like: its hand-over durations, animation speeds,
// sounds and camera kicks, its aiming, and per kind its swings or throw.
#include <string>
#include <utility>
#include <vector>

#include "game/equipment/motion_modules.h"
#include "game/equipment/sound_player.h"

namespace eng {
struct AnimationClip;
struct AnimatorController;
}  // namespace eng

namespace Vornholt::Equipment {

struct DelayedSound {
    float Delay = 0.0f;
    SoundPlayer Sound;
};

struct QueuedSound {
    const DelayedSound* Sound = nullptr;  // the record lives in its item's info
    float PlayTime = 0.0f;
};

struct EquipmentItemInfo {
    struct GeneralInfo {
        bool CanStopReloading = false;
        float MovementSpeedMod = 1.0f;
    };
    struct ToggleWeaponStateModule {
        float Duration = 0.5f;        // no use while it runs
        float AnimationSpeed = 1.0f;  // "Equip Speed" / "Unequip Speed"
        std::vector<DelayedSound> Audio;
        std::vector<DelayedCameraForce> CameraForces;
    };
    struct AimingInfo {
        bool Enabled = false;
        float AimThreshold = 0.3f;
        float AimCamHeadbobMod = 1.0f;
        float AimMovementSpeedMod = 1.0f;
        bool AimWhileAirborne = false;
        SoundPlayer AimSounds;
    };

    virtual ~EquipmentItemInfo() = default;
    GeneralInfo General;
    ToggleWeaponStateModule Equipping;
    ToggleWeaponStateModule Unequipping;
    AimingInfo Aiming;
};

enum class SurfaceEffects { SoftFootstep, HardFootstep, BulletHit, Slash, Stab, Hit };

struct MeleeWeaponInfo : EquipmentItemInfo {
    struct SwingData {
        std::string SwingName;  // authoring only
        float Cooldown = 1.0f;
        float CastDelay = 0.4f;
        int AnimationIndex = 0;
        float AnimationSpeed = 1.0f;
        DelayedSound SwingAudio;
        DelayedSound HitAudio;
        RecoilForce SwingCamForces;
        RecoilForce HitCamForces;
    };
    struct MeleeSettingsInfo {
        SurfaceEffects ImpactEffect = SurfaceEffects::Slash;
        bool ResetSwingsIfNotUsed = false;
        ItemSelection::Method SwingSelection = ItemSelection::Method::RandomExcludeLast;
        std::vector<SwingData> Swings;  // at least one
    };
    MeleeSettingsInfo MeleeSettings;
};

struct UnarmedInfo : MeleeWeaponInfo {
    struct UnarmedSettingsInfo {
        bool AlwaysShowArms = false;
        float ArmsShowDuration = 3.0f;
        DelayedSound ShowArmsAudio;
        float RunAnimSpeed = 1.0f;
    };
    UnarmedSettingsInfo UnarmedSettings;
};

struct ThrowingWeaponInfo : EquipmentItemInfo {
    struct ThrowingInfo {
        float AnimThrowSpeed = 1.0f;
        std::vector<DelayedSound> ThrowAudio;
        // The throw leaves the hand at the clip's "Release" event and reaches
        // as far as the item's hit distance; no throw before the cooldown ends.
        float Cooldown = 1.0f;
        DelayedSound HitAudio;
        SurfaceEffects ImpactEffect = SurfaceEffects::Stab;
    };
    ThrowingInfo Throwing;
};

// A base controller and the clips one item puts in place of its clips.
struct AnimationOverrideClips {
    const eng::AnimatorController* m_Controller = nullptr;
    std::vector<std::pair<const eng::AnimationClip*, const eng::AnimationClip*>> m_Clips;
};

struct EquipmentAnimationInfo {
    AnimationOverrideClips m_EquipmentClips;  // the item model's
    AnimationOverrideClips m_FPArmsClips;     // the arms'
};

}  // namespace Vornholt::Equipment
