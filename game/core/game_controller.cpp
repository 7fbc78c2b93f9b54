/*
 * Brings the parts of a play session up in a fixed order, ticks them each frame, and routes button
 * presses and game events between them. Two states steer this: gameState gates the frame work and
 * the changes to vitals, while the player state tells walking, building and boating apart.
 * SetGameState and SetPlayerState carry the side effects of a change; CancelBuild and LeaveBoat
 * are the full ways out of building and of the boat. Parts are plain pointers that may be null, so
 * each use is guarded and a scene without some part skips that step.
 */
#include "game/core/game_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/player_notices.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "game/ads/ads_control.h"
#include "game/building/boat_controller.h"
#include "game/building/interact_build.h"
#include "game/building/player_builder.h"
#include "game/core/common/accessibility.h"
#include "game/core/common/particle_controller.h"
#include "game/core/save_controller.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/weapon_item.h"
#include "game/inventory/craftable_build.h"
#include "game/inventory/fishnet_build.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/item_pickup.h"
#include "game/inventory/screen_chest_supply.h"
#include "game/inventory/screen_craft.h"
#include "game/inventory/screen_fishnet.h"
#include "game/inventory/screen_inventory.h"
#include "game/inventory/screen_workbench.h"
#include "game/ocean/box_item.h"
#include "game/ocean/box_item_controller.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/shark_controller.h"
#include "game/ocean/object_controller.h"
#include "game/player/player_input_pc.h"
#include "game/player/player_movement.h"
#include "game/player/player_vitals.h"
#include "game/player/raycast_manager.h"
#include "game/player/touch_stick.h"
#include "game/ui/gui_controller.h"
#include "game/ui/mission_controller.h"
#include "game/ui/msg_controller.h"
#include "game/ui/screen_death.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "game/ui/screen_gameplay.h"
#include "game/ui/screen_missions.h"

