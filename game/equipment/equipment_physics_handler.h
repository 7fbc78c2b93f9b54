#pragma once
// Makes the first-person view model (arms and held item) move with the
// player: sway with look and strafing, drops with falls, bob with the steps,
// noise, per-state offsets, and kicks on steps, jumps and state changes. Four
// springs drive a "Pivot" object placed at the held item's pivot point, so
// the item turns about its own grip; two of them carry recoil.
#include <memory>
#include <vector>

#include "game/equipment/equipment_physics_info.h"
#include "game/framework/player_component.h"

namespace Vornholt::Equipment {

class EquipmentPhysicsHandler : public PlayerComponent {
public:
    SpringControlInfo m_SpringController;  // scene value

    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // After each selection; a null info leaves the view model still.
    void OnChangeItem(const EquipmentPhysicsInfo* info, eng::Transform* pivotPhys);
    void AdjustRecoilSprings(const SpringSettings& settings);
    void ApplyPositionRecoil(const glm::vec3& force, int distribution) {
        m_PosRecoilSpring->AddForce(force, distribution);
    }
    void ApplyRotationRecoil(const glm::vec3& force, int distribution) {
        m_RotRecoilSpring->AddForce(force, distribution);
    }

    eng::Transform* PivotTransform() const;
    const EquipmentMotionState* CurrentState() const { return m_CurrentState; }
    Spring* PositionSpring() const { return m_PositionSpring.get(); }
    Spring* RotationSpring() const { return m_RotationSpring.get(); }

    // Applies the exit kick of the state in force and the enter kick of `next`.
    void TrySetState(const EquipmentMotionState* next);

private:
    void OnStep();
    void OnJump();
    void GatherOffset(const EquipmentMotionState& st, bool reloading);

    const EquipmentPhysicsInfo* m_Physics = nullptr;
    eng::Ref<eng::GameObject> m_Pivot;
    std::vector<eng::Ref<eng::GameObject>> m_PivotChildren;
    std::vector<glm::vec3> m_ChildPositions;  // their authored local positions
    std::unique_ptr<Spring> m_PositionSpring, m_RotationSpring, m_PosRecoilSpring, m_RotRecoilSpring;
    const EquipmentMotionState* m_CurrentState = nullptr;
    MotionImpulse m_State;
    float m_ChangeToDefaultOffestTime = 0.0f;
    float m_LerpedOffset = 0.0f;
    int m_LastFootDown = 0;
    bool m_Listening = false;
};

}  // namespace Vornholt::Equipment
