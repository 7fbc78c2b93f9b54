/*
 * Reports the ranged weapons as JSON and drives the held one from the console. Nothing is kept
 * between calls: the equipment controller is looked up afresh in the current world, and without
 * one the report is null and the commands fail. The report gathers the controller's weapons, the
 * launched arrows in the world, the pools and the surface effects. The commands go through the
 * player's own actions, which may refuse to fire, aim or reload.
 */
#include "game/equipment/ranged_state_dump.h"

#include <algorithm>
#include <vector>

#include "engine/automation/console.h"
#include "engine/automation/state_dump.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/object_pool.h"
#include "game/equipment/shafted_projectile.h"
#include "game/equipment/surface_manager.h"
#include "game/equipment/weapon_corrector.h"
#include "game/equipment/weapon_item.h"
#include "game/framework/humanoid.h"

namespace Tarnwick {

namespace {

EquipmentController* Hands() {
    eng::World* world = eng::World::Current();
    return world ? world->FindObjectOfType<EquipmentController>(true) : nullptr;
}

nlohmann::json Vec(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

nlohmann::json Weapon(const WeaponItem& w, const EquipmentController& hands) {
    const WeaponItem::LastHit& h = w.LastShot();
    // Stays null until the weapon has a recorded hit. Inside a hit, an empty surface or target
    // name also becomes null, so a reader can tell "none" from a name.
    nlohmann::json hit = nullptr;
    if (h.any)
        hit = {{"surface", h.surface.empty() ? nlohmann::json(nullptr) : nlohmann::json(h.surface)},
               {"point", Vec(h.point)},
               {"distance", h.distance},
               {"damage", h.damage},
               {"impulse", h.impulse},
               {"target", h.target.empty() ? nlohmann::json(nullptr) : nlohmann::json(h.target)}};
    const bool held = hands.weaponItm == &w;
    // The reload belongs to the player and not to a weapon, so it counts only for the weapon in
    // hand; without the held test every weapon listed would show as reloading.
    const bool reloading = held && hands._player && hands._player->Reload.Active();
    // The reserve is capped at kUnlimitedAmmo. The time left is the loop's end minus now, held at
    // zero or above: an end at 12.5 seen at 11.0 gives 1.5, and seen at 13.0 gives 0. Parts that a
    // weapon lacks, such as the arrow on a gun, are null and not false or 0.
    return {{"ammo", w.ammo},
            {"magazine", w.MagazineSize()},
            {"reserve", std::min(w.ReserveAmmo(), EquipmentLinks::kUnlimitedAmmo)},
            {"reloading", reloading},
            {"reloadLeft", reloading ? std::max(0.0f, w.m_ReloadLoopEndTime - eng::Time::Now()) : 0.0f},
            {"shots", w.ShotsFired()},
            {"dryFires", w.DryFires()},
            {"reloads", w.ReloadsDone()},
            {"cartridgesShown", w.weaponCorrector ? nlohmann::json(w.weaponCorrector->ShownCount()) : nlohmann::json(nullptr)},
            {"arrowOnString", w.FPProjectile ? nlohmann::json(w.FPProjectile->ActiveSelf()) : nlohmann::json(nullptr)},
            {"lastHit", std::move(hit)}};
}

nlohmann::json RangedState() {
    const EquipmentController* hands = Hands();
    if (!hands) return nullptr;
    // Keyed by weapon name, so names have to differ for each weapon to keep its own entry. Null
    // slots and weapons that are not ranged are left out.
    nlohmann::json weapons = nlohmann::json::object();
    for (const WeaponItem* w : hands->weapons)
        if (w && w->IsRanged()) weapons[w->weaponName] = Weapon(*w, *hands);
    const WeaponItem* held = hands->weaponItm;
    nlohmann::json arrows = nlohmann::json::array();
    std::vector<Vornholt::ShaftedProjectile*> found;
    if (eng::World* world = eng::World::Current()) world->FindObjectsOfType(found);
    for (const Vornholt::ShaftedProjectile* a : found) {
        // Being released to the pool clears the launched flag, so arrows waiting there are
        // skipped.
        if (!a->Launched()) continue;
        const eng::GameObject* in = a->StuckIn();
        // Flying means only that nothing has been met yet. An arrow floating in the sea is
        // therefore neither flying nor stuck.
        arrows.push_back({{"position", Vec(a->GetTransform().Position())},
                          {"flying", !a->Done()},
                          {"stuck", a->Stuck()},
                          {"stuckIn", in ? nlohmann::json(in->Name()) : nlohmann::json(nullptr)}});
    }
    // Without a pooling manager this stays an empty object, so the key is present either way; the
    // surface effects below work alike.
    nlohmann::json pools = nlohmann::json::object();
    if (hands->pooling)
        for (const auto& [id, pool] : hands->pooling->Pools())
            pools[id] = {{"size", pool.CurrentSize()}, {"max", pool.MaxSize()}, {"inUse", pool.InUseCount()},
                         {"available", pool.AvailableCount()}};
    nlohmann::json surfaces = nlohmann::json::object();
    if (hands->surfaces)
        for (const auto& s : hands->surfaces->Surfaces()) surfaces[s.Name] = s.m_Spawned;
    // Held is null both for empty hands and for an item that is not ranged.
    return {{"held", held && held->IsRanged() ? nlohmann::json(held->weaponName) : nlohmann::json(nullptr)},
            {"aiming", hands->_player ? hands->_player->Aim.Active() : false},
            {"weapons", std::move(weapons)},
            {"projectiles", std::move(arrows)},
            {"pools", std::move(pools)},
            {"pendingReleases", hands->pooling ? hands->pooling->PendingReleases() : 0},
            {"effects", std::move(surfaces)}};
}

// Accepts a null controller, so the commands can pass on the lookup's result unchecked. They use
// the answer as a test and then act through the player, which they check separately.
WeaponItem* HeldRanged(EquipmentController* hands) {
    return hands && hands->weaponItm && hands->weaponItm->IsRanged() ? hands->weaponItm : nullptr;
}

eng::CommandResult Fire(const eng::CommandArgs& a) {
    // The command word itself is the first argument, so a size of 1 means that nothing follows it.
    if (a.size() != 1) return eng::CommandResult::Usage("fire");
    EquipmentController* hands = Hands();
    if (!HeldRanged(hands) || !hands->_player) return eng::CommandResult::Fail("the hands hold no gun or bow");
    // A refusal is still an Ok result with its own text; Fail is kept for when there is nothing to
    // act on.
    return eng::CommandResult::Ok(hands->_player->UseItem.Try(false, 0) ? "fired" : "refused");
}

eng::CommandResult Aim(const eng::CommandArgs& a) {
    if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return eng::CommandResult::Usage("sights on|off");
    EquipmentController* hands = Hands();
    if (!HeldRanged(hands) || !hands->_player) return eng::CommandResult::Fail("the hands hold no gun or bow");
    if (a[1] == "off") {
        // Lowering is forced and cannot be refused, so it succeeds without a text, unlike raising
        // the sights below.
        hands->_player->Aim.ForceStop();
        return eng::CommandResult::Ok();
    }
    return eng::CommandResult::Ok(hands->_player->Aim.TryStart(false) ? "aiming" : "refused");
}

eng::CommandResult Reload(const eng::CommandArgs& a) {
    if (a.size() != 1) return eng::CommandResult::Usage("reload");
    EquipmentController* hands = Hands();
    if (!HeldRanged(hands) || !hands->_player) return eng::CommandResult::Fail("the hands hold no gun or bow");
    // Refused when the magazine is full, a reload runs or the backpack has no rounds: the dump shows which.
    return eng::CommandResult::Ok(hands->_player->Reload.TryStart(false) ? "reloading" : "refused");
}

}  // namespace

void AddRangedState(eng::StateDump& dump) {
    // The state is gathered when the dump calls this, not when it is added.
    dump.Add("ranged", [](nlohmann::json& root) { root["ranged"] = RangedState(); });
}

void RegisterRangedCommands(eng::Console& console) {
    console.Register("fire", "fire", "Fires the held gun or bow, as the attack button does; prints fired or refused.",
                     Fire);
    console.Register("sights", "sights on|off",
                     "Aims the held gun or bow (its sights to the eye, as holding the aim input does), or lowers it.",
                     Aim);
    console.Register("reload", "reload", "Reloads the held gun or bow from the backpack's rounds.", Reload);
}

}  // namespace Tarnwick
