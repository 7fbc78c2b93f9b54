/*
 * Registers the game scene as an ordered list of build steps, then registers the menu scene. Each
 * step gets the world and adds its objects to it, and later steps find earlier ones there: the
 * ocean step looks for the raycast manager of the player step, and the wiring step looks for
 * nearly everything. The order of the steps is therefore part of the contract, with wiring after
 * all building and UI warming last. The configuration is shared by reference, and a null optional
 * argument leaves out the feature that depends on it.
 */
#include "game/scenes/game_scene.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_warm.h"
#include "game/ads/ads_builder.h"
#include "game/ads/ads_control.h"
#include "game/content/particle_presets.h"
#include "game/core/common/particle_controller.h"
#include "game/core/common/sound_manager_builder.h"
#include "game/core/app_pause.h"
#include "game/core/game_controller.h"
#include "game/core/save_controller.h"
#include "game/inventory/inventory_templates.h"
#include "game/inventory/pickup_layer.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/ocean_builder.h"
#include "game/ocean/ocean_layers.h"
#include "game/ocean/shark_builder.h"
#include "game/player/player_movement.h"
#include "game/player/player_vitals.h"
#include "game/player/raycast_manager.h"
#include "game/scenes/boat_builder.h"
#include "game/scenes/controller_wiring.h"
#include "game/equipment/camera_physics_handler.h"
#include "game/equipment/hand_items_config.h"
#include "game/scenes/game_ui_builder.h"
#include "game/scenes/hand_items_builder.h"
#include "game/scenes/loader_builder.h"
#include "game/scenes/menu_scene.h"
#include "game/scenes/player_rig_builder.h"
#include "game/scenes/ranged_items_builder.h"
#include "game/scenes/scene_layers.h"
#include "game/scenes/sea_and_sky_builder.h"
#include "game/scenes/starting_raft_builder.h"
#include "game/ui/mission_controller.h"