namespace Tarnwick {

namespace {
constexpr const char* kSensitivityKey = "Sensivity";
// The engine's notices are warnings (the saved data was reset, the session is not saved).
constexpr const char* kNoticeIcon = "Warning";
constexpr const char* kStarterPackKey = "Starterpack";
constexpr const char* kLoadSaveKey = "LoadSave";
constexpr float kDefaultSensitivity = 0.7f;
constexpr float kMinSensitivity = 0.2f;
constexpr float kMaxSensitivity = 1.2f;
constexpr int kMessageRows = 10;
const glm::vec3 kStartLift{0.0f, 0.15f, 0.0f};
const glm::vec3 kDropOffset{0.0f, -0.2f, 0.5f};  // ahead of and below the camera
}  // namespace

// Keeps addresses into `config`, not copies, so the GameConfig must outlive this controller.
void GameController::SetConfig(const GameConfig& config) {
    itemsConf = &config.itemsConf;
    playerConf = &config.playerConf;
    invConf = &config.invConf;
    spriteConf = &config.spriteConf;
    resConf = &config.resConf;
    chestConf = &config.chestConf;
}

void GameController::Awake() {
    RegisterInstance();
}

void GameController::OnDestroy() {
    UnregisterInstance();
}

void GameController::Start() {
    StartRoutine(StartNextFrame());
}

// One frame after Start, so every component of the scene has run its own Start.
eng::Routine GameController::StartNextFrame() {
    co_await eng::NextFrame{};
    StartGame();
}

eng::Camera* GameController::WorldCam() const {
    return raycast ? raycast->WorldCam() : nullptr;
}

// Order matters here: the message rows exist before the notices are written to them, the inventory
// has its item config before the starter pack looks items up by name, and a saved game is loaded
// last, on top of the initialised parts.
void GameController::StartGame() {
    eng::Time::SetTargetFrameRate(kTargetFrameRate);
    if (wpnController) wpnController->InitStart();
    // Taken before the player can move; ResetGame puts the player back here.
    if (playerMove) startPosPlayer = playerMove->GetTransform().Position() + kStartLift;
    if (msgController) msgController->CreateMsg(kMessageRows);
    if (playerStats && playerConf)
        playerStats->Init(playerConf->maxHp, playerConf->maxFood, playerConf->hpFall, playerConf->foodFall,
                          playerConf->resistance, playerConf->oxyFall, playerConf->maxOxy);
    if (hookController) hookController->Init();
    if (screens) screens->ShowScreen<ScreenGameplay>(false);
    if (screenSupply) screenSupply->Init(inventory);
    if (screenCraft && invConf) screenCraft->Init(invConf->cellsCount);
    if (screenWorkbench && invConf) screenWorkbench->Init(invConf->workBenchCount, invConf->workbenchTxt);
    isHasChest = false;
    // Without a chest config the time is 0, so a supply would expire on the first Update after it
    // is taken.
    updSupply = timerUpdSupply = chestConf ? chestConf->timeSupply : 0.0f;
    ShowPlayerNotices();
    if (raycast && screenGame) raycast->Init(screenGame->BtnTake(), screenGame->BtnInteract());
    if (screenFishnet && invConf) screenFishnet->Init(invConf->fishnetCount);
    if (screenInv && invConf && chestConf)
        screenInv->Init(invConf->cellsCount, chestConf->chestSettings.countCells);
    if (inventory) inventory->Init(screenInv, itemsConf);
    if (boxItemController && resConf) boxItemController->Init(*resConf);
    if (missionController) missionController->Init(screenMission);
    if (building && raycast) building->Init(WorldCam(), &raycast->GetGameObject());
    if (sharkController && raycast) sharkController->Init(&raycast->GetTransform());
    // From here on Update does its work, and the listeners hear of GAME after the parts above are
    // initialised.
    SetGameState(GameState::GAME);
    // The state starts as DEFAULT, so normally no buttons change here and the call just passes the
    // state on to the movement part.
    SetPlayerState(PlayerState::DEFAULT);
    if (playerMove) playerMove->Init();
    if (adscontrol) adscontrol->Init();
    ApplyStoredSensitivity();
    SetStarterPack();
    if (eng::Prefs::GetInt(kLoadSaveKey, 0) > 0 && saveController) saveController->Load();
}

void GameController::ShowPlayerNotices() {
    if (!notices) return;
    for (const std::string& text : notices->Take()) AddInfoMsg(text, kNoticeIcon);
}

void GameController::ApplyStoredSensitivity() {
    SetLookPadSensitivity(eng::Prefs::GetFloat(kSensitivityKey, kDefaultSensitivity), true);
}

// Both the stored and the newly set value pass through this clamp, so an out-of-range preference
// cannot reach the stick.
void GameController::SetLookPadSensitivity(float sens, bool isStart) {
    if (stickJoystick)
        stickJoystick->SetSensivity(std::clamp(sens, kMinSensitivity, kMaxSensitivity), isStart);
}

// The offset maps an input of 0 to 1 onto 0.2 to 1.2, the range of the clamp: 0.5 becomes 0.7, the
// default. The sum is what gets stored, so ApplyStoredSensitivity must not add the offset again.
void GameController::SetSensivity(float sens) {
    const float v = sens + 0.2f;
    SetLookPadSensitivity(v, true);
    eng::Prefs::SetFloat(kSensitivityKey, v);  // stored as given, not clamped
}

// A stored value above 0 means no pack is offered; a key that is not there reads as -1 and lets it
// through.
void GameController::SetStarterPack() {
    if (eng::Prefs::GetInt(kStarterPackKey, -1) > 0 || !screenSupply || !invConf) return;
    std::array<const Item*, ScreenChestSupply::kSlots> items{};
    // Stops at the shorter of the two lists. With fewer names than slots, the remaining slots stay
    // null.
    for (size_t i = 0; i < items.size() && i < invConf->itemsStarter.size(); ++i)
        items[i] = inventory ? inventory->FindItemByName(invConf->itemsStarter[i]) : nullptr;
    screenSupply->SetStarterPack(items);
    StartRoutine(ShowStarterPackLater());
}

eng::Routine GameController::ShowStarterPackLater() {
    co_await eng::WaitSeconds{kStarterPackDelay};
    if (screens) screens->ShowScreen<ScreenChestSupply>(false);
}

void GameController::Update() {
    // Outside GAME nothing below runs, so the supply countdown and the target panel's timer stand
    // still too.
    if (gameState != GameState::GAME) return;
    const float dt = eng::Time::DeltaTime();
    UpdatePlayerState();
    if (playerStats) playerStats->UpdState();
    if (msgController) msgController->UpdateMsgs();
    if (boxItemController) boxItemController->CreatingBoxes();
    if (raycast) raycast->UpdRaycast();
    UpdChestSupply(dt);
    UpdTargetPanel(dt);
}

void GameController::UpdatePlayerState() {
    if (state != PlayerState::BUILDING) return;
    if (building) building->UpdBuild();
    // Entering the water ends build mode; only while building, or the weapon
    // would be re-selected every frame of a swim.
    if (inWater) CancelBuild();
}

// Picking another piece while already building swaps just the piece: SetPlayerState sees no change
// and does not select the hammer again.
void GameController::SetBuild(const BuildingObj& _objBuild) {
    if (building) building->SetBuild(&_objBuild);
    SetPlayerState(PlayerState::BUILDING);
}

// The weapon is given back first, because that test needs `state` to be BUILDING still. `state` is
// then written directly and the buttons restored here, not through SetPlayerState.
void GameController::CancelBuild() {
    // Leaving build mode gives the hammer back for what was held before it,
    // also when the hands are still taking the hammer out.
    if (state == PlayerState::BUILDING && wpnController &&
        (wpnController->isBlockSelect || wpnController->GetWeaponType() == WeaponType::Hammer))
        wpnController->SelectOldWeapon();
    if (state != PlayerState::DEFAULT) {
        if (screenGame) {
            screenGame->ShowBuildBtns(false);
            screenGame->ShowBtnsInventory(true);
        }
        state = PlayerState::DEFAULT;
    }
    // These two run even when the state was DEFAULT already, so a repeated call still clears a
    // leftover preview.
    if (playerMove) playerMove->SetPlayerState(PlayerState::DEFAULT);
    if (building) building->ClearPreview();
}

void GameController::BuildPiece() {
    if (building) building->PlacePiece();
}

void GameController::RotateBuild() {
    if (building) building->RotateObject();
}

void GameController::RemoveItemsBuild() {
    // A false result from the craft screen means building cannot go on, so the mode ends.
    if (screenCraft && !screenCraft->RemoveBuildItems()) CancelBuild();
}

// Counts a taken supply down and withdraws it, button included, once the time falls below zero.
void GameController::UpdChestSupply(float dt) {
    if (!isHasChest) return;
    timerUpdSupply -= dt;
    if (timerUpdSupply < 0.0f) {
        isHasChest = false;
        if (screenGame) screenGame->ShowChestBtn(false);
    }
}

void GameController::UpdTargetPanel(float dt) {
    if (!isOpenTarget) return;
    timeShowTarget += dt;
    // The limit itself still shows the panel: with steps of 0.5 s it stays at 2.0 and closes at
    // 2.5. UpdTargetStat sets the time back to zero, so fresh news of a target extends the
    // display.
    if (timeShowTarget > kTargetPanelSeconds) {
        isOpenTarget = false;
        timeShowTarget = 0.0f;
        if (gui) gui->ShowTarget(false, {});
    }
}

void GameController::SetGameState(GameState s) {
    // Setting the current state again is ignored, so listeners are called on real changes alone.
    if (s == gameState) return;
    if (s == GameState::HOLD && sharkController) sharkController->SetHunting(false);
    // Stored before the callbacks run, so a listener that asks the controller sees the new state.
    gameState = s;
    onGameState.Invoke(s);
}

// Side effects belong to a change of state, but the movement part is told on each call, changed or
// not. Going to DEFAULT restores just the buttons: the hammer and preview are put away by
// CancelBuild, and the boarding flags and the landing are handled by LeaveBoat.
void GameController::SetPlayerState(PlayerState s) {
    if (s != state) {
        if (s == PlayerState::DEFAULT && screenGame) {
            screenGame->ShowBuildBtns(false);
            screenGame->ShowBtnsInventory(true);
        } else if (s == PlayerState::BOAT) {
            // Boarding sets up what LeaveBoat undoes: the boat's seat, the input flag and the
            // pinned interact button. A new step here needs its counterpart there.
            if (boatController) boatController->GetOn();
            if (playerInput) playerInput->isBoard = true;
            if (screenGame) screenGame->ShowBtnsInventory(false);
            // The interact button stays up aboard: it is the way off.
            if (raycast && boatController) raycast->PinInteract(&boatController->GetGameObject());
        } else if (s == PlayerState::BUILDING) {
            if (screenGame) {
                screenGame->ShowBuildBtns(true);
                screenGame->ShowBtnsInventory(false);
            }
            SelectBuildHammer();
        }
        state = s;
    }
    if (playerMove) playerMove->SetPlayerState(s);
}

void GameController::SetInWater(bool value) {
    inWater = value;
    UpdSharkState();
}

void GameController::UpdSharkState() {
    // The shark hunts exactly while the player is in the water.
    if (gameState == GameState::GAME && sharkController) sharkController->SetHunting(inWater);
    // The view distance follows the water flag in any game state, unlike the hunting above, which
    // is changed here just during GAME.
    eng::Camera* cam = WorldCam();
    if (cam && playerConf)
        cam->SetFarClipPlane(inWater ? playerConf->farPlaneWater : playerConf->farPlaneRaft);
}

// Separate from SetInWater: this flag drives the oxygen display and the bubbles, while inWater
// drives the shark, the view distance and the guards on hands and panels.
void GameController::SetUnderwater(bool value) {
    underwater = value;
    if (gui) gui->ShowOxy(value);
    if (value && particleConrtoller) particleConrtoller->PlayBubble();
}

// CheckHookStatus returns true when the hook is free. With no hook controller the hook counts as
// free, so the guards built on this do not lock the hands.
bool GameController::HookBusy() const {
    return hookController && !hookController->CheckHookStatus();
}

bool GameController::CheckCanSelect() const {
    return !HookBusy() && !inWater;
}

// Unlike selecting, firing is allowed in the water.
bool GameController::CheckCanFire() const {
    return !HookBusy();
}

bool GameController::HookThrow() {
    // HookBusy is false when there is no hook controller, so the pointer needs its own test before
    // the call below.
    if (HookBusy() || !hookController) return false;
    return hookController->StartHookTrow();
}

// The hook button toggles between the hook and the item held before it.
void GameController::SelectWeapon() {
    if (!CheckCanSelect() || !wpnController) return;
    EquipmentController& hands = *wpnController;
    if (hands.weaponItm && hands.weaponItm->wpnType == WeaponType::Hook) {
        hands.SelectOldWeapon();
    } else if (!hands.isBlockSelect) {
        // A held item must be put away first, so the next item's name goes along with the
        // deselect; empty hands select directly. While isBlockSelect is set the press is ignored.
        // SelectBuildHammer and EquipWeapon make the same split.
        if (hands.weaponItm)
            hands.DeselectWeapon("Hook");
        else
            hands.SelectWpnMethod("Hook");
    }
}

// Runs when SetPlayerState enters building, without the hook and water test of EquipWeapon. If the
// player is in the water, the next Update cancels the mode and with it the hammer.
void GameController::SelectBuildHammer() {
    if (!wpnController) return;
    if (wpnController->weaponItm)
        wpnController->DeselectWeapon("Hammer");
    else
        wpnController->SelectWpnMethod("Hammer");
}

// Ignored while the hook is out or the player is in the water.
void GameController::EquipWeapon(const std::string& name) {
    if (!wpnController || !CheckCanSelect()) return;
    if (wpnController->weaponItm)
        wpnController->DeselectWeapon(name);
    else
        wpnController->SelectWpnMethod(name);
}

bool GameController::HoldsWeapon(const std::string& name) const {
    return wpnController && wpnController->CheckSameWpn(name);
}

void GameController::AddItemByName(const std::string& name, int count) {
    // The null stands for the pickup: no bag in the world lies behind these items, unlike in
    // TakeItem.
    if (inventory) inventory->AddItem(inventory->FindItemByName(name), count, nullptr);
}

int GameController::CountItemByName(const std::string& name) const {
    return inventory ? inventory->FindCountItems(inventory->FindItemByName(name)) : 0;
}

void GameController::RemoveItemByName(const std::string& name, int count) {
    if (inventory) inventory->RemoveItem(inventory->FindItemByName(name), count);
}

void GameController::TakeItem() {
    if (!raycast || !inventory) return;
    ItemPickup& p = raycast->GetItem();
    // isTake is set below after a full take, so a second press on the same bag cannot add its
    // items again. Empty bags are skipped as well.
    if (p.isTake || p.countItems <= 0) return;
    const Item* item = inventory->FindItemByName(p.nameItem);
    const bool all = inventory->AddItem(item, p.countItems, &p);
    // A bag that only partly fitted stays takeable, or what is left in it is lost.
    p.isTake = all;
    if (all)
        p.TakeObj();
    else
        p.TakeForce();
}

// One button, served in order of priority: aboard it leaves the boat, then comes a build that can
// be interacted with, then a box. The first match ends the call, so one press does one thing.
void GameController::InteractBtn() {
    if (state == PlayerState::BOAT) {
        LeaveBoat();
        return;
    }
    if (!raycast || !inventory) return;
    if (InteractBuild* build = raycast->GetInteractBuild()) {
        build->InteractAction();
        return;
    }
    BoxItem* box = raycast->GetBoxItem();
    if (!box) return;
    // Names and counts are parallel lists; entries without a partner are left out. Three names
    // with two counts add two items.
    const size_t n = std::min(box->nameItem.size(), box->countItems.size());
    for (size_t i = 0; i < n; ++i)
        inventory->AddItem(inventory->FindItemByName(box->nameItem[i]), box->countItems[i], nullptr);
    box->GetGameObject().SetActive(false);  // back to its pool
}

void GameController::DropItem(int32_t _count, const std::string& _name) {
    eng::Camera* cam = WorldCam();
    if (!cam || !objController) return;
    eng::GameObject* bag = objController->GetItemBag();
    if (!bag) return;
    eng::Transform& c = cam->GetTransform();
    // The offset goes through the camera's transform, so the bag appears ahead of the view
    // whichever way the player looks.
    bag->GetTransform().SetPosition(c.Position() + c.TransformDirection(kDropOffset));
    bag->GetTransform().SetRotation(eng::Random::RotationUniform());
    if (ItemPickup* pickup = bag->GetComponent<ItemPickup>()) {
        // Count and name are filled in before the drop starts, since the bag comes from the object
        // controller and is not new here.
        pickup->Init(_count, _name);
        pickup->DropItem();
    }
}

void GameController::AddMsg(int32_t count, const Item& _item) {
    if (msgController) msgController->AddMessage(_item, count);
}

// An unknown icon name gives an empty sprite, and the text is shown all the same.
void GameController::AddInfoMsg(const std::string& txt, const std::string& nameIcon) {
    if (msgController) msgController->AddMessageInfo(txt, FindIconByName(nameIcon));
}

void GameController::Subtitle(const std::string& txt) {
    if (Accessibility::Subtitles()) AddInfoMsg(txt, kNoticeIcon);
}

void GameController::RemoveMsg() {
    if (msgController) msgController->RemoveMsg();
}

// Returns the first entry of that name, the rule ReadSpriteConfig relies on when it reports later
// duplicates.
eng::SpriteRef GameController::FindIconByName(const std::string& name) const {
    if (!spriteConf) return {};
    for (const SpriteItem& s : spriteConf->sprites)
        if (s.name == name) return s.icon;
    return {};
}

void GameController::OpenChest(eng::GameObject* /*_crate*/) {
    if (!CanOpenPanel() || !screenInv) return;
    // Set before the screen is shown, so the screen can already tell a chest from the plain
    // backpack while it opens.
    screenInv->isChest = true;
    if (screens) screens->ShowScreen(screenInv, false);
}

void GameController::OpenWorkbench(CraftableBuild& crb) {
    if (!CanOpenPanel() || !screenWorkbench) return;
    if (screens) screens->ShowScreen(screenWorkbench, false);
    screenWorkbench->SetBuild(crb);
}

void GameController::OpenFishnet(FishnetBuild& crb) {
    if (!CanOpenPanel() || !screenFishnet || !invConf) return;
    if (screens) screens->ShowScreen(screenFishnet, false);
    // Fishnets and garden beds share this screen and differ in the text: GARDEN gets the garden
    // text, any other category the fishnet text.
    screenFishnet->SetBuild(crb.type == CraftCategory::GARDEN ? invConf->gardenTxt : invConf->fishnetTxt, crb);
}

void GameController::SetCompleteCraft(CraftableBuild& crb) {
    // A craft that finishes while the workbench screen is closed needs no update here.
    if (screenWorkbench && screenWorkbench->IsShowed()) screenWorkbench->SetComplete(crb);
}

void GameController::SetBoat() {
    // Boarding from the water or in build mode would leave those states half set.
    if (state != PlayerState::DEFAULT || inWater || !boatController) return;
    SetPlayerState(PlayerState::BOAT);
}

// Does nothing unless aboard, which lets DeadPlayer call it without asking first.
void GameController::LeaveBoat() {
    if (state != PlayerState::BOAT) return;
    if (raycast) raycast->PinInteract(nullptr);
    if (playerInput) playerInput->isBoard = false;
    // The zero vector is just a filler: without a boat the last line does not move the player.
    const glm::vec3 off = boatController ? boatController->GetOff() : glm::vec3(0.0f);
    SetPlayerState(PlayerState::DEFAULT);
    // Placed after the change to DEFAULT, so the movement part has left its boat state before it
    // is given the landing position.
    if (boatController && playerMove) playerMove->SetPosition(off);
}

void GameController::TakeChestSupply() {
    // A supply still on offer is kept, so its items are not refilled and its countdown is not
    // restarted.
    if (isHasChest) return;
    if (screenSupply && inventory) screenSupply->FillItems(inventory->GetRandomItem(ItemCategory::RESOURCES));
    isHasChest = true;
    timerUpdSupply = updSupply;
    if (screenGame) screenGame->ShowChestBtn(true);
}

// Withdraws the supply early. The timer may keep its rest, since TakeChestSupply sets it anew.
void GameController::DropChestSupply() {
    if (!isHasChest) return;
    isHasChest = false;
    if (screenGame) screenGame->ShowChestBtn(false);
}

void GameController::UpdTargetStat(bool isShow, const std::string& _name) {
    isOpenTarget = isShow;
    // Restarted on hiding as well as showing, so the next panel gets its full time.
    timeShowTarget = 0.0f;
    if (gui) gui->ShowTarget(isShow, _name);
}

void GameController::SetTargetValue(float dx) {
    // The bar takes a share of the whole: 1.3 is shown as 1 and -0.2 as 0.
    if (gui) gui->SetFillTarget(std::clamp(dx, 0.0f, 1.0f));
}

void GameController::SetInventory(bool isOpen) {
    inventoryOpen = isOpen;
    if (gui) gui->SetOpenInv(isOpen);
}

void GameController::DeadPlayer() {
    // The first death switches to HOLD below, so further calls are ignored until ResetGame returns
    // to GAME.
    if (gameState != GameState::GAME) return;
    if (screens) screens->ShowScreen<ScreenDeath>(false);
    if (gui) gui->FadeInDeath();
    SetGameState(GameState::HOLD);
    // Dying while building must not leave the preview (and the hammer) out,
    // nor dying aboard the boarding flags: the respawned player must walk.
    if (state == PlayerState::BUILDING) CancelBuild();
    LeaveBoat();
    // After CancelBuild or LeaveBoat the state is DEFAULT already; the call then just repeats it
    // to the movement part.
    SetPlayerState(PlayerState::DEFAULT);
}

// Both ways put the player back at the start position. Continuing keeps the items and fills health
// and food to 100; starting over empties the inventory and gives 50 health and 30 food.
void GameController::ResetGame(bool isContinue) {
    if (gui) gui->FadeOutDeath();
    SetGameState(GameState::GAME);
    if (playerMove) playerMove->SetPosition(startPosPlayer);
    if (playerStats) {
        if (isContinue) {
            playerStats->SetHealth(100.0f);
            playerStats->SetFood(100.0f);
        } else {
            if (inventory) inventory->ClearItems();
            playerStats->SetHealth(50.0f);
            playerStats->SetFood(30.0f);
        }
    }
}

// Sets absolute values in any game state, while AddVitals, AddExp and OnDamage take effect in GAME
// alone. `exp` is ignored unless isSetXp is true.
void GameController::SetVitals(float _hp, float _food, bool isSetXp, int exp) {
    if (!playerStats) return;
    playerStats->SetHealth(_hp);
    playerStats->SetFood(_food);
    if (isSetXp) playerStats->SetExpPlayer(exp);
}

void GameController::AddVitals(float _hp, float _food) {
    if (gameState == GameState::GAME && playerStats) playerStats->AddVitals(_hp, _food);
}

void GameController::AddExp(int _exp) {
    if (gameState == GameState::GAME && playerStats) playerStats->AddExp(_exp);
}

void GameController::OnDamage(float dmg) {
    // Once death has put the game on HOLD, later hits no longer reach the vitals.
    if (gameState == GameState::GAME && playerStats) playerStats->OnDamage(dmg);
}

void GameController::SetPlayerTouch(bool _set) {
    if (playerInput) playerInput->SetTouchPad(_set);
}

}  // namespace Tarnwick
