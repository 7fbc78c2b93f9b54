/*
 * Registers console commands that let a script save, kill the player, leave the death screen or go
 * to the menu. The handlers share one shape: check the argument count, look up the object to act
 * on, check the state it is in, then act and report. The lookups run afresh on each call and may
 * find nothing, in which case the command fails with a reason. Restart and continue share
 * AfterDeath and differ just in the ScreenDeath member they pass to it.
 */
#include "game/session_commands.h"

#include <string>

#include "engine/automation/console.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/loader.h"
#include "game/core/save_controller.h"
#include "game/player/player_vitals.h"
#include "game/ui/screen_death.h"

namespace Tarnwick {

namespace {

using eng::CommandArgs;
using eng::CommandResult;

// Fills why just when it returns null, so a caller can hand the string straight to Fail.
GameController* RunningGame(std::string& why) {
    GameController* gc = GameController::Existing();
    if (!gc) why = "no game is running (load the \"Game\" scene)";
    return gc;
}

CommandResult Save(const CommandArgs& a) {
    // Element 0 is the command's own name, so a size of 1 means nothing was typed after it.
    if (a.size() != 1) return CommandResult::Usage("save");
    std::string why;
    GameController* gc = RunningGame(why);
    if (!gc) return CommandResult::Fail(why);
    if (!gc->saveController) return CommandResult::Fail("the scene has no save controller");
    if (gc->saveController->SaveAndAnnounce()) return CommandResult::Ok(SaveController::kSavedMessage);
    // LastSave gives the reason for the attempt just made, so it is read after SaveAndAnnounce.
    return CommandResult::Fail(std::string("not saved: ") +
                               SaveController::SaveResultName(gc->saveController->LastSave()));
}

CommandResult Die(const CommandArgs& a) {
    if (a.size() != 1) return CommandResult::Usage("die");
    std::string why;
    GameController* gc = RunningGame(why);
    if (!gc) return CommandResult::Fail(why);
    if (!gc->IsGameRunning()) return CommandResult::Fail("the player is already dead");
    // The vitals are optional: without them DeadPlayer still runs.
    if (gc->playerStats) gc->playerStats->SetHealth(0.0f);
    gc->DeadPlayer();
    return CommandResult::Ok();
}

// Restart and continue press the death screen's own buttons' actions.
CommandResult AfterDeath(const CommandArgs& a, void (ScreenDeath::*action)()) {
    // The name typed picks the usage text, as two commands arrive here; the empty check keeps a[0]
    // in bounds.
    if (a.size() != 1) return CommandResult::Usage(a.empty() ? "restart" : a[0]);
    std::string why;
    GameController* gc = RunningGame(why);
    if (!gc) return CommandResult::Fail(why);
    if (gc->gameState != GameState::HOLD) return CommandResult::Fail("the player is not dead");
    eng::World* world = eng::World::Current();
    // A missing world and a missing screen both end as null and give the same failure.
    ScreenDeath* screen = world ? world->FindObjectOfType<ScreenDeath>(true) : nullptr;
    if (!screen) return CommandResult::Fail("the scene has no death screen");
    (screen->*action)();
    return CommandResult::Ok();
}

CommandResult Menu(const CommandArgs& a) {
    if (a.size() != 1) return CommandResult::Usage("menu");
    // Needs the loader and not a game controller, so it can also work where no game is running.
    Loader* loader = Loader::Existing();
    if (!loader) return CommandResult::Fail("no loader: the scene was not built by the game");
    if (loader->isLoading) return CommandResult::Fail("a scene is being loaded");
    loader->GoToMenu();
    return CommandResult::Ok();
}

}  // namespace

void RegisterSessionCommands(eng::Console& console) {
    console.Register("save", "save", "Saves the game, as the settings screen's Save does.", Save);
    console.Register("die", "die", "The player dies: the death screen shows.", Die);
    console.Register("restart", "restart",
                     "After death: start again with 50 health, 30 food and an empty backpack.",
                     [](const CommandArgs& a) { return AfterDeath(a, &ScreenDeath::Restart); });
    console.Register("continue", "continue",
                     "After death: go on with full health and food and the items kept.",
                     [](const CommandArgs& a) { return AfterDeath(a, &ScreenDeath::ContinueGame); });
    console.Register("menu", "menu", "Leaves for the main menu.", Menu);
}

}  // namespace Tarnwick
