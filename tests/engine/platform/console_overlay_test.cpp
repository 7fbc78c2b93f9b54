// The in-window console runs typed lines through the console and shows them.
#include <gtest/gtest.h>

#include "engine/automation/console.h"
#include "engine/core/world.h"
#include "engine/platform/console_overlay.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

TEST(ConsoleOverlay, TypedLinesRunAndShowWithTheirResult) {
    eng::World world;
    eng::UISystem::Install(world);
    eng::Console console;
    int ran = 0;
    console.Register("ping", "ping", "", [&](const eng::CommandArgs&) {
        ++ran;
        return eng::CommandResult::Ok("pong");
    });
    eng::ConsoleOverlay overlay(world, console);
    overlay.TypeText("ping");  // closed: ignored
    overlay.SetOpen(true);
    overlay.TypeText("pinx");
    overlay.Backspace();
    overlay.TypeText("g");
    overlay.TypeText("`");  // the toggle key never lands in the line
    overlay.Submit();
    EXPECT_EQ(ran, 1);
    overlay.TypeText("nope");
    overlay.Submit();

    eng::GameObject* text = world.Find("consoleText");
    ASSERT_NE(text, nullptr);
    const std::string& shown = text->GetComponent<eng::Text>()->GetText();
    EXPECT_NE(shown.find("ping"), std::string::npos) << shown;
    EXPECT_NE(shown.find("unknown command \"nope\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("> _"), std::string::npos) << shown;

    overlay.SetOpen(false);
    EXPECT_EQ(world.Find("consoleText"), nullptr);  // hidden with its canvas
}

}  // namespace
