/*
 * Runs the console commands for building, crafting, aiming and stations. The handlers check their
 * words, find what they need through the game controller or the world, and report the first thing
 * missing. Where a button exists they go through it, so build, craft, interact and station depend
 * on the game's current state, while raft, place and damage work directly on the building parent
 * or a piece. Item names are resolved through the inventory, and an item can be built only if it
 * has a buildSet.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/automation/console.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/building/player_builder.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/screen_craft.h"
#include "game/inventory/screen_workbench.h"
#include "game/player/player_camera.h"
#include "game/scenes/raft_grower.h"
#include "game/core/game_controller.h"
#include "game/dev_commands.h"

namespace Tarnwick {

namespace {

using eng::CommandArgs;
using eng::CommandResult;

// How far the ray in AimedPiece reaches, in world units; a piece beyond it counts as not aimed at.
constexpr float kAimReach = 10.0f;
// The item that Raft lays. Its failure message spells the name out again, so change both together.
constexpr const char* kRaftFloorItem = "Floor";

// Gives null both when there is no world and when the world has no building parent, so callers
// need a single test.
BuildingParent* Buildings() {
    eng::World* world = eng::World::Current();
    return world ? world->FindObjectOfType<BuildingParent>(true) : nullptr;
}

// The piece the crosshair rests on, within reach.
BuildingPiece* AimedPiece() {
    GameController* gc = GameController::Existing();
    eng::Camera* cam = gc ? gc->WorldCam() : nullptr;
    if (!cam) return nullptr;
    // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the middle of the screen at any
    // resolution.
    const eng::Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    eng::RaycastHit hit;
    // Triggers are ignored, so a trigger volume in front of a piece does not take the hit.
    if (!eng::Physics::Raycast(ray, hit, kAimReach, eng::kDefaultRaycastLayers, eng::QueryTriggerInteraction::Ignore))
        return nullptr;
    // The collider may sit on a child of the piece, so the search goes up through the parents. A
    // hit on something that belongs to no piece gives null.
    return hit.collider ? hit.collider->GetGameObject().GetComponentInParent<BuildingPiece>() : nullptr;
}

CommandResult Damage(const CommandArgs& a) {
    const char* usage = "damage INDEX|aimed AMOUNT";
    float amount = 0.0f;
    // Zero is accepted and a negative amount is refused, so the command cannot be used to repair.
    if (a.size() != 3 || !eng::ParseFloat(a[2], amount) || amount < 0.0f) return CommandResult::Usage(usage);
    BuildingPiece* piece = nullptr;
    if (a[1] == "aimed") {
        piece = AimedPiece();
        if (!piece) return CommandResult::Fail("the crosshair is on no building piece");
    } else {
        int index = 0;
        if (!eng::ParseInt(a[1], index)) return CommandResult::Usage(usage);
        BuildingParent* parent = Buildings();
        if (!parent) return CommandResult::Fail("the scene has no building parent");
        std::vector<BuildingPiece*> pieces;
        // The list is fetched anew for each command, so an index refers to the pieces as they
        // stand now and not to an earlier listing.
        parent->GetPieces(pieces);
        // The sign is tested before the cast to size_t below, where -1 would become a huge index.
        // With 4 pieces, 0 to 3 pass.
        if (index < 0 || index >= static_cast<int>(pieces.size()))
            return CommandResult::Fail("no piece " + a[1] + " (there are " + std::to_string(pieces.size()) + ")");
        piece = pieces[static_cast<size_t>(index)];
    }
    piece->TakeDamage(amount);
    return CommandResult::Ok();
}

// The words place, rotate and cancel are tried before item names, so an item with one of those
// names could not be chosen here.
CommandResult Build(const CommandArgs& a) {
    const char* usage = "build ITEM|place|rotate|cancel";
    if (a.size() != 2) return CommandResult::Usage(usage);
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    if (!gc->building) return CommandResult::Fail("the scene has no builder");
    // Placing and rotating need build mode, while cancelling and choosing an item are passed on in
    // any state.
    const bool building = gc->state == PlayerState::BUILDING;
    if (a[1] == "place") {
        if (!building) return CommandResult::Fail("not in build mode");
        // CanPlace is asked first so that a refusal gets a reason; isParked tells a hidden preview
        // from one that is visible but refused.
        if (!gc->building->CanPlace())
            return CommandResult::Fail(gc->building->isParked ? "the preview is out of sight"
                                                              : "placing is refused here (the preview is red or moving)");
        gc->BuildPiece();
    } else if (a[1] == "rotate") {
        if (!building) return CommandResult::Fail("not in build mode");
        gc->RotateBuild();
    } else if (a[1] == "cancel") {
        gc->CancelBuild();
    } else {
        const Item* item = gc->inventory ? gc->inventory->FindItemByName(a[1]) : nullptr;
        if (!item) return CommandResult::Fail("no item named \"" + a[1] + "\"");
        // An item without a buildSet cannot be built, and the pointer is dereferenced just below.
        if (!item->buildSet) return CommandResult::Fail("\"" + a[1] + "\" is not a building piece");
        gc->SetBuild(*item->buildSet);
    }
    return CommandResult::Ok();
}

// Turns the view so the centre of the screen looks at a world point.
CommandResult Aim(const CommandArgs& a) {
    glm::vec3 target;
    if (a.size() != 4 || !eng::ParseFloat(a[1], target.x) || !eng::ParseFloat(a[2], target.y) ||
        !eng::ParseFloat(a[3], target.z))
        return CommandResult::Usage("aim X Y Z");
    // Both objects are needed: the world camera gives the point to look from, and the player
    // camera takes the angles.
    GameController* gc = GameController::Existing();
    eng::Camera* cam = gc ? gc->WorldCam() : nullptr;
    eng::World* world = eng::World::Current();
    Vornholt::PlayerCamera* look = world ? world->FindObjectOfType<Vornholt::PlayerCamera>() : nullptr;
    if (!cam || !look) return CommandResult::Fail("the scene has no player camera");
    const glm::vec3 d = target - cam->GetTransform().Position();
    // The level distance, kept apart from the height so that yaw comes from x and z alone and
    // pitch from the height against it.
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // Both parts must be near zero to fail, as then there is no direction at all. A point straight
    // above still works: the pitch is -90 and the yaw 0.
    if (flat < 1e-4f && std::abs(d.y) < 1e-4f) return CommandResult::Fail("the point is at the camera");
    // Yaw is measured from +Z toward +X, hence x first: an offset of (0, 0, 1) gives 0 degrees and
    // (1, 0, 0) gives 90.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    // The height is negated to fit that sign: a point 1 lower and 1 away gives atan2(1, 1), a
    // pitch of 45.
    const float pitch = glm::degrees(std::atan2(-d.y, flat));  // down is positive
    look->SetLookAngles({pitch, yaw});
    return CommandResult::Ok();
}

// Chooses the item on the crafting screen and presses its craft button.
CommandResult Craft(const CommandArgs& a) {
    if (a.size() != 2) return CommandResult::Usage("craft ITEM");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    ScreenCraft* screen = gc->screenCraft;
    if (!screen) return CommandResult::Fail("the scene has no crafting screen");
    const Item* item = gc->inventory ? gc->inventory->FindItemByName(a[1]) : nullptr;
    if (!item) return CommandResult::Fail("no item named \"" + a[1] + "\"");
    // Tested before Select, so a craft in progress does not have its choice changed under it.
    if (screen->isCrafting) return CommandResult::Fail("a craft is already running");
    if (!screen->Select(*item)) return CommandResult::Fail("\"" + a[1] + "\" is on no crafting tab");
    // Read after Select, because the answer has to be about the item just chosen and not the one
    // before it.
    if (!screen->isCanCraft) return CommandResult::Fail("the backpack lacks what \"" + a[1] + "\" needs");
    screen->CraftBtn();
    return CommandResult::Ok();
}

// A big raft in one go, for playing and screenshots: floors placed as a
// player would, ring by ring around the raft there is.
constexpr int kMaxRaftPieces = 20000;

CommandResult Raft(const CommandArgs& a) {
    const char* usage = "raft PIECES";
    int pieces = 0;
    if (a.size() != 2 || !eng::ParseInt(a[1], pieces)) return CommandResult::Usage(usage);
    // Rejects 0 and 20001 alike before the scene is touched, which bounds the work that one
    // command can start.
    if (pieces < 1 || pieces > kMaxRaftPieces)
        return CommandResult::Fail("PIECES must be 1 to " + std::to_string(kMaxRaftPieces));
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    BuildingParent* parent = Buildings();
    if (!parent) return CommandResult::Fail("the scene has no building parent");
    const Item* floor = gc->inventory ? gc->inventory->FindItemByName(kRaftFloorItem) : nullptr;
    if (!floor || !floor->buildSet) return CommandResult::Fail("no building item named \"Floor\"");
    const int placed = GrowRaft(*parent, *floor->buildSet, pieces);
    // A shortfall is reported as a failure, but this command takes back none of the floors already
    // placed.
    if (placed < pieces) return CommandResult::Fail("placed " + std::to_string(placed) + " floors of " + a[1]);
    return CommandResult::Ok();
}

// Puts a piece on the raft at once, without build mode or its cost: for
// setting up a raft to play on.
CommandResult Place(const CommandArgs& a) {
    const char* usage = "place ITEM X Y Z [YAW]";
    glm::vec3 at;
    float yaw = 0.0f;
    // The item is a[1], so the position starts at a[2]. With five words the yaw stays 0, and a
    // sixth sets it in degrees.
    if ((a.size() != 5 && a.size() != 6) || !eng::ParseFloat(a[2], at.x) || !eng::ParseFloat(a[3], at.y) ||
        !eng::ParseFloat(a[4], at.z) || (a.size() == 6 && !eng::ParseFloat(a[5], yaw)))
        return CommandResult::Usage(usage);
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    const Item* item = gc->inventory ? gc->inventory->FindItemByName(a[1]) : nullptr;
    if (!item) return CommandResult::Fail("no item named \"" + a[1] + "\"");
    if (!item->buildSet) return CommandResult::Fail("\"" + a[1] + "\" is not a building piece");
    BuildingParent* parent = Buildings();
    if (!parent) return CommandResult::Fail("the scene has no building parent");
    // The position goes in as typed, with no CanPlace test as in Build. A false result is reported
    // as a missing template.
    if (!parent->CreatePiece(*item->buildSet, at, eng::EulerToQuat({0.0f, yaw, 0.0f}), true))
        return CommandResult::Fail("\"" + a[1] + "\" has no piece template");
    return CommandResult::Ok();
}

// The interact button: uses what the crosshair rests on (or gets off the boat).
CommandResult Interact(const CommandArgs& a) {
    if (a.size() != 1) return CommandResult::Usage("interact");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    // No result comes back, so Ok means that the button was pressed, not that something was there
    // to use.
    gc->InteractBtn();
    return CommandResult::Ok();
}

// Chooses a recipe on the open station screen and starts it, or takes the result.
CommandResult Station(const CommandArgs& a) {
    if (a.size() != 2) return CommandResult::Usage("station ITEM|take");
    std::string why;
    GameController* gc = RunningController(why);
    if (!gc) return CommandResult::Fail(why);
    ScreenWorkbench* screen = gc->screenWorkbench;
    // The screen has to be open already, since its recipes depend on the station; this command
    // does not open one.
    if (!screen || !screen->IsShowed()) return CommandResult::Fail("no station screen is open");
    // Taking is handled before the item lookup, so "take" is not searched for as an item name.
    if (a[1] == "take") {
        if (!screen->isCanTake) return CommandResult::Fail("nothing is ready to take");
        screen->TakeBtn();
        return CommandResult::Ok();
    }
    const Item* item = gc->inventory ? gc->inventory->FindItemByName(a[1]) : nullptr;
    if (!item) return CommandResult::Fail("no item named \"" + a[1] + "\"");
    // A finished result blocks a new recipe just as a running one does; it has to be taken first.
    if (screen->isCrafting || screen->isCanTake) return CommandResult::Fail("the station is busy");
    // The order matters as in Craft: select first, then ask whether the chosen recipe can be paid
    // for.
    if (!screen->Select(*item)) return CommandResult::Fail("this station does not make \"" + a[1] + "\"");
    if (!screen->isCanCraft) return CommandResult::Fail("the backpack lacks what \"" + a[1] + "\" needs");
    screen->CraftBtn();
    return CommandResult::Ok();
}

}  // namespace

// The words registered here must differ from those in RegisterDevCommands, as both go to the same
// console.
void RegisterBuildingDevCommands(eng::Console& console) {
    console.Register("build", "build ITEM|place|rotate|cancel",
                     "Enters build mode with a building item's piece (no cost is checked), or places, rotates or "
                     "cancels as the HUD's buttons do.",
                     Build);
    console.Register("craft", "craft ITEM",
                     "Chooses the item on the crafting screen and presses craft (a building piece enters build "
                     "mode and each piece pays its recipe).",
                     Craft);
    console.Register("aim", "aim X Y Z", "Turns the view so the crosshair looks at a world point.", Aim);
    console.Register("raft", "raft PIECES",
                     "Places that many more floors around the raft, ring by ring (no cost), for a big raft to "
                     "play on or to take pictures of.",
                     Raft);
    console.Register("damage", "damage INDEX|aimed AMOUNT",
                     "Hits a placed piece (its index in /build/pieces, or the one under the crosshair) as a tool "
                     "would: it loses 2/3 to 3/2 of AMOUNT.",
                     Damage);
    console.Register("place", "place ITEM X Y Z [YAW]",
                     "Puts a building item's piece on the raft at a world position (no build mode, no cost).", Place);
    console.Register("interact", "interact",
                     "Presses interact: uses the chest, station, fishnet, door or boat under the crosshair, or gets "
                     "off the boat.",
                     Interact);
    console.Register("station", "station ITEM|take",
                     "On the open station screen: chooses the recipe and starts it, or takes the finished result.",
                     Station);
}

}  // namespace Tarnwick