namespace Tarnwick {

// Only describes the scene; no object is created until the steps run with a world. Call it before
// the game scene is asked for by name.
void RegisterScenes(const GameConfig& config, eng::PlayerNotices* notices, eng::LocalAdProvider* ads,
                    const eng::AnimationLibrary* animations, const SurfacesConfig* surfaces,
                    const HandItemsConfig* handItems) {
    // The lambdas refer to the caller's config and copy the pointers, so none of them depends on
    // this function's locals once it has returned.
    eng::SceneRegistry::Register(kGameSceneName, [&config, notices, ads, animations, surfaces,
                                                  handItems](eng::SceneSteps& steps) {
        // Creates the controller and its helpers with their settings only. Its pointers to other
        // parts stay for the wiring step, since those parts do not exist yet.
        steps.Add("controller", [&config, notices](eng::World& world) {
            GameController* controller =
                world.CreateObject(GameController::kObjectName)->AddComponent<GameController>();
            controller->SetConfig(config);
            controller->notices = notices;
            world.CreateObject("SaveController")->AddComponent<SaveController>();
            world.CreateObject("AppPause")->AddComponent<AppPause>();
            // The mission settings are pointed to inside config, not copied.
            world.CreateObject(MissionController::kObjectName)
                ->AddComponent<MissionController>()
                ->missionConfig = &config.missionConfig;
        });
        steps.Add("raft", [](eng::World& world) {
            BuildSeaAndSky(world);
            // Comes before the builder, which works on the buildings this raft returns.
            const StartingRaft raft = BuildStartingRaft(world);
            BuildPlayerBuilder(world, *raft.buildings);
            BuildBoat(world);
        });
        steps.Add("sound", [](eng::World& world) { BuildSoundManager(world); });
        steps.Add("player", [&config, animations, surfaces, handItems](eng::World& world) {
            PlayerRig rig = BuildPlayerRig(world, RaftSpawnPoint(), kRaftSpawnYaw, kRaftSpawnPitch,
                                           config.playerConf.farPlaneRaft);
            // Hands need both the animations and the item settings; with only one of them the
            // player is built without hands, and the wiring accepts that.
            if (animations && handItems) {
                rig.cameraMotion->m_CameraPhysicsPreset = &handItems->cameraMotion;
                HandItemsRig hands;
                hands.viewModelRoot = rig.viewModelRoot;
                // Use is aimed from the world camera, while the hands themselves hang on the view
                // model root and have a camera of their own.
                hands.useTransform = &rig.worldCamera->GetTransform();
                hands.viewModelCamera = rig.viewModelCamera;
                hands.player = rig.player;
                hands.cameraMotion = rig.cameraMotion;
                hands.layer = kViewModelLayer;
                // Swings can hit building pieces and the shark. The two layer bits are joined, so
                // another target needs its own bit here.
                hands.meleeMask = eng::LayerBit(kBuildingLayer) | eng::LayerBit(kSharkLayer);
                // Looks the icon up by item name when called. An unknown name gives an empty
                // sprite reference instead of a null access.
                hands.icon = [&config](std::string_view name) {
                    const Item* item = config.itemsConf.FindItemByName(name);
                    return item ? item->icon : eng::SpriteRef{};
                };
                // The ranged items are added to the equipment the hands step returns, so without
                // it they are skipped too.
                if (EquipmentController* held = BuildHandItems(world, hands, *animations, *handItems))
                    BuildRangedItems(world, hands, *animations, *held, surfaces);
            }
            AddPlayerAudio(world, *rig.player, eng::LayerBit(kDefaultLayer) | eng::LayerBit(kBuildingLayer));
            // Placed on the rig's root, like the raycast manager below; the wiring finds both by
            // type.
            rig.root->AddComponent<PlayerVitals>();
            // The floor a dive stops at, seen where the feet stop.
            rig.movement->seaFloor = -config.playerConf.seaFloorDepth;
            // One setting feeds both, with opposite signs: a depth of 30 stops the movement at
            // height -30, while the floor builder is given 30. Changing only one would part the
            // visible floor from the one that stops the dive.
            BuildSeaFloor(world, config.playerConf.seaFloorDepth, rig.worldCamera->GetTransform());
            // Bubbles in front of the face when the head goes under.
            eng::ParticleSettings bubbles = ParticlePresets::Bubbles();
            // Neither looping nor playing at the start, so the bubbles wait until something plays
            // them, and each play is a single burst.
            bubbles.looping = false;
            bubbles.playOnAwake = false;
            eng::GameObject* bubbleObject = world.CreateObject("Bubbles", &rig.worldCamera->GetTransform());
            // Relative to the camera, 0.1 below and 0.4 along its z axis, so the bubbles follow
            // the view.
            bubbleObject->GetTransform().SetLocalPosition({0.0f, -0.1f, 0.4f});
            ParticleController* particles =
                world.CreateObject("ParticleController")->AddComponent<ParticleController>();
            // The first entry of the list, so its index is 0; an effect added before it would
            // shift that index.
            particles->particles.push_back(bubbleObject->AddComponent<eng::ParticleSystem>(bubbles));
            RaycastManager* ray = rig.root->AddComponent<RaycastManager>();
            ray->worldCam = rig.worldCamera;
            // The take ray finds dropped bags; the interact ray floating debris and buildings.
            ray->layerMask = kPickupMask;
            // The two rays use different masks, so an object on the debris layer is met by the
            // interact ray whether or not the take ray can see it.
            ray->layerInteract = eng::LayerBit(kDebrisLayer) | eng::LayerBit(kBuildingLayer);
            // From the eyes down to a chest or a campfire a step or two ahead.
            ray->interactLength = 2.6f;
        });
        steps.Add("ocean", [](eng::World& world) {
            // Must precede BuildOcean, because the pools made there use these templates.
            RegisterInventoryTemplates();  // the item bags the pools hold
            OceanObjects ocean = BuildOcean(world);
            RaycastManager* ray = world.FindObjectOfType<RaycastManager>(true);
            // The hook is tied to the player's camera, which the player step made. If any of the
            // three is absent the hook stays unconnected, but its layers are still set below.
            if (ocean.hookController && ray && ray->WorldCam())
                ConnectHookToPlayer(*ocean.hookController, *ray->WorldCam(), nullptr);
            // The raft's floors (its pieces): a throw at the feet lands on them.
            if (ocean.hookController) {
                ocean.hookController->layerRaft = eng::LayerBit(kBuildingLayer);
                // The deck is pieces too: a throw at it lands on it rather than being cut short.
                ocean.hookController->layerBuild = 0;
            }
        });
        steps.Add("shark", [&config, animations](eng::World& world) {
            BuildShark(world, config.sharkConf, animations,
                       eng::LayerBit(kDefaultLayer) | eng::LayerBit(kBuildingLayer));
        });
        steps.Add("ui", [](eng::World& world) { BuildGameUi(world); });
        steps.Add("loader", [](eng::World& world) { EnsureLoader(world); });
        steps.Add("ads", [&config, ads](eng::World& world) {
            // Only the advertising object depends on the provider. The control is created either
            // way and gets its timing from the settings.
            if (ads) EnsureAds(world, config.adsConf, *ads);
            AdsControl* control = world.CreateObject("AdsControl")->AddComponent<AdsControl>();
            control->delayAds = config.adsConf.delayAds;
            control->showAdsStart = config.adsConf.showAdsStart;
        });
        // Follows all steps that build parts, since it searches the finished world. The result can
        // be dropped: on failure the controller has been disabled and the error logged.
        steps.Add("wiring", [](eng::World& world) { WireGameController(world); });
        // Screens shown only later (death, pause, messages) are readied now, not mid-game.
        steps.Add("warm ui", [&config](eng::World& world) {
            // Comes after the UI step, so the screens to be readied exist.
            eng::UIWarmer& warmer = eng::WarmUI(world);
            // An item's icon first shows when one is first picked up, a message's
            // (saved, a notice) when it first comes: both in the middle of play.
            for (const ItemCat& category : config.itemsConf.itemCategories)
                for (const Item& item : category.Items) warmer.AddSprite(item.icon.name);
            // Sprites outside the item list, so the loop above does not reach them.
            for (const SpriteItem& sprite : config.spriteConf.sprites) warmer.AddSprite(sprite.icon.name);
        });
    });
    RegisterMenuScene();
}

}  // namespace Tarnwick
