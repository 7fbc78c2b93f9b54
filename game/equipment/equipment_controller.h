#pragma once
// Owns every hand-held item of the first-person player and decides which one
// is held: selection by name with a timed hand-over, the UseItem attempt
// dispatched by the item's kind, use rays with spread, aiming and reloading
// approvals, and the items' sounds (now or after a delay). Exactly one item
// is active once the game has started.
#include <string>
#include <vector>

#include "engine/core/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/ray.h"
#include "game/core/config/enums.h"
#include "game/equipment/equipment_item_info.h"
#include "game/equipment/equipment_links.h"
#include "game/framework/activity.h"

namespace eng {
class AudioSource;
class Camera;
class Transform;
}  // namespace eng

namespace Vornholt {
class CameraPhysicsHandler;
class Humanoid;
namespace Equipment {
class EquipmentPhysicsHandler;
}
namespace Pooling {
class PoolingManager;
}
namespace Surfaces {
class SurfaceManager;
}
}  // namespace Vornholt

namespace Tarnwick {

class WeaponItem;

class EquipmentController : public eng::Component {
public:
    struct UseRaySpread {
        float JumpSpreadMod = 1.5f;
        float WalkSpreadMod = 1.2f;
        float AimSpreadMod = 0.5f;
    };
    static constexpr float kAutoReloadDelay = 0.35f;
    static constexpr size_t kMaxQueuedSounds = 32;

    // Set by the scene.
    Vornholt::Equipment::EquipmentPhysicsHandler* physController = nullptr;
    std::vector<WeaponItem*> weapons;  // element 0 is the fallback
    eng::SpriteRef hookSprite;
    Vornholt::CameraPhysicsHandler* camPhys = nullptr;
    Vornholt::Humanoid* _player = nullptr;
    bool m_AimWhileReloading = false;
    eng::Transform* m_ItemUseTransform = nullptr;
    eng::Camera* m_FPCamera = nullptr;  // the view model's camera
    UseRaySpread m_UseRaySpread;
    eng::Ref<eng::AudioSource> m_AudioSource;
    eng::Ref<eng::AudioSource> m_PersistentAudioSource;
    EquipmentLinks links;
    // Where the ranged weapons take arrows and effects from; either may be empty.
    Vornholt::Pooling::PoolingManager* pooling = nullptr;
    Vornholt::Surfaces::SurfaceManager* surfaces = nullptr;

    WeaponItem* weaponItm = nullptr;
    Vornholt::Activity UsingItem;
    std::string oldWpn;
    bool isBlockSelect = false;
    float m_NextTimeCanUseItem = -1.0f;
    float m_NextTimeCanAutoReload = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void InitStart();
    void SelectWeapon(const std::string& _nameWeapon, bool isStart, bool isInstantly);
    void SelectOldWeapon();
    void DeselectWeapon(const std::string& _name);
    void SelectWpnMethod(const std::string& _name);
    bool CheckSameWpn(const std::string& _nameWeapon) const;
    WeaponType GetWeaponType() const;
    WeaponItem* GetWeaponByName(const std::string& _name) const;

    bool TryUse(bool cont, int useType);
    void TryUseHummer();
    const std::vector<eng::Ray>& GenerateItemUseRays(const eng::Transform& anchor, int raysAmount,
                                                     float equipmentSpreadMod);

    void PlaySound(const Vornholt::SoundPlayer& soundPlayer, float volume,
                   Vornholt::ItemSelection::Method method);
    void PlayPersistentAudio(const Vornholt::SoundPlayer& soundPlayer, float volume,
                             Vornholt::ItemSelection::Method method);
    void PlayDelayedSound(const Vornholt::Equipment::DelayedSound& delayedSound);
    void PlayDelayedSounds(const std::vector<Vornholt::Equipment::DelayedSound>& clipsData);
    void ClearDelayedSounds() { m_QueuedSounds.clear(); }
    void ClearDelayedCamForces();
    void Reset();
    size_t QueuedSoundCount() const { return m_QueuedSounds.size(); }

    // Spread of the use rays before the item's own factor.
    float SpreadFactor() const;

private:
    eng::Routine HandOver(std::string name);
    // `heldIsPutAway`: the hand-over has already put the held item away.
    void TakeOut(WeaponItem* weapon, bool heldIsPutAway);
    void SetCharacterMovementSpeed(float multiplier);
    bool TryStartAim();
    void OnAimStop();
    bool OnReloadStart();
    void OnReloadStop();
    void OnGroundedChange(bool grounded);
    void Wire(bool on);

    std::vector<Vornholt::Equipment::QueuedSound> m_QueuedSounds;
    std::vector<eng::Ray> m_Rays;
    eng::Ref<Vornholt::Humanoid> m_WiredTo;  // whose attempts and activities this answers
    bool m_ReturnAfterHandOver = false;      // a return asked for while a hand-over ran
};

}  // namespace Tarnwick
