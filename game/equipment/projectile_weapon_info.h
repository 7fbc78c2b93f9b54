#pragma once
// What a gun or a bow is like: its magazine and fire rate, its sounds, its
// reload, and for a gun the hitscan's distance fall-off, for a bow the arrow
// it launches. Also the recoil and effect settings of the weapon.
#include <cmath>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/animation_curve.h"
#include "game/equipment/camera_physics_handler.h"
#include "game/equipment/equipment_item_info.h"

namespace Vornholt::Equipment {

struct ProjectileWeaponInfo : EquipmentItemInfo {
    struct ShootingInfo {
        int MagazineSize = 30;
        eng::AnimationCurve FireRateOverTime = eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        float FireDuration = 0.22f;  // seconds between shots before the rate factor
        bool HasDryFireAnim = false;
        float FireAnimationSpeed = 1.0f;
        SoundPlayer ShootAudio, ShootTailAudio, DryShootAudio;
        std::vector<DelayedSound> HandlingAudio, CasingDropAudio;
        std::vector<DelayedCameraForce> HandlingCamForces;
    };
    struct ReloadingInfo {
        float ReloadDuration = 2.5f;
        float EmptyReloadDuration = 3.0f;
        float ReloadAnimationSpeed = 1.0f, EmptyReloadAnimationSpeed = 1.0f;
        std::vector<DelayedSound> ReloadSounds, EmptyReloadSounds;
        std::vector<DelayedCameraForce> ReloadLoopCamForces, EmptyReloadLoopCamForces;
    };
    ShootingInfo Shooting;
    ReloadingInfo Reloading;
    // The inventory item one round is; a reload takes rounds from the backpack.
    std::string AmmoItem;
};

}  // namespace Vornholt::Equipment

namespace Vornholt::Equipment::GunSettings {

struct HitscanImpact {
    float m_MaxDamage = 15.0f;
    float m_MaxImpulse = 15.0f;
    eng::AnimationCurve m_DistanceCurve = DefaultCurve();
    float m_MaxDistance = 150.0f;

    float MaxDistance() const { return m_MaxDistance; }
    // The distance as 0..1 of the reach: 0 at the muzzle, 1 at the end and beyond.
    float Normalized(float distance) const {
        const float reach = std::fabs(m_MaxDistance);
        if (reach <= 0.0f) return 1.0f;
        return std::fmin(std::fmax(distance, 0.0f), reach) / reach;
    }
    float GetDamageAtDistance(float distance) const { return m_MaxDamage * m_DistanceCurve.Evaluate(Normalized(distance)); }
    float GetImpulseAtDistance(float distance) const { return m_MaxImpulse * m_DistanceCurve.Evaluate(Normalized(distance)); }
    float ApplyCurveToValue(float value, float distance) const {
        return m_DistanceCurve.Evaluate(Normalized(distance)) * value;
    }
    // Keys (0, 1), (0.8, 0.5), (1, 0), flat.
    static eng::AnimationCurve DefaultCurve();
};

struct Shooting {
    int RayCount = 1;
    float RaySpread = 1.0f;
    eng::AnimationCurve SpreadOverTime{{0.0f, 0.8f}, {1.0f, 1.0f}};
    HitscanImpact RayImpact;
};

}  // namespace Vornholt::Equipment::GunSettings

namespace Vornholt::Equipment {

struct GunInfo : ProjectileWeaponInfo {
    GunSettings::Shooting Projectile;
};

struct LauncherInfo : ProjectileWeaponInfo {
    struct LaunchingInfo {
        std::string Projectile;  // the pooled arrow's template name
        glm::vec3 SpawnOffset{0.0f};
        float LaunchSpeed = 15.0f;
        float LaunchDelay = 0.3f;
        float EnableFPProjectileReloadDelay = 0.4f;  // the arrow model is back on the string
    };
    LaunchingInfo Launching;
};

struct ProjectileWeaponRecoilInfo {
    struct WeaponRecoilModule {
        SpringSettings SpringData;
        RecoilForce ShootForce, AimShootForce, DryFireForce;
    };
    struct CameraRecoilModule {
        float AimMultiplier = 0.6f;
        SpringSettings SpringData;
        RecoilForce ShootForce;
        CameraShakeSettings ShootShake;
    };
    WeaponRecoilModule ViewModelRecoil;
    CameraRecoilModule CameraRecoil;
};

struct ProjectileWeaponVFXInfo {
    struct ParticleEffectsInfo {
        std::string MuzzleFlashTemplate;  // template names; empty: none
        glm::vec3 MuzzleFlashOffset{0.0f};
        glm::vec2 MuzzleFlashRandomScale{0.8f, 1.2f};
        glm::vec3 MuzzleFlashRandomRot{0.0f, 0.0f, 180.0f};
        std::string TracerTemplate;
        glm::vec3 TracerOffset{0.0f};
    };
    struct CasingEjectionInfo {
        std::string CasingTemplate;
        float SpawnDelay = 0.05f;
        float CasingScale = 1.0f;
        float Spin = 10.0f;
        glm::vec3 SpawnOffset{0.0f}, AimSpawnOffset{0.0f};
        glm::vec3 SpawnVelocity{1.5f, 1.5f, 0.0f};
    };
    struct MagazineEjectionInfo {
        std::string MagazineTemplate;
        float SpawnDelay = 0.3f;
        glm::vec3 MagazineVelocity{0.0f, -1.0f, 0.0f}, MagazineAngularVelocity{0.0f};
    };
    ParticleEffectsInfo ParticleEffects;
    CasingEjectionInfo CasingEjection;
    MagazineEjectionInfo MagazineEjection;
};

}  // namespace Vornholt::Equipment
