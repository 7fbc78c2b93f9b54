#include "game/scenes/controller_wiring.h"

#include "engine/core/world.h"
#include "game/ads/ads_control.h"
#include "game/ads/ads_show.h"
#include "game/core/common/particle_controller.h"
#include "game/core/common/sound_manager.h"
#include "game/core/game_controller.h"
#include "game/core/loader.h"
#include "game/core/save_controller.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/screen_chest_supply.h"
#include "game/inventory/screen_inventory.h"
#include "game/ocean/box_item_controller.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/object_controller.h"
#include "game/player/player_input_pc.h"
#include "game/player/player_movement.h"
#include "game/player/player_vitals.h"
#include "game/player/raycast_manager.h"
#include "game/player/touch_stick.h"
#include "game/scenes/controller_links.h"
#include "game/ui/crosshair_player.h"
#include "game/ui/fade_ui.h"
#include "game/ui/gui_controller.h"
#include "game/ui/mission_controller.h"
#include "game/ui/msg_controller.h"
#include "game/ui/screen_death.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "game/ui/screen_gameplay.h"
#include "game/ui/screen_missions.h"
#include "game/ui/screen_settings.h"
#include "game/ui/touch_controls_setting.h"

namespace Tarnwick {

namespace {

template <class T>
T* Find(eng::World& world) {
    return world.FindObjectOfType<T>(true);
}

template <class T>
void ShowScreen() {
    if (ScreensController* screens = ScreensController::Instance()) screens->ShowScreen<T>(false);
}

template <class T>
void HideScreen() {
    if (ScreensController* screens = ScreensController::Instance()) screens->HideScreen<T>();
}

// The advertising object of the run; a new one has not registered yet while the scene is built.
AdsShow* Ads(eng::World& world) {
    if (AdsShow* alive = AdsShow::Existing()) return alive;
    return Find<AdsShow>(world);
}

void ShowTouchControls(bool shown) {
    if (eng::World* world = eng::World::Current()) SetTouchControlsShown(*world, shown);
}

void WireEndScreens(eng::World& world, GameController& gc) {
    Loader* loader = Find<Loader>(world);
    if (ScreenDeath* death = Find<ScreenDeath>(world)) {
        death->links.resetGame = {&gc, &GameController::ResetGame};
        death->links.showAd = {Ads(world), &AdsShow::ShowAd};
        death->links.showAdReward = {Ads(world), &AdsShow::ShowAdReward};
        death->links.goToMenu = {loader, &Loader::GoToMenu};
    }
    if (ScreenSettings* settings = Find<ScreenSettings>(world)) {
        settings->links.save = {gc.saveController, &SaveController::SaveAndAnnounce};
        settings->links.setSensivity = {&gc, &GameController::SetSensivity};
        settings->links.showTouchControls = &ShowTouchControls;
        settings->links.goToMenu = {loader, &Loader::GoToMenu};
        settings->links.close = &HideScreen<ScreenSettings>;
        settings->touchControlsShown = &TouchControlsWanted;
    }
    if (GUIController* gui = Find<GUIController>(world))
        if (FadeUI* fade = gui->fadeDeath.Get()) fade->hideDeathScreen = &HideScreen<ScreenDeath>;
}

}  // namespace

void WireGameController(eng::World& world) {
    // Awake (and so singleton registration) waits until the scene is built.
    GameController* gc = Find<GameController>(world);
    if (!gc) return;
    gc->playerStats = Find<PlayerVitals>(world);
    gc->inventory = Find<InventoryController>(world);
    gc->objController = Find<ObjectController>(world);
    gc->msgController = Find<MsgController>(world);
    gc->hookController = Find<HookController>(world);
    gc->boxItemController = Find<BoxItemController>(world);
    gc->raycast = Find<RaycastManager>(world);
    gc->playerInput = Find<Vornholt::PlayerInput_PC>(world);
    gc->playerMove = Find<Vornholt::PlayerMovement>(world);
    gc->particleConrtoller = Find<ParticleController>(world);
    gc->stickJoystick = Find<TouchStick>(world);
    gc->screenGame = Find<ScreenGameplay>(world);
    gc->screenInv = Find<ScreenInventory>(world);
    gc->saveController = Find<SaveController>(world);
    gc->adscontrol = Find<AdsControl>(world);
    if (gc->adscontrol) gc->adscontrol->links.showAd = {Ads(world), &AdsShow::ShowAd};
    if (gc->saveController) gc->saveController->game = gc;
    gc->missionController = Find<MissionController>(world);
    gc->screenMission = Find<ScreenMissions>(world);
    gc->screenSupply = Find<ScreenChestSupply>(world);

    if (gc->playerStats) {
        LinkToController(*gc->playerStats, *gc);
        if (GUIController* gui = Find<GUIController>(world)) LinkToHud(*gc->playerStats, *gui);
    }
    if (gc->screenInv) {
        gc->screenInv->links.setInventory = {gc, &GameController::SetInventory};
        gc->screenInv->links.dropItem = {gc, &GameController::DropItem};
    }
    if (ScreenGameplay* screen = gc->screenGame) {
        LinkToController(*screen, *gc);
        screen->links.takeItem = {gc, &GameController::TakeItem};
        screen->links.interactBtn = {gc, &GameController::InteractBtn};
        screen->links.showInventory = &ShowScreen<ScreenInventory>;
        screen->links.showSettings = &ShowScreen<ScreenSettings>;
        screen->links.showChestSupply = &ShowScreen<ScreenChestSupply>;
        screen->links.showMission = &ShowScreen<ScreenMissions>;
        // Nothing takes the use action until the hands hold items.
        screen->SetAvailable(screen->btnAttack, false);
    }
    if (CrosshairPlayer* crosshair = Find<CrosshairPlayer>(world); crosshair && gc->playerMove)
        crosshair->playerVelocity = {gc->playerMove, &Vornholt::PlayerMovement::Velocity};
    if (Vornholt::PlayerInput_PC* input = gc->playerInput) {
        input->links.isGameRunning = {gc, &GameController::IsGameRunning};
        if (ScreensController* screens = Find<ScreensController>(world))
            input->links.isPanelOpen = {screens, &ScreensController::IsPlayerStopped};
        input->links.selectWeapon = {gc, &GameController::SelectWeapon};
        input->links.takeItem = {gc, &GameController::TakeItem};
        input->links.interactBtn = {gc, &GameController::InteractBtn};
    }
    if (Vornholt::PlayerMovement* move = gc->playerMove) {
        move->links.setInWater = {gc, &GameController::SetInWater};
        move->links.setUnderwater = {gc, &GameController::SetUnderwater};
        move->links.isUnderwater = {gc, &GameController::Underwater};
        if (SoundManager* sound = Find<SoundManager>(world))
            move->links.playSoundOther = {sound, &SoundManager::PlaySoundOther};
    }
    if (InventoryController* inventory = gc->inventory) {
        inventory->links.dropItem = {gc, &GameController::DropItem};
        inventory->links.addMsg = {gc, &GameController::AddMsg};
        inventory->links.addInfoMsg = {gc, &GameController::AddInfoMsg};
    }
    if (HookController* hook = gc->hookController) {
        hook->links.addItem = {gc, &GameController::AddItemByName};
        hook->links.takeChestSupply = {gc, &GameController::TakeChestSupply};
        if (gc->missionController)
            hook->links.setMission = {gc->missionController, &MissionController::SetMission};
    }
    if (ScreenChestSupply* supply = gc->screenSupply) {
        supply->links.showAdReward = {Ads(world), &AdsShow::ShowAdReward};
        supply->links.dropChestSupply = {gc, &GameController::DropChestSupply};
    }
    if (ScreenMissions* missions = gc->screenMission) missions->links.addExp = {gc, &GameController::AddExp};
    WireEndScreens(world, *gc);
}

}  // namespace Tarnwick
