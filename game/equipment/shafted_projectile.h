#pragma once
// The bow's arrow: flies under gravity on its exact ballistic path, looks
// ahead along its flight each physics step, and sticks into what it meets
// (into the sea it only splashes). A stuck arrow can be taken back into the
// backpack; it returns to its pool when taken, when what it is stuck in
// goes, or when its time is up.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/query_options.h"
#include "game/equipment/sound_player.h"

namespace eng {
class AudioSource;
class Collider;
class GameObject;
struct RaycastHit;
}  // namespace eng

namespace Tarnwick {
class ItemPickup;
}

namespace Vornholt {
namespace Pooling {
class PoolableObject;
class PoolingManager;
}  // namespace Pooling
namespace Surfaces {
class SurfaceManager;
}

class Projectile : public eng::Component {
public:
    virtual void Launch(const glm::vec3& velocity) = 0;
};

class ShaftedProjectile : public Projectile {
public:
    struct TwangSettings {
        SoundPlayer Audio;  // when it sticks
    };
    static constexpr float kFlightSeconds = 10.0f;  // one that meets nothing goes after this
    static constexpr float kStuckSeconds = 120.0f;  // one stuck stays this long for the taking
    static constexpr float kSeaSeconds = 2.0f;      // one in the sea floats this long

    // Set by the template.
    eng::LayerMask m_Mask = 0;
    float m_MaxDistance = 2.0f;
    bool m_AllowSticking = true;
    float m_ImpactForce = 15.0f;
    float m_PenetrationOffset = 0.2f;  // how far past the hit point the arrow's origin (its tip) goes
    TwangSettings m_TwangSettings;
    eng::AudioSource* m_AudioSource = nullptr;
    eng::Collider* m_Collider = nullptr;        // what the take ray finds once stuck
    Tarnwick::ItemPickup* m_Pickup = nullptr;  // the arrow item it gives back
    // Set by the bow before Launch.
    Surfaces::SurfaceManager* m_Surfaces = nullptr;
    eng::GameObject* m_Sea = nullptr;  // the sea surface (the plane y = 0)
    Pooling::PoolingManager* m_Pooling = nullptr;

    void Awake() override;
    void Launch(const glm::vec3& velocity) override;
    void FixedUpdate() override;
    void Update() override;

    bool Launched() const { return m_Launched; }
    bool Done() const { return m_Done; }
    bool Stuck() const { return m_Stuck; }
    const glm::vec3& Velocity() const { return m_Velocity; }
    eng::GameObject* StuckIn() const { return m_StuckIn.Get(); }

private:
    void OnUse();
    void OnReleased();
    void OnHit(const eng::RaycastHit& hit, const glm::vec3& forward, bool sea);
    void Release();
    // Lets the arrow meet again what it was stuck in.
    void ForgetStuckCollider();

    bool m_Done = false, m_Launched = false, m_Stuck = false;
    glm::vec3 m_Velocity{0.0f};
    float m_ReleaseTime = 0.0f;
    eng::Ref<eng::GameObject> m_StuckIn;
    eng::Ref<eng::Collider> m_StuckCollider;  // the one it ignores while stuck
    Pooling::PoolableObject* m_Poolable = nullptr;
};

}  // namespace Vornholt
