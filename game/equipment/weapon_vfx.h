#pragma once
// A shot's look: the muzzle flash under the muzzle, a tracer toward what was
// hit, the muzzle light's flash and a spent casing thrown from the ejection
// port; an empty magazine dropped at a reload. Every object comes from a
// pool keyed by its template's name and goes back after its time.
#include <span>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/equipment/projectile_weapon_info.h"

namespace eng {
class Transform;
}

namespace Tarnwick {
class WeaponItem;
}

namespace Vornholt {
class Humanoid;
class LightEffect;
namespace Pooling {
class PoolingManager;
}
}  // namespace Vornholt

namespace Vornholt::Equipment {

// On the tracer: once handed out it streaks along its facing until its head
// is at what was hit, then goes dark until its pool takes it back.
class TracerFlight : public eng::Component {
public:
    static constexpr float kSpeed = 220.0f;
    static constexpr float kLength = 1.0f;  // the streak's mesh, ahead of its origin
    void Fly(float distance);
    void Update() override;

private:
    float m_Remaining = 0.0f;
};

class ProjectileWeaponVFX : public eng::Component {
public:
    // Minimum, maximum, seconds until released.
    struct PoolShape {
        int min, max;
        float release;
    };
    static constexpr PoolShape kMuzzleFlashPool{5, 10, 0.08f};  // a flash is seen for a few frames
    static constexpr PoolShape kTracerPool{5, 10, 3.0f};
    static constexpr PoolShape kMagazinePool{3, 10, 10.0f};
    static constexpr PoolShape kCasingPool{5, 10, 5.0f};

    // Set by the scene.
    const ProjectileWeaponVFXInfo* m_VFXInfo = nullptr;
    eng::Transform* m_Muzzle = nullptr;
    eng::Transform* m_CasingEjectionPoint = nullptr;
    eng::Transform* m_MagazineEjectionPoint = nullptr;
    LightEffect* m_LightEffect = nullptr;
    Pooling::PoolingManager* m_Pooling = nullptr;
    eng::Transform* m_CameraAnchor = nullptr;  // tracers look from here toward the hit

    void Init(Tarnwick::WeaponItem& wpnItem);
    void OnSelected();
    void OnDisable() override;
    void SpawnEffects(std::span<const glm::vec3> impactPoints);
    void SpawnMagazine();

private:
    bool Aiming() const;
    eng::Routine CasingRoutine();
    eng::Routine MagazineRoutine();

    Tarnwick::WeaponItem* wpnItem = nullptr;
    Humanoid* m_ListeningTo = nullptr;
};

}  // namespace Vornholt::Equipment
