/*
 * Hands the game's procedural art to the engine: mesh builders and the rope texture under their
 * names, then icon designs and their aliases. Meshes come from a table walked in a loop, so a new
 * one needs a single row pairing its name with a builder. Functions are passed on, not results;
 * this code builds no mesh or texture itself. RegisterContent is the way in and does its work once
 * per run, so repeated calls do nothing more.
 */
#include "game/content/register_content.h"

#include "engine/render/art/icon_atlas.h"
#include "engine/render/art/procedural_art.h"
#include "game/content/debris_art.h"
#include "game/content/furniture_art.h"
#include "game/content/hand_art.h"
#include "game/content/icon_painters.h"
#include "game/content/procedural_textures.h"
#include "game/content/raft_art.h"
#include "game/content/sea_floor_art.h"
#include "game/content/ranged_art.h"
#include "game/content/shark_art.h"
#include "game/content/shark_model_art.h"
#include "game/content/station_art.h"
#include "game/content/tool_art.h"

namespace Tarnwick {

namespace {

void RegisterMeshes() {
    // A local pair for the table. The name is only a view, which works because its characters are
    // string literals that live as long as the program.
    struct Mesh {
        std::string_view name;
        eng::ProceduralArt::MeshBuild build;
    };
    // The strings are the keys the meshes are registered under and need not follow the function
    // names: Hook uses BuildHookHead. Renaming one changes what callers must ask for, and a name
    // should appear once.
    static const Mesh meshes[] = {
        {"FloorPlank", art::BuildFloorPlank},
        {"Foundation", art::BuildFoundation},
        {"Pillar", art::BuildPillar},
        {"Wall", art::BuildWall},
        {"DoorFrame", art::BuildDoorFrame},
        {"Door", art::BuildDoor},
        {"Ladder", art::BuildLadder},
        {"DebrisPlank", art::BuildDebrisPlank},
        {"Barrel", art::BuildBarrel},
        {"Crate", art::BuildCrate},
        {"PlasticBottle", art::BuildPlasticBottle},
        {"Leaves", art::BuildLeaves},
        {"SupplyChest", art::BuildSupplyChest},
        {"ItemBag", art::BuildItemBag},
        {"Shark", art::BuildShark},
        {"Hook", art::BuildHookHead},
        {"ToolHook", art::BuildToolHook},
        {"ToolHammer", art::BuildToolHammer},
        {"ToolSpear", art::BuildToolSpear},
        {"ToolBow", art::BuildToolBow},
        {"ToolAxe", art::BuildToolAxe},
        {"ToolGun", art::BuildToolGun},
        {"Arrow", art::BuildArrow},
        {"Arms", art::BuildArms},
        {"FPForearmR", art::BuildForearmR},
        {"FPForearmL", art::BuildForearmL},
        {"FPHandR", art::BuildHandR},
        {"FPHandL", art::BuildHandL},
        {"ToolMachete", art::BuildToolMachete},
        {"SharkFront", art::BuildSharkFront},
        {"SharkRear", art::BuildSharkRear},
        {"SharkTail", art::BuildSharkTail},
        {"Workbench", art::BuildWorkbench},
        {"Furnace", art::BuildFurnace},
        {"Campfire", art::BuildCampfire},
        {"Cauldron", art::BuildCauldron},
        {"StorageChest", art::BuildStorageChest},
        {"Bed", art::BuildBed},
        {"Table", art::BuildTable},
        {"Chair", art::BuildChair},
        {"Fishnet", art::BuildFishnet},
        {"GardenBed", art::BuildGardenBed},
        {"Boat", art::BuildBoat},
        {"SeaFloor", art::BuildSeaFloor},
        {"Pistol", art::BuildPistol},
        {"PistolSlide", art::BuildPistolSlide},
        {"Magazine", art::BuildMagazine},
        {"Round", art::BuildRound},
        {"Casing", art::BuildCasing},
        {"MuzzleFlash", art::BuildMuzzleFlash},
        {"Tracer", art::BuildTracer},
        {"BoatMotor", art::BuildBoatMotor},
    };

    for (const Mesh& mesh : meshes) eng::ProceduralArt::RegisterMesh(mesh.name, mesh.build);
}

}  // namespace

void RegisterContent() {
    static bool registered = false;
    if (registered) return;
    // Set before the work, so a call arriving while registration runs returns at once. The plain
    // flag expects calls from one thread.
    registered = true;
    RegisterMeshes();
    eng::ProceduralArt::RegisterTexture(kRopeTexture, art::BuildRopeTexture);
    eng::IconAtlas::AddDesigns(IconDesigns());
    eng::IconAtlas::AddAliases(IconAliases());
}

}  // namespace Tarnwick
