/*
 * Builds the module description the engine starts the game from. Its configure step loads and
 * checks the game data in stages, and the first stage that fails ends it with an error text and
 * false. Once the data has passed, the results move into file-level globals, the scenes are
 * registered with pointers to them, and the state dump sections and console commands follow. The
 * order matters because later stages use what earlier ones loaded.
 */
#include "game/game_module.h"

#include <memory>

#include "engine/ads/local_ad_provider.h"

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "engine/ui/sprite_atlas.h"
#include "game/ads/ads_state_dump.h"
#include "game/ads_commands.h"
#include "game/building/building_state_dump.h"
#include "game/building/building_templates.h"
#include "game/content/register_content.h"
#include "game/core/config/asset_name_check.h"
#include "game/content/animation_assets.h"
#include "game/core/config/config_loader.h"
#include "game/core/app_pause.h"
#include "game/core/config/surfaces_config.h"
#include "game/core/game_controller.h"
#include "game/core/save_state_dump.h"
#include "game/core/supply_state_dump.h"
#include "game/dev_commands.h"
#include "game/inventory/craft_state_dump.h"
#include "game/equipment/equipment_state_dump.h"
#include "game/equipment/ranged_state_dump.h"
#include "game/equipment/hand_items_config.h"
#include "game/inventory/inventory_state_dump.h"
#include "game/inventory/item_pickup.h"
#include "game/ocean/ocean_layers.h"
#include "game/ocean/ocean_state_dump.h"
#include "game/ocean/shark_state_dump.h"
#include "game/player/player_input.h"
#include "game/player/player_input_raft.h"
#include "game/player/player_state_dump.h"
#include "game/player/shipped_input_asset.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_layers.h"
#include "game/ui/hud_icons.h"
#include "game/session_commands.h"
#include "game/ui/hud_state_dump.h"
#include "game/ui/item_icons.h"
#include "game/ui/missions_state_dump.h"
#include "game/ui/msg_state_dump.h"
#include "game/settings_commands.h"
#include "game/ui/screen_settings.h"
#include "game/ui/screens_state_dump.h"

