/*
 * Gives a piece's template the components that make it usable, chosen by the template's name.
 * AddInteraction handles the chest and the door directly and looks other names up in two tables,
 * where the first match ends the search; an unlisted name leaves the piece as it was. For table
 * entries the working component is created first, then an InteractBuild that refers to it and
 * carries the type its InteractAction switches on.
 */
#include "game/building/interactive_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/building/interact_build.h"
#include "game/content/particle_presets.h"
#include "game/inventory/craftable_build.h"
#include "game/inventory/fishnet_build.h"

namespace Tarnwick {

namespace {

// One row describes one station; fireHeight is read only when fire is set.
struct StationKind {
    std::string_view templateName;
    TypeInteract type;
    CraftCategory craftCat;
    bool fire;
    float fireHeight;
};

constexpr StationKind kStations[] = {
    {"Workbench", TypeInteract::WORKBENCH, CraftCategory::WORKBENCH, false, 0.0f},
    {"Furnace", TypeInteract::FURNACE, CraftCategory::FURNACE, true, 0.45f},
    {"Campfire", TypeInteract::CAMPFIRE, CraftCategory::CAMPFIRE, true, 0.12f},
    {"Cauldron", TypeInteract::CAULDRON, CraftCategory::CAULDRON, false, 0.0f},
};

// Per slot: seconds between tries and the chance of each. The fishnet's slots
// are its catch's order in the item data (raw fish, seaweed), the garden's
// likewise (potatoes, berries).
struct CatchKind {
    std::string_view templateName;
    CraftCategory type;
    float delays[2];
    float chances[2];
};

// The arrays pair up by index: the garden's slot 0 has a delay of 45 seconds and a chance of 0.7,
// slot 1 has 35 seconds and 0.6.
constexpr CatchKind kCatches[] = {
    {"Fishnet", CraftCategory::FISHNET, {20.0f, 30.0f}, {0.6f, 0.5f}},
    {"GardenBed", CraftCategory::GARDEN, {45.0f, 35.0f}, {0.7f, 0.6f}},
};

// The flames sit at `height` above the piece's origin and the light 0.4 higher: 0.45 and 0.85 for
// the furnace, 0.12 and 0.52 for the campfire. Both are children of the piece, so they move with
// it.
void AddFire(eng::World& world, eng::GameObject& piece, CraftableBuild& station, float height) {
    eng::GameObject* flames = world.CreateObject("Flames", &piece.GetTransform());
    flames->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    flames->AddComponent<eng::ParticleSystem>(ParticlePresets::Flames());
    station.particleFire = flames;
    eng::GameObject* glow = world.CreateObject("FireLight", &piece.GetTransform());
    glow->GetTransform().SetLocalPosition({0.0f, height + 0.4f, 0.0f});
    eng::Light* light = glow->AddComponent<eng::Light>();
    light->SetType(eng::LightType::Point);
    light->SetColor({1.0f, 0.6f, 0.25f, 1.0f});
    light->SetRange(4.5f);
    station.lightFire = light;
    station.isFire = true;
    // The brightness figures go to the station; the light itself gets only its type, colour and
    // range here.
    station.m_LightIntensity = 1.4f;
    station.m_IntensityNoise = 0.6f;
}

}  // namespace

void AddInteraction(eng::World& world, eng::GameObject& piece, std::string_view templateName) {
    if (templateName == "Chest") {
        InteractBuild* use = piece.AddComponent<InteractBuild>();
        use->typeInt = TypeInteract::CHEST;
        // The piece itself is the crate that ChestInteract hands to openChest.
        use->topCrate = &piece;
        return;
    }
    if (templateName == "Door") {
        InteractBuild* use = piece.AddComponent<InteractBuild>();
        use->typeInt = TypeInteract::DOOR;
        // Without a child named Door, doorModel stays empty and OpenDoor returns before any swing
        // or sound.
        if (eng::Transform* leaf = piece.GetTransform().Find("Door")) use->doorModel = &leaf->GetGameObject();
        return;
    }
    for (const StationKind& kind : kStations) {
        if (kind.templateName != templateName) continue;
        CraftableBuild* station = piece.AddComponent<CraftableBuild>();
        station->craftCat = kind.craftCat;
        if (kind.fire) AddFire(world, piece, *station, kind.fireHeight);
        InteractBuild* use = piece.AddComponent<InteractBuild>();
        use->typeInt = kind.type;
        use->build = station;
        return;
    }
    for (const CatchKind& kind : kCatches) {
        if (kind.templateName != templateName) continue;
        FishnetBuild* net = piece.AddComponent<FishnetBuild>();
        net->type = kind.type;
        net->itemCat = ItemCategory::FOOD;
        net->delayFish.assign(std::begin(kind.delays), std::end(kind.delays));
        net->percentCatch.assign(std::begin(kind.chances), std::end(kind.chances));
        InteractBuild* use = piece.AddComponent<InteractBuild>();
        // Garden beds use this type too, so both kinds reach FishnetInteract; net->type is what
        // tells them apart.
        use->typeInt = TypeInteract::FISHNET;
        use->buildFish = net;
        return;
    }
}

}  // namespace Tarnwick
