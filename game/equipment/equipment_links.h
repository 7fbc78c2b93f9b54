#pragma once
// What the hands ask of the rest of the game. The scene's wiring step points
// them at the game controller, the hook and the HUD; an unwired link does
// nothing (a guard reads as false), so the hands can be built alone in tests.
#include "engine/core/asset_ref.h"
#include "engine/physics/raycast_hit.h"
#include "game/equipment/equipment_item_info.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

struct EquipmentLinks {
    Vornholt::Delegate<bool()> inWater;         // GameController.inWater
    Vornholt::Delegate<bool()> hookBusy;        // the hook is pending or flying
    Vornholt::Delegate<bool()> startHookThrow;  // HookController.StartHookTrow
    // The HUD's attack and select button images.
    Vornholt::Delegate<void(const eng::SpriteRef& attack, const eng::SpriteRef& select)> setIcons;
    // A hit's surface effect and sound.
    Vornholt::Delegate<void(Vornholt::Equipment::SurfaceEffects, const eng::RaycastHit&)> spawnEffect;

    bool InWater() const { return inWater && inWater(); }
    bool HookBusy() const { return hookBusy && hookBusy(); }
    bool StartHookThrow() const { return startHookThrow && startHookThrow(); }
    void SetIcons(const eng::SpriteRef& attack, const eng::SpriteRef& select) const {
        if (setIcons) setIcons(attack, select);
    }
    void SpawnEffect(Vornholt::Equipment::SurfaceEffects effect, const eng::RaycastHit& hit) const {
        if (spawnEffect) spawnEffect(effect, hit);
    }
};

}  // namespace Tarnwick
