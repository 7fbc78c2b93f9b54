/*
 * Reports the hands' state as JSON and lets console commands drive the same hands. The dump
 * section and the three commands each look the controller up anew through Hands and keep no
 * pointer between calls, so a change of scene leaves nothing stale here. The commands check their
 * argument count first, then the hands, and answer with a usage, failure or success result.
 */
#include "game/equipment/equipment_state_dump.h"

#include "engine/automation/console.h"
#include "engine/automation/state_dump.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/config/enum_names.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/weapon_item.h"
#include "game/framework/humanoid.h"

namespace Tarnwick {

namespace {

// Null when there is no current world or it holds no controller, so callers check before use.
EquipmentController* Hands() {
    eng::World* world = eng::World::Current();
    return world ? world->FindObjectOfType<EquipmentController>(true) : nullptr;
}

// Gives JSON null when the animator is gone or has no current state; "next" is null when the
// animator has no next state.
nlohmann::json Machine(const eng::Ref<eng::Animator>& ref) {
    const eng::Animator* a = ref.Get();
    if (!a || !a->CurrentState()) return nullptr;
    const eng::AnimatorState* next = a->NextState();
    return {{"state", a->CurrentState()->name},
            {"time", a->NormalizedTime()},
            {"next", next ? nlohmann::json(next->name) : nlohmann::json(nullptr)},
            {"enabled", a->Enabled()}};
}

// A scene without hands gives null, while hands holding nothing still give an object, with "held",
// "type", "arms" and "tool" null and "hits" 0.
nlohmann::json HandsState() {
    const EquipmentController* hands = Hands();
    if (!hands) return nullptr;
    const WeaponItem* held = hands->weaponItm;
    nlohmann::json items = nlohmann::json::array();
    for (const WeaponItem* w : hands->weapons)
        if (w) items.push_back(w->weaponName);
    return {{"held", held ? nlohmann::json(held->weaponName) : nlohmann::json(nullptr)},
            {"type", held ? nlohmann::json(std::string(EnumName(held->wpnType))) : nlohmann::json(nullptr)},
            {"blockSelect", hands->isBlockSelect},
            {"oldWpn", hands->oldWpn},
            {"usingItem", hands->UsingItem.Active()},
            {"canUse", eng::Time::Now() > hands->m_NextTimeCanUseItem},
            {"armsVisible", held ? held->m_ArmsAreVisible : false},
            {"hits", held ? held->MeleeHits() : 0},
            {"arms", held ? Machine(held->animatorArms) : nlohmann::json(nullptr)},
            {"tool", held ? Machine(held->animatorWeapon) : nlohmann::json(nullptr)},
            {"items", std::move(items)}};
}

eng::CommandResult Equip(const eng::CommandArgs& a) {
    // The arguments include the command's own word, so "equip Axe" has size 2 and "equip Axe now"
    // size 3.
    if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && a[2] != "now"))
        return eng::CommandResult::Usage("equip NAME [now]");
    EquipmentController* hands = Hands();
    if (!hands) return eng::CommandResult::Fail("the scene has no hands");
    bool known = false;
    // The name must match exactly, upper and lower case included; empty slots in the list are
    // skipped.
    for (const WeaponItem* w : hands->weapons) known |= w && w->weaponName == a[1];
    if (!known) return eng::CommandResult::Fail("no hand-held item named \"" + a[1] + "\"");
    // A change under way blocks the plain form only; "now" goes ahead regardless and sets both
    // flags of SelectWeapon.
    if (hands->isBlockSelect && a.size() == 2)
        return eng::CommandResult::Fail("the hands are changing items");
    hands->SelectWeapon(a[1], a.size() == 3, a.size() == 3);
    return eng::CommandResult::Ok();
}

eng::CommandResult Use(const eng::CommandArgs& a) {
    if (a.size() != 1) return eng::CommandResult::Usage("use");
    EquipmentController* hands = Hands();
    if (!hands || !hands->_player) return eng::CommandResult::Fail("the scene has no hands");
    // A refusal is part of play (too soon, in the water, hands still down): the dump shows why.
    return eng::CommandResult::Ok(hands->_player->UseItem.Try(false, 0) ? "used" : "refused");
}

// The kind is checked before the swing is tried, so another held item is never asked to act as a
// hammer. A refused swing is a failure here, unlike in Use, where a refusal still counts as
// success.
eng::CommandResult Hammer(const eng::CommandArgs& a) {
    if (a.size() != 1) return eng::CommandResult::Usage("hammer");
    EquipmentController* hands = Hands();
    if (!hands || !hands->weaponItm) return eng::CommandResult::Fail("the scene has no hands");
    if (hands->weaponItm->wpnType != WeaponType::Hammer)
        return eng::CommandResult::Fail("the hands hold no hammer");
    return hands->weaponItm->TryUseHummerBuild() ? eng::CommandResult::Ok()
                                                 : eng::CommandResult::Fail("the hammer is still swinging");
}

}  // namespace

void AddEquipmentState(eng::StateDump& dump) {
    // The hands are looked up inside the callback, so the section can be added before a scene
    // exists.
    dump.Add("hands", [](nlohmann::json& root) { root["hands"] = HandsState(); });
}

void RegisterEquipmentCommands(eng::Console& console) {
    console.Register("equip", "equip NAME [now]",
                     "Puts a hand-held item into the hands (Unarmed, Hook, Hammer, Axe, Machete, Spear); "
                     "\"now\" skips the hand-over.",
                     Equip);
    console.Register("use", "use", "Uses the held item, as the attack button does.", Use);
    console.Register("hammer", "hammer", "Swings the held hammer, as placing a piece does.", Hammer);
}

}  // namespace Tarnwick
