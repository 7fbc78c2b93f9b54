/*
 * Adds a "supply" section to the state dump, built from the running game's controller and its
 * supply screen each time the dump calls the lambda.
 */
#include "game/core/supply_state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/state_dump.h"
#include "game/core/game_controller.h"
#include "game/inventory/screen_chest_supply.h"

namespace Tarnwick {

namespace {

nlohmann::json Names(const std::array<const Item*, ScreenChestSupply::kSlots>& items) {
    nlohmann::json names = nlohmann::json::array();
    // An empty slot becomes a JSON null instead of being left out, so a name's place in the array
    // is its slot number.
    for (const Item* item : items) names.push_back(item ? nlohmann::json(item->nameItem) : nlohmann::json(nullptr));
    return names;
}

}  // namespace

void RegisterSupplyStateDump(eng::StateDump& dump) {
    dump.Add("supply", [](nlohmann::json& root) {
        const GameController* gc = GameController::Existing();
        const ScreenChestSupply* screen = gc ? gc->screenSupply : nullptr;
        if (!screen) {
            root["supply"] = nullptr;
            return;
        }
        // A screen is found only through gc, so gc is not null from here on. With no chest
        // waiting, timeLeft reads 0 whatever the timer holds.
        root["supply"] = {{"isStarterPack", screen->isStarterPack},
                          {"starterPack", Names(screen->itemsStarterpack)},
                          {"isCanTake", screen->isCanTake},
                          {"chest", Names(screen->itemsSupply)},
                          {"isHasChest", gc->isHasChest},
                          {"timeLeft", gc->isHasChest ? gc->timerUpdSupply : 0.0f}};
    });
}

}  // namespace Tarnwick
