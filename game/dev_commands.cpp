/*
 * Runs the general console commands: each handler checks its words, looks up the parts of the
 * scene it needs, calls into them and answers with Ok, Usage or Fail. The arguments start at a[1],
 * so the sizes tested are one more than the number of arguments. Most handlers get the game
 * through RunningController, which also supplies the failure text. RegisterDevCommands ties the
 * command words to the handlers and then lets the building commands add their own.
 */
#include "game/dev_commands.h"

#include <string>

#include "engine/automation/console.h"
#include "engine/core/world.h"
#include "engine/math/checked_float.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "game/core/game_controller.h"
#include "game/inventory/inventory_controller.h"
#include "game/ocean/debris_templates.h"
#include "game/ocean/object_controller.h"
#include "game/player/player_camera.h"
#include "game/player/player_movement.h"
#include "game/player/player_vitals.h"
#include "game/ui/touch_controls_setting.h"
#include "game/ui/mission_controller.h"

namespace Tarnwick {

namespace {

using eng::CommandArgs;
using eng::CommandResult;

// The count stays 1 when it is left out. The size test comes first in the condition, so a[2] is
// read only when it exists; "give Plank 0" ends in the usage text.
CommandResult Give(const CommandArgs& a) {
    int count = 1;
    if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && (!eng::ParseInt(a[2], count) || count < 1)))
        return CommandResult::Usage("give ITEM [COUNT]");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    if (!gc->inventory) return CommandResult::Fail("the scene has no inventory");
    const Item* item = gc->inventory->FindItemByName(a[1]);
    if (!item) return CommandResult::Fail("no item named \"" + a[1] + "\"");
    // False means that not everything fitted. The command still succeeds, with a note, because
    // part of the count may have gone in.
    const bool all = gc->inventory->AddItem(item, count, nullptr);
    return CommandResult::Ok(all ? "" : "the inventory is full; the rest was dropped");
}

CommandResult Teleport(const CommandArgs& a) {
    glm::vec3 p;
    if (a.size() != 4 || !eng::ParseFloat(a[1], p.x) || !eng::ParseFloat(a[2], p.y) ||
        !eng::ParseFloat(a[3], p.z))
        return CommandResult::Usage("teleport X Y Z");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    if (!gc->playerMove) return CommandResult::Fail("the scene has no player");
    gc->playerMove->SetPosition(p);
    return CommandResult::Ok();
}

CommandResult Look(const CommandArgs& a) {
    float yaw = 0, pitch = 0;
    if (a.size() != 3 || !eng::ParseFloat(a[1], yaw) || !eng::ParseFloat(a[2], pitch))
        return CommandResult::Usage("look YAW PITCH");
    // The camera is looked up in the world, not through the game controller, so this command does
    // not need RunningController.
    eng::World* world = eng::World::Current();
    Vornholt::PlayerCamera* look = world ? world->FindObjectOfType<Vornholt::PlayerCamera>() : nullptr;
    if (!look) return CommandResult::Fail("the scene has no player camera");
    // The command takes yaw first, but the angles go in as pitch, then yaw: "look 90 -10" passes
    // {-10, 90}.
    look->SetLookAngles({pitch, yaw});
    return CommandResult::Ok();
}

CommandResult Vitals(const CommandArgs& a) {
    float v = 0;
    if (a.size() != 3 || !eng::ParseFloat(a[2], v))
        return CommandResult::Usage("vitals health|food|oxygen|exp VALUE");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    PlayerVitals* vitals = gc->playerStats;
    if (!vitals) return CommandResult::Fail("the scene has no player vitals");
    // Health, food and oxygen take the number as typed, while exp is turned into an int first. An
    // unknown name falls through to the usage text, after the scene checks have passed.
    if (a[1] == "health")
        vitals->SetHealth(v);
    else if (a[1] == "food")
        vitals->SetFood(v);
    else if (a[1] == "oxygen")
        vitals->SetOxygenPlayer(v);
    else if (a[1] == "exp")
        vitals->SetExpPlayer(eng::SaturatingInt(v));
    else
        return CommandResult::Usage("vitals health|food|oxygen|exp VALUE");
    return CommandResult::Ok();
}

