#pragma once
// A shot's kick: the view model's recoil springs, the camera's force springs
// and a camera shake; aiming kicks less, a revolver harder.
#include <span>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "game/equipment/projectile_weapon_info.h"

namespace Tarnwick {
class EquipmentController;
class WeaponItem;
}  // namespace Tarnwick

namespace Vornholt::Equipment {

class ProjectileWeaponRecoil : public eng::Component {
public:
    static constexpr float kRevolverModelKick = 0.8f;
    static constexpr float kModelKick = 0.1f;

    const ProjectileWeaponRecoilInfo* m_RecoilInfo = nullptr;
    bool isRevolver = false;

    void Init(Tarnwick::WeaponItem& weapon);
    void OnSelected();
    void AddImpulseRecoil(std::span<const glm::vec3> impactPoints);
    void AddDryFireForce();
    void ApplyModelRecoilForce(const RecoilForce& force, float forceMultiplier);
    void ApplyCamRecoilForce(const RecoilForce& force, float forceMultiplier);
    int Kicks() const { return m_Kicks; }

private:
    bool Aiming() const;
    Tarnwick::WeaponItem* weapon = nullptr;
    Tarnwick::EquipmentController* ehand = nullptr;
    int m_Kicks = 0;
};

}  // namespace Vornholt::Equipment
