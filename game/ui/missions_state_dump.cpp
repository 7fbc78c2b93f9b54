/*
 * Adds the mission progress to the state dump as JSON, reading the current world's controller
 * afresh on each run.
 */
#include "game/ui/missions_state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/ui/mission_controller.h"

namespace Tarnwick {

void RegisterMissionsStateDump(eng::StateDump& dump) {
    dump.Add("missions", [](nlohmann::json& root) {
        const eng::World* world = eng::World::Current();
        const MissionController* missions = world ? world->FindObjectOfType<MissionController>() : nullptr;
        if (!missions || !missions->missionConfig) {
            root["missions"] = nullptr;
            return;
        }
        // Created explicitly as an array, so a config without missions yields [] and not null.
        nlohmann::json list = nlohmann::json::array();
        // One index serves all three lists, as MissionController::Init sizes its vectors from the
        // config.
        for (int i = 0; i < missions->Count(); ++i)
            list.push_back({{"amount", missions->amount[i]},
                            {"countToComplete", missions->missionConfig->missions[i].countToComplete},
                            {"isTake", static_cast<bool>(missions->isTake[i])}});
        root["missions"] = std::move(list);
    });
}

}  // namespace Tarnwick
