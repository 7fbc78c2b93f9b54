#pragma once
// What the hands ask of the rest of the game. The scene's wiring step points
// them at the game controller, the hook and the HUD; an unwired link does
// nothing (a guard reads as false), so the hands can be built alone in tests.
#include <string>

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
    // The HUD's aim and reload buttons, shown while a gun or bow is held.
    Vornholt::Delegate<void(bool)> showRangedButtons;
    // A hit's surface effect and sound.
    Vornholt::Delegate<void(Vornholt::Equipment::SurfaceEffects, const eng::RaycastHit&)> spawnEffect;

    // Rounds of an ammunition item in the backpack, and taking them out for a
    // reload. Unwired, the reserve never runs out (hands built alone in tests).
    Vornholt::Delegate<int(const std::string&)> countAmmo;
    Vornholt::Delegate<void(const std::string&, int)> takeAmmo;

    bool InWater() const { return inWater && inWater(); }
    bool HookBusy() const { return hookBusy && hookBusy(); }
    bool StartHookThrow() const { return startHookThrow && startHookThrow(); }
    void SetIcons(const eng::SpriteRef& attack, const eng::SpriteRef& select) const {
        if (setIcons) setIcons(attack, select);
    }
    void ShowRangedButtons(bool rangedHeld) const {
        if (showRangedButtons) showRangedButtons(rangedHeld);
    }
    void SpawnEffect(Vornholt::Equipment::SurfaceEffects effect, const eng::RaycastHit& hit) const {
        if (spawnEffect) spawnEffect(effect, hit);
    }
    int CountAmmo(const std::string& item) const { return countAmmo ? countAmmo(item) : kUnlimitedAmmo; }
    void TakeAmmo(const std::string& item, int count) const {
        if (takeAmmo) takeAmmo(item, count);
    }
    static constexpr int kUnlimitedAmmo = 1 << 20;
};

}  // namespace Tarnwick
