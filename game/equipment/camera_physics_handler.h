#pragma once
// Moves the first-person camera on top of the look: head bob, the slow
// breathing bob while aiming, look/strafe/fall sway, landing, jump and step
// kicks, noise, per-state offsets, shakes, and the kicks that items send
// (at once on the force springs, or queued with a delay). Eight springs all
// drive this object's own transform, which sits between the look pivot and
// the camera.
#include <vector>

#include "engine/math/animation_curve.h"
#include "game/equipment/motion_modules.h"
#include "game/framework/player_component.h"

namespace Vornholt {

struct CameraShakeSettings {
    glm::vec3 PositionAmplitude{0.0f};
    glm::vec3 RotationAmplitude{0.0f};
    eng::AnimationCurve Decay;  // over 0..1 of the duration
    float Duration = 0.5f;
    float Speed = 20.0f;  // radians per second
};

struct CameraMotionState {
    Vornholt::SpringSettings SpringSettings;
    Equipment::OffsetModule Offset;
    Equipment::BobModule Bob;
    Equipment::NoiseModule Noise;
    Equipment::ForceModule StepForce;
    std::vector<Equipment::DelayedCameraForce> EnterForces;
    std::vector<Equipment::DelayedCameraForce> ExitForces;
};

struct CameraPhysicsPreset {
    struct FallImpactModule {
        glm::vec2 FallImpactRange{3.0f, 10.0f};  // minimum, full-effect speed
        SpringForce PosForce;
        SpringForce RotForce;
    };
    struct ShakesModule {
        SpringSettings ShakeSpringSettings;
        CameraShakeSettings ExplosionShake;
    };
    struct SimpleMotionState {
        Equipment::BobModule Bob;
        Equipment::NoiseModule Noise;
    };
    Equipment::SwayModule Sway;
    Equipment::ForceModule Jump;
    FallImpactModule FallImpact;
    SimpleSpringForce GetHitForce;
    ShakesModule CameraShakes;
    SimpleMotionState AimState;
    CameraMotionState IdleState;
    CameraMotionState WalkState;
};

class CameraPhysicsHandler : public PlayerComponent {
public:
    static constexpr size_t kMaxQueuedForces = 32;
    static constexpr size_t kMaxShakes = 8;

    float AimHeadbobMod = 1.0f;
    bool PhysicsEnabled = true;

    // Scene values.
    SpringControlInfo m_SpringController;
    const CameraPhysicsPreset* m_CameraPhysicsPreset = nullptr;

    void Awake() override;
    void OnEntityStart() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void PlayDelayedCameraForce(const Equipment::DelayedCameraForce& force);
    void PlayDelayedCameraForces(const std::vector<Equipment::DelayedCameraForce>& forces);
    void ClearQueuedCamForces() { m_QueuedCamForces.clear(); }
    size_t QueuedForceCount() const { return m_QueuedCamForces.size(); }
    void AddPositionForce(const glm::vec3& force, int distribution) {
        m_PositionSpring_Force->AddForce(force, distribution);
    }
    void AddRotationForce(const glm::vec3& force, int distribution) {
        m_RotationSpring_Force->AddForce(force, distribution);
    }
    void AdjustRecoilSprings(const SpringSettings& settings);
    void DoShake(const CameraShakeSettings& settings, float scale);
    void AddExplosionShake(float scale);
    size_t ShakeCount() const { return m_Shakes.size(); }
    // The landing kick, as the FallImpact message delivers it.
    void OnFallImpact(float speed);

    // Public so items can kick the view.
    std::unique_ptr<Spring> m_PositionSpring, m_RotationSpring;
    std::unique_ptr<Spring> m_PositionSpring_Force, m_RotationSpring_Force;
    std::unique_ptr<Spring> m_PositionSpring_Recoil, m_RotationSpring_Recoil;
    std::unique_ptr<Spring> m_PositionShakeSpring, m_RotationShakeSpring;

    const CameraMotionState* CurrentState() const { return m_CurrentState; }

private:
    struct CameraShake {
        const CameraShakeSettings* settings = nullptr;
        float scale = 1.0f;
        glm::vec3 sign{1.0f};
        float endTime = 0.0f;
    };

    void ChooseState(Vornholt::Player& player);
    void OnStep();
    void OnJump();
    bool UpdateShake(const CameraShake& shake, float now);
    template <class Fn>
    void ForEachSpring(Fn&& fn);

    const CameraMotionState* m_CurrentState = nullptr;
    Equipment::MotionImpulse m_State;
    int m_LastFootDown = 0;
    float m_CurrentStaticBobParam = 0.0f;
    std::vector<CameraShake> m_Shakes;
    std::vector<Equipment::QueuedCameraForce> m_QueuedCamForces;
    bool m_Listening = false;
};

}  // namespace Vornholt
