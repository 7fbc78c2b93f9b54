/*
 * Lets scripts change the touch layout and the accessibility settings, and read both back as JSON.
 * Commands parse their arguments in full before they touch a setting, so a mistyped command
 * answers with its usage and changes nothing. Layout commands go through the scene's
 * TouchLayoutView, while the accessibility ones call static Accessibility functions and need no
 * scene. The state half looks up the world and its views at each dump and writes null for what the
 * scene lacks.
 */
#include "game/settings_commands.h"

#include <nlohmann/json.hpp>

#include "engine/automation/console.h"
#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/rect_transform.h"
#include "game/core/common/accessibility.h"
#include "game/ui/accessible_hud.h"
#include "game/ui/screen_touch_layout.h"
#include "game/ui/touch_layout_view.h"

namespace Tarnwick {

namespace {

using eng::CommandArgs;
using eng::CommandResult;

constexpr const char* kLayoutUsage = "layout reset | layout CONTROL DX DY SCALE";

// Null without a world or without a view; the Layout command and the layout dump both have to
// check.
TouchLayoutView* LayoutView() {
    eng::World* world = eng::World::Current();
    return world ? world->FindObjectOfType<TouchLayoutView>(true) : nullptr;
}

// The view is looked up before the arguments are read, so in a scene without one even a malformed
// command reports missing touch controls.
CommandResult Layout(const CommandArgs& a) {
    TouchLayoutView* view = LayoutView();
    if (!view) return CommandResult::Fail("no touch controls in this scene");
    if (a.size() == 2 && a[1] == "reset") {
        view->ResetLayout();
        return CommandResult::Ok();
    }
    if (a.size() != 5) return CommandResult::Usage(kLayoutUsage);
    const int index = TouchLayout::IndexOf(a[1]);
    if (index < 0) return CommandResult::Fail("no control \"" + a[1] + "\"");
    // Parsed into a local placement first, so a bad number cannot leave a half-changed control.
    // "layout btnJump 40 -20 1.5" gives offset (40, -20) and scale 1.5; a scale of 0 or below gets
    // the usage text.
    ControlPlacement p;
    if (!eng::ParseFloat(a[2], p.offset.x) || !eng::ParseFloat(a[3], p.offset.y) ||
        !eng::ParseFloat(a[4], p.scale) || p.scale <= 0.0f)
        return CommandResult::Usage(kLayoutUsage);
    view->Layout().Set(index, p);
    // Set changes the layout in the view; this separate call stores it.
    view->SaveLayout();
    return CommandResult::Ok();
}

// Returns whether the argument was valid, not the switch's value, which goes to on. On false, on
// is left as it was.
bool OnOff(const CommandArgs& a, bool& on) {
    if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return false;
    on = a[1] == "on";
    return true;
}

CommandResult TextSize(const CommandArgs& a) {
    float percent = 0.0f;
    if (a.size() != 2 || !eng::ParseFloat(a[1], percent)) return CommandResult::Usage("textsize 100|125|150");
    // Just the listed sizes are accepted, with no rounding: 125 matches, 126 falls through to the
    // usage text. The float comparison is exact because whole numbers this small have exact float
    // values.
    for (int size : Accessibility::kTextSizes)
        if (static_cast<float>(size) == percent) {
            Accessibility::SetTextSizePercent(size);
            return CommandResult::Ok();
        }
    return CommandResult::Usage("textsize 100|125|150");
}

CommandResult ColourBlind(const CommandArgs& a) {
    bool on = false;
    if (!OnOff(a, on)) return CommandResult::Usage("colourblind on|off");
    Accessibility::SetColourBlind(on);
    return CommandResult::Ok();
}

CommandResult Subtitles(const CommandArgs& a) {
    bool on = false;
    if (!OnOff(a, on)) return CommandResult::Usage("subtitles on|off");
    Accessibility::SetSubtitles(on);
    return CommandResult::Ok();
}

nlohmann::json DescribeLayout(const TouchLayoutView& view) {
    const eng::World* world = eng::World::Current();
    const ScreenTouchLayout* editor = world ? world->FindObjectOfType<ScreenTouchLayout>(true) : nullptr;
    nlohmann::json controls = nlohmann::json::object();
    for (int i = 0; i < TouchLayout::kCount; ++i) {
        const ControlPlacement& p = view.Layout().At(i);
        // The JSON library reads a braced list as an object when each element is a pair starting
        // with a string, and otherwise as an array. So this becomes an object whose offset is a
        // two-number array.
        nlohmann::json c{{"offset", {p.offset.x, p.offset.y}}, {"scale", p.scale}};
        // A control without a rect still gets its offset and scale, but no center or size keys.
        if (const eng::RectTransform* rect = view.RectOf(i)) {
            const glm::vec2 center = rect->CanvasCenter(), size = rect->Size();
            c["center"] = {center.x, center.y};
            c["size"] = {size.x, size.y};
        }
        // False when the scene has no layout editor, so the key is present for each control.
        c["placeholder"] = editor && editor->PlaceholderShown(i);
        controls[TouchLayout::kNames[static_cast<size_t>(i)]] = std::move(c);
    }
    return {{"controls", std::move(controls)},
            {"dpi", eng::Screen::Dpi()},
            {"dpiScale", view.DpiScale()},
            {"touchShown", view.TouchShown()},
            {"editing", view.editing},
            {"selected", editor ? nlohmann::json(TouchLayout::kNames[static_cast<size_t>(editor->Selected())])
                                : nlohmann::json(nullptr)}};
}

}  // namespace

void RegisterSettingsCommands(eng::Console& console) {
    console.Register("layout", kLayoutUsage,
                     "Puts an on-screen control (stick, lookPad, btnAttack, btnJump, btnHook, btnTake, "
                     "btnInteract, btnAim, btnReload) DX DY canvas units from its default place at SCALE times "
                     "its size, or every control back; kept in the store.",
                     Layout);
    console.Register("textsize", "textsize 100|125|150", "The UI's text size in percent (kept as a setting).",
                     TextSize);
    console.Register("colourblind", "colourblind on|off",
                     "The colour-blind-safe build preview and HUD bars (kept as a setting).", ColourBlind);
    console.Register("subtitles", "subtitles on|off",
                     "Info messages for the important sounds (kept as a setting).", Subtitles);
}

// The callbacks capture nothing and so hold no pointer into a scene that may since have been
// replaced.
void RegisterSettingsState(eng::StateDump& dump) {
    dump.Add("layout", [](nlohmann::json& root) {
        const TouchLayoutView* view = LayoutView();
        nlohmann::json layout = view ? DescribeLayout(*view) : nlohmann::json(nullptr);
        const eng::InputSystem* input = eng::InputSystem::Current();
        // The view check matters: indexing a null JSON value by key turns it into an object, and
        // the layout would no longer read as null.
        if (view && input) layout["scheme"] = eng::InputSchemeName(input->Scheme());
        root["layout"] = std::move(layout);
    });
    dump.Add("accessibility", [](nlohmann::json& root) {
        const eng::World* world = eng::World::Current();
        const AccessibleHud* hud = world ? world->FindObjectOfType<AccessibleHud>(true) : nullptr;
        root["accessibility"] = {{"textSize", Accessibility::TextSizePercent()},
                                 {"textScale", eng::Text::SizeScale()},
                                 {"colourBlind", Accessibility::ColourBlind()},
                                 {"subtitles", Accessibility::Subtitles()},
                                 {"buildMark", hud ? nlohmann::json(hud->BuildMarkState()) : nlohmann::json(nullptr)}};
    });
}

}  // namespace Tarnwick