// Places one pooled piece of debris, either at given coordinates or in front of the camera. Both
// forms settle p and yaw first, and the shared code below then finds the kind and moves the piece.
CommandResult Spawn(const CommandArgs& a) {
    const char* usage = "spawn KIND X Z [HEADING] | spawn KIND ahead DISTANCE (KIND: Plank, Barrel, ...)";
    glm::vec3 p{0.0f};
    float yaw = 0.0f;
    // "spawn Barrel ahead 20" and "spawn Barrel 5 8" both have four words, so the word in a[2]
    // decides which form it is.
    const bool ahead = a.size() == 4 && a[2] == "ahead";
    if (ahead) {
        float distance = 0.0f;
        if (!eng::ParseFloat(a[3], distance)) return CommandResult::Usage(usage);
        GameController* gc = GameController::Existing();
        eng::Camera* cam = gc ? gc->WorldCam() : nullptr;
        if (!cam) return CommandResult::Fail("the scene has no world camera");
        glm::vec3 forward = cam->GetTransform().Forward();
        // Dropping the height and normalizing makes the distance run level, however far the view
        // is tilted. From (2, 3, 4) facing (0, -0.6, 0.8), distance 10 gives (2, 3, 14), and then
        // y is set to 0.
        forward.y = 0.0f;
        // Looking straight up or down leaves almost no level direction, and normalizing a zero
        // vector would divide by zero, so +Z is used instead.
        if (glm::length(forward) < 1e-4f) forward = {0.0f, 0.0f, 1.0f};
        p = cam->GetTransform().Position() + glm::normalize(forward) * distance;
        p.y = 0.0f;
        yaw = eng::QuatToEuler(cam->GetTransform().Rotation()).y + 90.0f;  // drifting across the view
    } else if ((a.size() != 4 && a.size() != 5) || !eng::ParseFloat(a[2], p.x) ||
               !eng::ParseFloat(a[3], p.z) || (a.size() == 5 && !eng::ParseFloat(a[4], yaw))) {
        return CommandResult::Usage(usage);
    }
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    if (!gc->objController) return CommandResult::Fail("the scene has no debris pools");
    // The names are collected while the search runs. The list is complete only when no kind
    // matched, which is the one case that prints it.
    const auto kinds = DebrisKinds();
    std::string names;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // "Barrel" or its template's full name "DebrisBarrel".
        if (kinds[i].templateName == a[1] || kinds[i].templateName == "Debris" + a[1]) {
            // The pools are asked for by a number starting at 1, in the order of DebrisKinds: the
            // first kind, i = 0, asks for 1.
            eng::GameObject* item = gc->objController->GetObjRes(static_cast<int>(i) + 1);
            if (!item) return CommandResult::Fail("every " + a[1] + " is in use");
            // Floating pieces drift along their forward axis.
            item->GetTransform().SetPositionAndRotation(p, eng::EulerToQuat({0.0f, yaw, 0.0f}));
            return CommandResult::Ok();
        }
        std::string_view name = kinds[i].templateName;
        // The prefix has six letters, so "DebrisBarrel" is listed as "Barrel", the short form the
        // command accepts.
        if (name.starts_with("Debris")) name.remove_prefix(6);
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return CommandResult::Fail("no debris kind \"" + a[1] + "\" (kinds: " + names + ")");
}

CommandResult Drop(const CommandArgs& a) {
    int count = 1;
    if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && (!eng::ParseInt(a[2], count) || count < 1)))
        return CommandResult::Usage("drop ITEM [COUNT]");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    // DropItem gets the name and not the item, so an unknown name has to be caught here to be
    // reported.
    if (!gc->inventory || !gc->inventory->FindItemByName(a[1]))
        return CommandResult::Fail("no item named \"" + a[1] + "\"");
    gc->DropItem(count, a[1]);
    return CommandResult::Ok();
}

