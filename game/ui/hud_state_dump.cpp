/*
 * Adds the player's vitals and the HUD's flags to the state dump as JSON. The registered callback
 * looks up the world, the vitals and the controller anew on each run, so it keeps no pointer
 * across a scene change. Whatever is absent is written as null rather than left out.
 */
#include "game/ui/hud_state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/player/player_vitals.h"
#include "game/ui/damage_ui.h"
#include "game/ui/gui_controller.h"

namespace Tarnwick {

namespace {

nlohmann::json Vitals(const PlayerVitals* v) {
    if (!v) return nullptr;
    return {{"health", v->Health()},       {"maxHealth", v->maxHealth},  {"food", v->Food()},
            {"oxygen", v->OxygenPlayer()}, {"underwater", v->IsWater()}, {"exp", v->ExpPlayer()},
            {"level", v->LvlPlayer()}};
}

// What the "ui" fields do not say: the controller's own flags and the flash.
nlohmann::json Hud(const GUIController* gui) {
    if (!gui) return nullptr;
    const DamageUI* damage = gui->damageUI.Get();
    // The flash value needs both the DamageUI and its image, the fading flag only the DamageUI.
    // Both branches are wrapped in json because a conditional needs one common type.
    return {
        {"oxygenShown", gui->showedOxy},
        {"inventoryOpen", gui->isOpenInventory},
        {"damageFlash",
         damage && damage->m_Image ? nlohmann::json(damage->m_Image->Alpha()) : nlohmann::json(nullptr)},
        {"damageFading", damage ? nlohmann::json(damage->Fading()) : nlohmann::json(nullptr)},
    };
}

}  // namespace

void RegisterHudState(eng::StateDump& dump) {
    dump.Add("hud", [](nlohmann::json& root) {
        const eng::World* world = eng::World::Current();
        root["vitals"] = world ? Vitals(world->FindObjectOfType<PlayerVitals>()) : nullptr;
        root["hud"] = Hud(GUIController::Existing());
    });
}

}  // namespace Tarnwick
