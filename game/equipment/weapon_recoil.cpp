/*
 * Turns a shot or a dry fire into pushes on springs that other components own: the view model's
 * through physController and the camera's through camPhys, both reached by the controller pointer
 * that Init copies from the weapon. OnSelected has to run when the weapon is taken out, since it
 * loads this weapon's spring settings into those handlers. The shot's forces then act on springs
 * tuned for it. A missing handler or missing recoil data skips the step.
 */
#include "game/equipment/weapon_recoil.h"

#include "game/equipment/camera_physics_handler.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/equipment_physics_handler.h"
#include "game/equipment/weapon_item.h"
#include "game/framework/humanoid.h"

namespace Vornholt::Equipment {

void ProjectileWeaponRecoil::Init(Tarnwick::WeaponItem& w) {
    weapon = &w;
    ehand = w.eController;
}

void ProjectileWeaponRecoil::OnSelected() {
    if (!m_RecoilInfo || !ehand) return;
    if (ehand->physController) ehand->physController->AdjustRecoilSprings(m_RecoilInfo->ViewModelRecoil.SpringData);
    if (ehand->camPhys) ehand->camPhys->AdjustRecoilSprings(m_RecoilInfo->CameraRecoil.SpringData);
}

bool ProjectileWeaponRecoil::Aiming() const {
    return ehand && ehand->_player && ehand->_player->Aim.Active();
}

void ProjectileWeaponRecoil::AddImpulseRecoil(std::span<const glm::vec3> impactPoints) {
    if (!m_RecoilInfo) return;
    // This scale applies to the view model alone: a force of 10 pushes with 8 for a revolver and
    // with 1 otherwise. The camera's force is scaled by AimMultiplier instead, and only while
    // aiming.
    const float m = isRevolver ? kRevolverModelKick : kModelKick;
    const bool aiming = Aiming();
    const auto& model = m_RecoilInfo->ViewModelRecoil;
    const auto& cam = m_RecoilInfo->CameraRecoil;
    for (size_t i = 0; i < impactPoints.size(); ++i) {
        ApplyModelRecoilForce(aiming ? model.AimShootForce : model.ShootForce, m);
        ApplyCamRecoilForce(cam.ShootForce, aiming ? cam.AimMultiplier : 1.0f);
    }
    const bool shakes = cam.ShootShake.PositionAmplitude != glm::vec3(0.0f) ||
                        cam.ShootShake.RotationAmplitude != glm::vec3(0.0f);
    // The shake runs once per call, outside the loop, however many impacts there are.
    if (shakes && ehand && ehand->camPhys) ehand->camPhys->DoShake(cam.ShootShake, 1.0f);
}

void ProjectileWeaponRecoil::AddDryFireForce() {
    if (m_RecoilInfo) ApplyModelRecoilForce(m_RecoilInfo->ViewModelRecoil.DryFireForce, 1.0f);
}

void ProjectileWeaponRecoil::ApplyModelRecoilForce(const RecoilForce& force, float forceMultiplier) {
    EquipmentPhysicsHandler* model = ehand ? ehand->physController : nullptr;
    if (!model) return;
    ++m_Kicks;
    // Jitter is drawn apart for the two.
    model->ApplyPositionRecoil(force.PositionForce() * forceMultiplier, 1);
    model->ApplyRotationRecoil(force.RotationForce() * forceMultiplier, 1);
}

void ProjectileWeaponRecoil::ApplyCamRecoilForce(const RecoilForce& force, float forceMultiplier) {
    CameraPhysicsHandler* cam = ehand ? ehand->camPhys : nullptr;
    if (!cam) return;
    cam->AddPositionForce(force.PositionForce() * forceMultiplier, force.Distribution);
    cam->AddRotationForce(force.RotationForce() * forceMultiplier, force.Distribution);
}

}  // namespace Vornholt::Equipment