CommandResult TouchControls(const CommandArgs& a) {
    if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return CommandResult::Usage("touchcontrols on|off");
    if (eng::World* world = eng::World::Current()) SetTouchControlsShown(*world, a[1] == "on");
    return CommandResult::Ok();
}

CommandResult Hook(const CommandArgs& a) {
    if (a.size() != 1) return CommandResult::Usage("hook");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    // HookThrow both tries the throw and tells whether it happened, so there is no separate check
    // beforehand.
    return gc->HookThrow() ? CommandResult::Ok() : CommandResult::Fail("the hook is busy");
}

// The game's own path for each action is in play; this one stands in for a
// mission's action when a script or a tester wants to reach its end.
CommandResult MissionCmd(const CommandArgs& a) {
    int dx = 0, count = 1;
    if (a.size() < 2 || a.size() > 3 || !eng::ParseInt(a[1], dx) ||
        (a.size() == 3 && (!eng::ParseInt(a[2], count) || count < 1)))
        return CommandResult::Usage("mission NUMBER [COUNT]");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    MissionController* missions = gc->missionController;
    if (!missions) return CommandResult::Fail("the scene has no missions");
    // This guards the indexing below: dx is used on both amount and missions, so it must be known
    // to exist first. The highest number named in the message is one less than the count.
    if (!missions->Has(dx))
        return CommandResult::Fail("no mission " + a[1] + " (0 to " + std::to_string(missions->Count() - 1) + ")");
    // The amount is read again on each pass, so the loop stops once the target is reached. If a
    // call adds one, a mission at 3 of 5 with COUNT 10 gets two calls, not ten.
    for (int i = 0; i < count && missions->amount[dx] < missions->missionConfig->missions[dx].countToComplete; ++i)
        missions->SetMission(dx);
    return CommandResult::Ok();
}

// Opens the backpack with the shared storage, as a chest piece on the raft does.
CommandResult ChestCmd(const CommandArgs& a) {
    if (a.size() != 1) return CommandResult::Usage("chest");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    // The check is made here so that a refusal can be explained; OpenChest is called only after it
    // passes.
    if (!gc->CheckCanSelect()) return CommandResult::Fail("not now: the hook is out or the player is in the water");
    gc->OpenChest(nullptr);
    return CommandResult::Ok();
}

}  // namespace

// Sets `why` only when it returns null; on success the caller's string is left as it was.
GameController* RunningController(std::string& why) {
    GameController* gc = GameController::Existing();
    if (!gc) why = "no game is running (load the \"Game\" scene)";
    return gc;
}

// The usage text given here is separate from the one each handler returns, so a change to a
// command's arguments has to be made in both.
void RegisterDevCommands(eng::Console& console) {
    console.Register("give", "give ITEM [COUNT]",
                     "Puts items into the inventory (what does not fit is dropped).", Give);
    console.Register("teleport", "teleport X Y Z", "Puts the player's feet at a world position.", Teleport);
    console.Register("look", "look YAW PITCH", "Turns the view (degrees; pitch up is negative).", Look);
    console.Register("vitals", "vitals health|food|oxygen|exp VALUE", "Sets one of the player's vitals.",
                     Vitals);
    console.Register("spawn", "spawn KIND X Z [HEADING] | spawn KIND ahead DISTANCE",
                     "Sets a floating piece of debris adrift at a position.", Spawn);
    console.Register("drop", "drop ITEM [COUNT]", "Drops a bag of items in front of the camera.", Drop);
    console.Register("touchcontrols", "touchcontrols on|off",
                     "Shows or hides the on-screen stick and look pad (kept as a setting).", TouchControls);
    console.Register("hook", "hook", "Throws the hook where the camera looks.", Hook);
    console.Register("chest", "chest", "Opens the backpack with the chest storage beside it.", ChestCmd);
    console.Register("mission", "mission NUMBER [COUNT]",
                     "Counts COUNT actions toward a mission (a taken mission does not count).", MissionCmd);
    // Called from here so that registering the general commands brings in the building ones too.
    RegisterBuildingDevCommands(console);
}

}  // namespace Tarnwick
