/*
 * Finds the parts the scene has built, stores them in the game controller and binds each part's
 * links to the object and method that will answer them. PartFinder gathers the names of absent
 * parts, and links between parts are bound only once that list is empty, so the binding code can
 * dereference required parts without testing them. Optional parts, such as the hands, the shark
 * and advertising, are looked up with plain Find and tested for null where they are used. A link
 * holds either an object with a member function or a free function; the free ones look up the
 * screens controller or the world when called. WireGameController drives it all, and
 * WireEndScreens and LinkHands rely on the controller fields it has filled.
 */
#include "game/scenes/controller_wiring.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/ads/ad_card.h"
#include "game/ads/ads_control.h"
#include "game/ads/ads_show.h"
#include "game/building/boat_controller.h"
#include "game/building/building_parent.h"
#include "game/building/interact_build.h"
#include "game/building/player_builder.h"
#include "game/core/app_pause.h"
#include "game/core/common/particle_controller.h"
#include "game/core/common/sound_manager.h"
#include "game/core/game_controller.h"
#include "game/core/loader.h"
#include "game/core/save_controller.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/player_audio.h"
#include "game/equipment/weapon_item.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/screen_chest_supply.h"
#include "game/inventory/screen_craft.h"
#include "game/inventory/screen_fishnet.h"
#include "game/inventory/screen_inventory.h"
#include "game/inventory/screen_workbench.h"
#include "game/ocean/box_item_controller.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/object_controller.h"
#include "game/ocean/shark_ai.h"
#include "game/ocean/shark_controller.h"
#include "game/player/player_input_pc.h"
#include "game/player/player_movement.h"
#include "game/player/player_vitals.h"
#include "game/player/raycast_manager.h"
#include "game/player/touch_stick.h"
#include "game/scenes/controller_links.h"
#include "game/ui/accessible_hud.h"
#include "game/ui/crosshair_player.h"
#include "game/ui/fade_ui.h"
#include "game/ui/gui_controller.h"
#include "game/ui/mission_controller.h"
#include "game/ui/msg_controller.h"
#include "game/ui/screen_death.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "game/ui/screen_gameplay.h"
#include "game/ui/screen_missions.h"
#include "game/ui/screen_pause.h"
#include "game/ui/screen_settings.h"
#include "game/ui/screen_touch_layout.h"
#include "game/ui/touch_controls_setting.h"
#include "game/ui/touch_layout_view.h"

namespace Tarnwick {

namespace {

// Gives null when the world has no such part. Require turns that into a recorded name, while most
// direct callers take it to mean the part is optional.
template <class T>
T* Find(eng::World& world) {
    return world.FindObjectOfType<T>(true);
}

// The wiring step is the one place that looks parts up. Every part the game
// controller drives must be in the scene: a missing one is named, not hidden
// behind an empty stand-in.
class PartFinder {
public:
    // Keeps a reference, so the world must outlive the finder; here the finder is a local of the
    // wiring call.
    explicit PartFinder(eng::World& world) : m_World(world) {}

