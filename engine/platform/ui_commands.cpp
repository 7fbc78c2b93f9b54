#include "engine/platform/ui_commands.h"

#include "engine/automation/console.h"
#include "engine/ui/ui_event_system.h"

namespace eng {

void RegisterUiCommands(Console& console, UIEventSystem& ui) {
    console.Register(
        "press", "press NAME",
        "Taps the UI button of that name at its centre; fails when it is unknown, hidden, covered or "
        "not interactable.",
        [&ui](const CommandArgs& a) {
            if (a.size() != 2) return CommandResult::Fail("usage: press NAME");
            std::string why = ui.PressButton(a[1]);
            return why.empty() ? CommandResult::Ok() : CommandResult::Fail(why);
        });
}

}  // namespace eng