namespace Tarnwick {

namespace {

// Configuration shared with the scenes for the whole run.
std::shared_ptr<const GameConfig> g_Config;
// The advertising service lives as long as the app, across scenes.
std::unique_ptr<eng::LocalAdProvider> g_Ads;
// These three own what the scenes are given as bare pointers, so they must stay set while a scene
// can use them.
std::shared_ptr<const eng::AnimationLibrary> g_Animations;
std::shared_ptr<const SurfacesConfig> g_Surfaces;
std::shared_ptr<const HandItemsConfig> g_HandItems;

// The lambdas here capture nothing and look up the controller or the world when the dump runs, so
// they hold no scene object between dumps.
void RegisterGameState(eng::StateDump& dump) {
    dump.Add("game", [](nlohmann::json& root) {
        // Without a controller both keys are still written, as null, so a reader finds the same
        // keys either way.
        GameController* gc = GameController::Existing();
        // A null char pointer would not make a JSON null.
        root["gameState"] = gc ? nlohmann::json(GameStateName(gc->gameState)) : nlohmann::json(nullptr);
        root["playerState"] = gc ? nlohmann::json(PlayerStateName(gc->state)) : nlohmann::json(nullptr);
    });
    dump.Add("app", [](nlohmann::json& root) {
        eng::World* world = eng::World::Current();
        // A missing world and a world without an AppPause give the same result, a null "app".
        const AppPause* app = world ? world->FindObjectOfType<AppPause>() : nullptr;
        // The autosave switch is a static setting, while the background flag and the autosave
        // count belong to the AppPause found.
        root["app"] = app ? nlohmann::json{{"inBackground", app->InBackground()},
                                           {"autosave", ScreenSettings::AutosaveOn()},
                                           {"autosaves", app->Autosaves()}}
                          : nlohmann::json(nullptr);
    });
    dump.Add("player", DumpPlayerState);
    dump.Add("pickups", [](nlohmann::json& root) {
        // Made an array explicitly because a default json value is null; with no world or no
        // pickups the dump then shows an empty list.
        nlohmann::json bags = nlohmann::json::array();
        if (eng::World* world = eng::World::Current()) {
            std::vector<ItemPickup*> found;
            world->FindObjectsOfType(found);
            for (const ItemPickup* p : found) {
                const glm::vec3 at = p->GetTransform().Position();
                // Pairs that begin with a string turn the braces into a JSON object; the three
                // bare numbers of the position become an array.
                bags.push_back({{"name", p->nameItem},
                                {"count", p->countItems},
                                {"isTake", p->isTake},
                                {"position", {at.x, at.y, at.z}}});
            }
        }
        root["pickups"] = std::move(bags);
    });
    RegisterHudState(dump);
    RegisterInventoryStateDump(dump);
    RegisterMsgStateDump(dump);
    RegisterMissionsStateDump(dump);
    RegisterSupplyStateDump(dump);
    AddOceanState(dump);
    RegisterScreensState(dump);
    RegisterSaveState(dump);
    RegisterBuildingStateDump(dump);
    RegisterCraftStateDump(dump);
    AddEquipmentState(dump);
    AddRangedState(dump);
    AddSharkState(dump);
}

}  // namespace

eng::GameModule CreateGameModule() {
    eng::GameModule module;
    module.name = "Tarnwick";
    module.firstScene = kMenuSceneName;
    // Returning false reports failure, and each such return fills in the error text first.
    module.configure = [](eng::GameContext& context, std::string& error) {
        RegisterContent();
        ConfigLoadResult loaded = LoadGameConfig();
        // The icon and name checks read the loaded configuration, so they are skipped when it
        // failed; the input files below are checked regardless.
        if (loaded.Ok()) {
            // The game's own pictures are defined before the icons are checked against them.
            hud_icons::DefineHudIcons();
            DefineItemIcons();
            AssetCatalog catalog;
            // Asks the shared atlas at the time of the check, so pictures defined in the two calls
            // above are found.
            catalog.hasIcon = [](std::string_view name) {
                return eng::SpriteAtlas::Shared().HasPicture(name);
            };
            CheckAssetNames(*loaded.config, catalog, loaded.issues);
        }
        // Problems in the input files join the same list, so one start can report them together
        // with the configuration's.
        for (const char* file : {PlayerInput::kFileName, PlayerInputRaft::kFileName})
            for (eng::InputAssetIssue& issue : CheckShippedInputAsset(file))
                loaded.issues.push_back({issue.file, issue.field, issue.reason});
        // Tests the list rather than Ok() from before, since the checks in between may have added
        // to it. Past this point the configuration can be dereferenced.
        if (!loaded.issues.empty()) {
            error = "the game data is broken:\n" + FormatConfigIssues(loaded.issues);
            return false;
        }
        // An empty result means success; otherwise each entry becomes one indented line, so two
        // entries give the heading and two lines under it.
        const std::vector<std::string> missing =
            RegisterBuildingTemplates(loaded.config->itemsConf, {kBuildingLayer, kFurnitureSurfaceLayer});
        if (!missing.empty()) {
            error = "the game data is broken:\n";
            for (const std::string& line : missing) error += "  " + line + "\n";
            return false;
        }
        SurfacesLoadResult surfaces = LoadSurfacesConfig();
        if (!surfaces.Ok()) {
            error = "the game data is broken:\n" + FormatConfigIssues(surfaces.issues);
            return false;
        }
        g_Surfaces = surfaces.config;
        AnimationLoadResult animations = LoadGameAnimations();
        if (!animations.Ok()) {
            error = "the game data is broken:\n" + animations.Text();
            return false;
        }
        // Takes the animation library, so the animations have to be loaded before the hand items.
        HandItemsLoadResult hands = LoadHandItemsConfig(animations.library.get());
        if (!hands.Ok()) {
            error = "the game data is broken:\n" + FormatConfigIssues(hands.issues);
            return false;
        }
        g_HandItems = hands.config;
        // Set only after the last check has passed, so a failed start leaves g_Config and g_Ads
        // untouched.
        g_Config = loaded.config;
        const AdsConfig& ads = g_Config->adsConf;
        g_Ads = std::make_unique<eng::LocalAdProvider>(
            eng::LocalAdSettings{ads.initSeconds, ads.loadSeconds, ads.timeoutSeconds});
        g_Animations = animations.library;
        // The pointers carry no ownership, so the globals have to be filled before this call;
        // g_Ads.get() taken earlier would be null.
        RegisterScenes(*g_Config, &context.notices, g_Ads.get(), g_Animations.get(), g_Surfaces.get(),
                       g_HandItems.get());
        RegisterGameState(context.stateDump);
        // Dereferences the provider, so it has to come after g_Ads is created, as does the command
        // registration below.
        RegisterAdsState(context.stateDump, *g_Ads);
        RegisterAdsCommands(context.console, *g_Ads);
        RegisterDevCommands(context.console);
        RegisterSessionCommands(context.console);
        RegisterEquipmentCommands(context.console);
        RegisterRangedCommands(context.console);
        RegisterSharkCommands(context.console);
        RegisterSettingsCommands(context.console);
        RegisterSettingsState(context.stateDump);
        return true;
    };
    // Releases nothing: the globals keep their objects until static destruction at program exit.
    module.shutdown = [] {};
    return module;
}

}  // namespace Tarnwick