    // The search goes by type alone; the name serves only the error text. A miss does not stop the
    // search, so one run reports every absent part instead of the first.
    template <class T>
    T* Require(const char* name) {
        T* found = Find<T>(m_World);
        // The separator goes in front of every name but the first: missing ObjectController and
        // then AppPause gives "ObjectController, AppPause".
        if (!found) m_Missing += (m_Missing.empty() ? "" : ", ") + std::string(name);
        return found;
    }
    // Covers only the Require calls made so far, so read it after the last of them. Empty means
    // each one found its part.
    const std::string& Missing() const { return m_Missing; }

private:
    eng::World& m_World;
    std::string m_Missing;
};

// Carries no state, so its address can be stored in a link as a plain function. The controller is
// looked up at each call, not during wiring, when the singleton is not registered yet; without one
// the call does nothing.
template <class T>
void ShowScreen() {
    if (ScreensController* screens = ScreensController::Instance()) screens->ShowScreen<T>(false);
}

// The counterpart of ShowScreen, with the same late lookup and the same silence when there is no
// controller.
template <class T>
void HideScreen() {
    if (ScreensController* screens = ScreensController::Instance()) screens->HideScreen<T>();
}

// The settings screen gives way to the layout editor and comes back after it; the game stays paused.
void OpenLayoutEditor() {
    HideScreen<ScreenSettings>();
    // Set after the settings screen is hidden and before the editor is shown, so time stands still
    // for the editor whatever hiding that screen did to the time scale.
    eng::Time::SetTimeScale(0.0f);
    ShowScreen<ScreenTouchLayout>();
}

// Bound to the editor's done link. Unlike the way in, it does not set the time scale itself.
void CloseLayoutEditor() {
    HideScreen<ScreenTouchLayout>();
    ShowScreen<ScreenSettings>();
}

// The advertising object of the run; a new one has not registered yet while the scene is built.
AdsShow* Ads(eng::World& world) {
    // The registered object comes first, since it may have survived from an earlier scene. The
    // search catches one that was just built and has not registered. Null when there is neither,
    // and the links made from it then have no target.
    if (AdsShow* alive = AdsShow::Existing()) return alive;
    return Find<AdsShow>(world);
}

// The settings link passes only the flag, so the world is taken at the moment of the call; with no
// current world nothing changes.
void ShowTouchControls(bool shown) {
    if (eng::World* world = eng::World::Current()) SetTouchControlsShown(*world, shown);
}

// The death screen, the settings screen and the fade are not on the required list, so each block
// is skipped when its part is absent. Call it after the controller's fields are filled, as the
// save link reads gc.saveController.
void WireEndScreens(eng::World& world, GameController& gc) {
    Loader* loader = Find<Loader>(world);
    if (ScreenDeath* death = Find<ScreenDeath>(world)) {
        death->links.resetGame = {&gc, &GameController::ResetGame};
        death->links.showAd = {Ads(world), &AdsShow::ShowAd};
        death->links.showAdReward = {Ads(world), &AdsShow::ShowAdReward};
        death->links.goToMenu = {loader, &Loader::GoToMenu};
    }
    if (ScreenSettings* settings = Find<ScreenSettings>(world)) {
        // Saving from the settings goes straight to the save controller, not through the game
        // controller.
        settings->links.save = {gc.saveController, &SaveController::SaveAndAnnounce};
        settings->links.setSensivity = {&gc, &GameController::SetSensivity};
        settings->links.showTouchControls = &ShowTouchControls;
        settings->links.goToMenu = {loader, &Loader::GoToMenu};
        settings->links.close = &HideScreen<ScreenSettings>;
        settings->links.editLayout = &OpenLayoutEditor;
        // A function rather than a stored flag, so the screen can ask for the present choice
        // whenever it needs it.
        settings->touchControlsShown = &TouchControlsWanted;
    }
    // The fade after a death takes the death screen away through this callback, so it needs to
    // know nothing of the screens controller.
    if (GUIController* gui = Find<GUIController>(world))
        if (FadeUI* fade = gui->fadeDeath.Get()) fade->hideDeathScreen = &HideScreen<ScreenDeath>;
}

// The hands ask the controller about the water and the hook, throw the hook
// through it, and show the held item on the HUD; the hook hides the hand's
// hook while it flies and wakes its animation when it is back.
void LinkHands(EquipmentController& hands, GameController& gc, GUIController* gui) {
    hands.links.inWater = {&gc, &GameController::InWater};
    hands.links.hookBusy = {&gc, &GameController::HookBusy};
    hands.links.startHookThrow = {&gc, &GameController::HookThrow};
    // A reload takes its rounds from the backpack.
    hands.links.countAmmo = {&gc, &GameController::CountItemByName};
    // Counting and taking both go by item name and both end at the controller, so they must agree
    // on the name the weapon passes.
    hands.links.takeAmmo = {&gc, &GameController::RemoveItemByName};
    if (gui) hands.links.setIcons = {gui, &GUIController::SetImgAttack};
    // Depends on gc.screenGame, and the next link on gc.building, so the controller's fields have
    // to be set before this function runs.
    if (gc.screenGame) hands.links.showRangedButtons = {gc.screenGame, &ScreenGameplay::ShowRangedBtns};
    // Placing a piece swings the hammer.
    if (gc.building) gc.building->links.tryUseHammer = {&hands, &EquipmentController::TryUseHummer};
    // Everything above is bound already, so the return below leaves out only the hook's own links.
    HookController* hook = gc.hookController;
    WeaponItem* hookItem = hands.GetWeaponByName("Hook");
    // The name alone is not enough: an item called "Hook" of another weapon type is refused, and
    // the flying hook is then left without a hand mesh and animation.
    if (!hook || !hookItem || hookItem->wpnType != WeaponType::Hook) return;
    hook->links.enableAnim = {hookItem, &WeaponItem::EnableAnim};
    // The object that carries the tool's animator is the one the hook hides, so without an
    // animator the mesh stays unset.
    if (eng::Animator* tool = hookItem->animatorWeapon.Get()) hook->hookPlayerMesh = &tool->GetGameObject();
}

}  // namespace

// Runs in three stages: collect the parts, stop if a required one is absent, then bind the links.
// It must come after the steps that build the parts, because a part added later would be reported
// as missing.
bool WireGameController(eng::World& world) {
    // Awake (and so singleton registration) waits until the scene is built.
    PartFinder parts(world);
    // Asked for first because the other parts are stored in it. Without it there is nothing to
    // switch off, hence the separate error and early return.
    GameController* gc = parts.Require<GameController>("GameController");
    if (!gc) {
        eng::Log::Error("Game scene: no GameController; the game cannot start");
        return false;
    }
    // The fields are filled as the search goes, so after a failed search the controller holds a
    // mix of set and null pointers. That is why it is disabled below.
    gc->playerStats = parts.Require<PlayerVitals>("PlayerVitals");
    gc->inventory = parts.Require<InventoryController>("InventoryController");
    gc->objController = parts.Require<ObjectController>("ObjectController");
    gc->msgController = parts.Require<MsgController>("MsgController");
    gc->hookController = parts.Require<HookController>("HookController");
    // The hands and the shark are built only with the animation library.
    gc->wpnController = Find<EquipmentController>(world);
    // Null is a valid result here; the shark's links are bound at the end only if it exists.
    gc->sharkController = Find<SharkController>(world);
    gc->boxItemController = parts.Require<BoxItemController>("BoxItemController");
    gc->raycast = parts.Require<RaycastManager>("RaycastManager");
    gc->playerInput = parts.Require<Vornholt::PlayerInput_PC>("PlayerInput_PC");
    gc->playerMove = parts.Require<Vornholt::PlayerMovement>("PlayerMovement");
    gc->particleConrtoller = parts.Require<ParticleController>("ParticleController");
    gc->stickJoystick = parts.Require<TouchStick>("TouchStick");
    gc->screenGame = parts.Require<ScreenGameplay>("ScreenGameplay");
    gc->screenInv = parts.Require<ScreenInventory>("ScreenInventory");
    gc->saveController = parts.Require<SaveController>("SaveController");
    gc->missionController = parts.Require<MissionController>("MissionController");
    gc->screenMission = parts.Require<ScreenMissions>("ScreenMissions");
    gc->screenSupply = parts.Require<ScreenChestSupply>("ScreenChestSupply");
    gc->gui = parts.Require<GUIController>("GUIController");
    gc->screens = parts.Require<ScreensController>("ScreensController");
    gc->building = parts.Require<PlayerBuilder>("PlayerBuilder");
    gc->screenCraft = parts.Require<ScreenCraft>("ScreenCraft");
    gc->screenWorkbench = parts.Require<ScreenWorkbench>("ScreenWorkbench");
    gc->screenFishnet = parts.Require<ScreenFishnet>("ScreenFishnet");
    gc->boatController = parts.Require<BoatController>("BoatController");
    // The controller has no field set here for these parts, so they stay in locals until their
    // links are bound. They are required all the same.
    BuildingParent* buildings = parts.Require<BuildingParent>("BuildingParent");
    SoundManager* sound = parts.Require<SoundManager>("SoundManager");
    CrosshairPlayer* crosshair = parts.Require<CrosshairPlayer>("CrosshairPlayer");
    AppPause* app = parts.Require<AppPause>("AppPause");
    ScreenPause* pause = parts.Require<ScreenPause>("ScreenPause");
    AccessibleHud* accessible = parts.Require<AccessibleHud>("AccessibleHud");
    ScreenTouchLayout* layoutEditor = parts.Require<ScreenTouchLayout>("ScreenTouchLayout");
    TouchLayoutView* layoutView = parts.Require<TouchLayoutView>("TouchLayoutView");
    // The dividing line of the function: past it every pointer that came from Require is non-null.
    // A new part that is dereferenced below must be asked for above this test.
    if (!parts.Missing().empty()) {
        // The controller never starts, so nothing runs half wired.
        eng::Log::Error("Game scene: the wiring step found no " + parts.Missing() +
                        "; the game does not start");
        gc->SetEnabled(false);
        return false;
    }
    // The save controller needs the way back to the game as well, so the two point at each other.
    gc->saveController->game = gc;
    // Advertising is optional: without it nothing is offered.
    gc->adscontrol = Find<AdsControl>(world);
    // The control can exist without an advertising object, in which case the link gets a null
    // target.
    if (gc->adscontrol) gc->adscontrol->links.showAd = {Ads(world), &AdsShow::ShowAd};

    // The shared links come first for the vitals and the gameplay screen; what those helpers leave
    // unbound is added here.
    LinkToController(*gc->playerStats, *gc);
    LinkToHud(*gc->playerStats, *gc->gui);
    gc->screenInv->links.setInventory = {gc, &GameController::SetInventory};
    gc->screenInv->links.playSoundUI = {sound, &SoundManager::PlaySoundUI};
    gc->screenInv->links.dropItem = {gc, &GameController::DropItem};
    gc->screenInv->links.addVitals = {gc, &GameController::AddVitals};
    gc->screenInv->links.setMission = {gc->missionController, &MissionController::SetMission};
    gc->screenInv->links.checkSameWpn = {gc, &GameController::HoldsWeapon};
    gc->screenInv->links.selectWeapon = {gc, &GameController::EquipWeapon};
    ScreenGameplay& screen = *gc->screenGame;
    LinkToController(screen, *gc);
    // Bound after LinkToController, which covers only the operations it knows. Taking and
    // interacting lead to the same controller methods as the player input's links further down, so
    // a button and a key act alike.
    screen.links.takeItem = {gc, &GameController::TakeItem};
    screen.links.interactBtn = {gc, &GameController::InteractBtn};
    screen.links.showInventory = &ShowScreen<ScreenInventory>;
    screen.links.showSettings = &ShowScreen<ScreenSettings>;
    screen.links.showChestSupply = &ShowScreen<ScreenChestSupply>;
    screen.links.showMission = &ShowScreen<ScreenMissions>;
    screen.links.showCraft = &ShowScreen<ScreenCraft>;
    // The hands take the use action; without them nothing does.
    screen.SetAvailable(screen.btnAttack, gc->wpnController != nullptr);
    crosshair->playerVelocity = {gc->playerMove, &Vornholt::PlayerMovement::Velocity};
    Vornholt::PlayerInput_PC& input = *gc->playerInput;
    input.links.isGameRunning = {gc, &GameController::IsGameRunning};
    // Asks the screens controller directly, while the question whether the game runs goes to the
    // game controller.
    input.links.isPanelOpen = {gc->screens, &ScreensController::IsPlayerStopped};
    input.links.selectWeapon = {gc, &GameController::SelectWeapon};
    input.links.takeItem = {gc, &GameController::TakeItem};
    input.links.interactBtn = {gc, &GameController::InteractBtn};
    Vornholt::PlayerMovement& move = *gc->playerMove;
    move.links.setInWater = {gc, &GameController::SetInWater};
    move.links.setUnderwater = {gc, &GameController::SetUnderwater};
    // The movement reports going under through one link and reads the state back through this one,
    // so the controller holds the single answer.
    move.links.isUnderwater = {gc, &GameController::Underwater};
    move.links.playSoundOther = {sound, &SoundManager::PlaySoundOther};
    InventoryController& inventory = *gc->inventory;
    inventory.links.dropItem = {gc, &GameController::DropItem};
    inventory.links.addMsg = {gc, &GameController::AddMsg};
    inventory.links.addInfoMsg = {gc, &GameController::AddInfoMsg};
    HookController& hook = *gc->hookController;
    hook.links.addItem = {gc, &GameController::AddItemByName};
    hook.links.takeChestSupply = {gc, &GameController::TakeChestSupply};
    hook.links.setMission = {gc->missionController, &MissionController::SetMission};
    // Gives the save controller the parent of the buildings, found by the same search as the other
    // parts.
    gc->saveController->pointBuilding = buildings;
    buildings->links.updTargetStat = {gc, &GameController::UpdTargetStat};
    buildings->links.setTargetValue = {gc, &GameController::SetTargetValue};
    buildings->links.playSoundOther = {sound, &SoundManager::PlaySoundOther};
    buildings->links.getObjPool = {gc->objController, &ObjectController::GetObjPool};
    // When the reach of the raft changes, the box controller fits itself to it; neither part
    // refers to the other.
    buildings->links.reachChanged = {gc->boxItemController, &BoxItemController::FitToRaft};
    // A reference, so the lines below fill the building parent's own set rather than a copy.
    InteractLinks& use = buildings->interactLinks;
    use.openChest = {gc, &GameController::OpenChest};
    use.openWorkbench = {gc, &GameController::OpenWorkbench};
    use.openFishnet = {gc, &GameController::OpenFishnet};
    use.setBoat = {gc, &GameController::SetBoat};
    use.setCompleteCraft = {gc, &GameController::SetCompleteCraft};
    // Fishnet items come from the inventory and the viewer from the raycast manager; the other
    // actions on buildings go to the game controller and the sound manager.
    use.getFishnetItems = {gc->inventory, &InventoryController::GetFishnetItems};
    use.viewer = {gc->raycast, &RaycastManager::ViewerTransform};
    use.playSoundOther = {sound, &SoundManager::PlaySoundOther};
    BoatController& boat = *gc->boatController;
    // Steering makes a loop of two links: the input steers the boat, and the boat carries the
    // player through the movement's Ride.
    boat.links.carryPlayer = {gc->playerMove, &Vornholt::PlayerMovement::Ride};
    // The boat's seat is used like a building, so it takes the same set. This has to follow the
    // last assignment to the set, or the seat could miss a link.
    if (InteractBuild* seat = boat.GetComponent<InteractBuild>()) seat->links = use;
    input.links.setSteer = {gc->boatController, &BoatController::SetSteer};
    ScreenWorkbench& station = *gc->screenWorkbench;
    station.links.playSoundUI = {sound, &SoundManager::PlaySoundUI};
    ScreenFishnet& fishnet = *gc->screenFishnet;
    fishnet.links.setInventory = {gc, &GameController::SetInventory};
    fishnet.links.setMission = {gc->missionController, &MissionController::SetMission};
    fishnet.links.playSoundUI = {sound, &SoundManager::PlaySoundUI};
    ScreenCraft& craft = *gc->screenCraft;
    craft.links.setBuild = {gc, &GameController::SetBuild};
    craft.links.playSoundUI = {sound, &SoundManager::PlaySoundUI};
    PlayerBuilder& builder = *gc->building;
    builder.links.addExp = {gc, &GameController::AddExp};
    builder.links.removeItemsBuild = {gc, &GameController::RemoveItemsBuild};
    builder.links.setMission = {gc->missionController, &MissionController::SetMission};
    builder.links.playSoundOther = {sound, &SoundManager::PlaySoundOther};
    if (ScreenChestSupply* supply = gc->screenSupply) {
        supply->links.showAdReward = {Ads(world), &AdsShow::ShowAdReward};
        supply->links.dropChestSupply = {gc, &GameController::DropChestSupply};
    }
    if (ScreenMissions* missions = gc->screenMission) missions->links.addExp = {gc, &GameController::AddExp};
    // Lets the pause handling reach the save controller without going through the game controller.
    app->saveController = gc->saveController;
    app->showPauseScreen = &ShowScreen<ScreenPause>;
    app->pauseScreen = pause;
    // The card outlives the scene, so the link never dangles.
    if (AdsShow* ads = Ads(world))
        app->handOverAdPause = {ads->GetGameObject().GetComponent<AdCard>(), &AdCard::HandOverPause};
    pause->close = &HideScreen<ScreenPause>;
    accessible->builder = gc->building;
    layoutEditor->view = layoutView;
    // Completes the round trip that OpenLayoutEditor begins from the settings screen.
    layoutEditor->done = &CloseLayoutEditor;
    // Placed here because the settings' save link needs the save controller stored above.
    WireEndScreens(world, *gc);
    // Two things may be absent: the controller, or the shark it holds. Either one gives null and
    // skips the block.
    if (SharkAI* shark = gc->sharkController ? gc->sharkController->sharkObj : nullptr) {
        shark->links.onDamage = {gc, &GameController::OnDamage};
        shark->links.setTargetValue = {gc, &GameController::SetTargetValue};
        shark->links.updTargetStat = {gc, &GameController::UpdTargetStat};
        shark->links.playSoundOther = {sound, &SoundManager::PlaySoundOther};
        shark->links.subtitle = {gc, &GameController::Subtitle};
    }
    // LinkHands reads the HUD, the gameplay screen, the builder and the hook from the controller,
    // all of them set by now.
    if (EquipmentController* hands = gc->wpnController) LinkHands(*hands, *gc, gc->gui);
    if (Vornholt::PlayerAudio* steps = Find<Vornholt::PlayerAudio>(world))
        steps->inWater = {gc, &GameController::InWater};
    // True says that the required parts are present and linked; the hands, the shark and
    // advertising may still be absent.
    return true;
}

}  // namespace Tarnwick
