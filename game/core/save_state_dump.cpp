/*
 * Adds two sections to the state dump, one on the saved game and one on the scene loader. The
 * callbacks capture nothing and look their object up on each call, so no pointer is held between
 * dumps. When the object is not found, its section is written as null.
 */
#include "game/core/save_state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "game/core/loader.h"
#include "game/core/save_controller.h"

namespace Tarnwick {

void RegisterSaveState(eng::StateDump& dump) {
    dump.Add("save", [](nlohmann::json& root) {
        const eng::World* world = eng::World::Current();
        const SaveController* save = world ? world->FindObjectOfType<SaveController>(true) : nullptr;
        if (!save) {
            root["save"] = nullptr;
            return;
        }
        const SaveController::LoadReport& load = save->LastLoad();
        // hasSave comes from the stored prefs but lastSave from this controller, so a save made in
        // an earlier run can show hasSave true beside a lastSave of "none".
        root["save"] = {{"hasSave", eng::Prefs::GetInt(SaveController::kHasSaveKey, 0) > 0},
                        {"lastSave", SaveController::SaveResultName(save->LastSave())},
                        {"lastLoad",
                         {{"loaded", load.loaded},
                          {"items", load.items}, {"chestItems", load.chestItems},
                          {"pieces", load.pieces},
                          {"skipped", load.skipped},
                          {"movedPlayer", load.movedPlayer}}}};
    });
    dump.Add("loader", [](nlohmann::json& root) {
        const Loader* loader = Loader::Existing();
        if (!loader) {
            root["loader"] = nullptr;
            return;
        }
        // Without a fade group the alpha is reported as 0, the same as for a fully clear cover.
        root["loader"] = {{"isLoading", loader->isLoading},
                          {"scene", loader->Loading()},
                          {"progress", loader->Progress()},
                          {"fade", loader->fade ? loader->fade->Alpha() : 0.0f}};
    });
}

}  // namespace Tarnwick
