/*
 * Connects the UI to the console and the state dump by registering one callback with each. Both
 * callbacks hold references, so the UI event system and the world must outlive them.
 */
#include "engine/platform/ui_commands.h"

#include "engine/automation/console.h"
#include "engine/automation/state_dump.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_state.h"

namespace eng {

void RegisterUiCommands(Console& console, UIEventSystem& ui) {
    console.Register(
        "press", "press NAME",
        "Taps the UI button of that name at its centre; fails when it is unknown, hidden, covered or "
        "not interactable.",
        [&ui](const CommandArgs& a) {
            // The command's own name is a[0], so one argument makes a size of 2.
            if (a.size() != 2) return CommandResult::Fail("usage: press NAME");
            std::string why = ui.PressButton(a[1]);
            return why.empty() ? CommandResult::Ok() : CommandResult::Fail(why);
        });
}

void RegisterUiState(StateDump& dump, World& world) {
    // DescribeUI runs when the dump is taken, not at registration.
    dump.Add("ui", [&world](nlohmann::json& root) { root["ui"] = DescribeUI(world); });
}

}  // namespace eng
