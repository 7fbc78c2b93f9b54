/*
 * Adds a "screens" entry to the state dump by walking the controller's list when the dump's
 * callback runs.
 */
#include "game/ui/screens_state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/state_dump.h"
#include "engine/core/game_object.h"
#include "game/ui/screen_framework/screens_controller.h"

namespace Tarnwick {

void RegisterScreensState(eng::StateDump& dump) {
    dump.Add("screens", [](nlohmann::json& root) {
        const ScreensController* screens = ScreensController::Existing();
        if (!screens) {
            // Null is kept apart from an empty array, which means a controller exists but none of
            // its screens is showing.
            root["screens"] = nullptr;
            return;
        }
        nlohmann::json shown = nlohmann::json::array();
        for (const eng::Ref<GUIScreen>& ref : screens->screens)
            if (const GUIScreen* s = ref.Get(); s && s->IsShowed())
                shown.push_back(s->GetGameObject().Name());
        root["screens"] = std::move(shown);
    });
}

}  // namespace Tarnwick
