#pragma once
// The spine of play: one per game scene, given its parts and linked to them
// by the scene's wiring step (game/scenes/controller_wiring.cpp). It owns
// the game and player states, starts the game in a fixed order one frame
// after its Start, runs the scene-wide parts each frame while the game runs,
// and offers the operations buttons, input actions and the other parts call.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "game/core/common/game_state.h"
#include "game/core/config/game_config.h"
#include "game/framework/callback_list.h"

class ScreensController;
class TouchStick;

namespace Vornholt {
class PlayerInput_PC;
class PlayerMovement;
}  // namespace Vornholt

namespace eng {
class Camera;
class PlayerNotices;
}  // namespace eng

namespace Tarnwick {

class AdsControl;
class BoatController;
class BoxItemController;
class CraftableBuild;
class FishnetBuild;
class GUIController;
class EquipmentController;
class SharkController;
class HookController;
class InventoryController;
class MissionController;
class MsgController;
class ObjectController;
class ParticleController;
class PlayerBuilder;
class PlayerVitals;
class RaycastManager;
class SaveController;
class ScreenCraft;
class ScreenGameplay;
class ScreenInventory;
class ScreenMissions;
class ScreenChestSupply;
class ScreenFishnet;
class ScreenWorkbench;
struct BuildingObj;
struct Item;

class GameController : public eng::Component,
                       public eng::Singleton<GameController, eng::DuplicatePolicy::KeepFirst> {
public:
    static constexpr const char* kObjectName = "GameController";
    static constexpr int kTargetFrameRate = 120;
    static constexpr float kTargetPanelSeconds = 2.0f;
    static constexpr float kTargetFadeSeconds = 0.7f;
    static constexpr float kStarterPackDelay = 15.0f;

    // Configuration assets, set by the scene before Start.
    const ItemsConfig* itemsConf = nullptr;
    const PlayerConfig* playerConf = nullptr;
    const InventoryConfig* invConf = nullptr;
    const SpriteConfig* spriteConf = nullptr;
    const ResConfig* resConf = nullptr;
    const ChestConfig* chestConf = nullptr;
    void SetConfig(const GameConfig& config);
    // What the engine has to tell the player (the saved data was reset, the session is not
    // saved); shown as info messages when the game starts. Set by the scene.
    eng::PlayerNotices* notices = nullptr;

    // Set by the scene (game/scenes/controller_wiring.cpp).
    PlayerBuilder* building = nullptr;
    PlayerVitals* playerStats = nullptr;
    InventoryController* inventory = nullptr;
    ObjectController* objController = nullptr;
    MsgController* msgController = nullptr;
    HookController* hookController = nullptr;
    EquipmentController* wpnController = nullptr;
    SharkController* sharkController = nullptr;
    BoxItemController* boxItemController = nullptr;
    RaycastManager* raycast = nullptr;
    Vornholt::PlayerInput_PC* playerInput = nullptr;
    Vornholt::PlayerMovement* playerMove = nullptr;
    ParticleController* particleConrtoller = nullptr;
    SaveController* saveController = nullptr;
    TouchStick* stickJoystick = nullptr;
    ScreenGameplay* screenGame = nullptr;
    ScreenInventory* screenInv = nullptr;
    MissionController* missionController = nullptr;
    ScreenMissions* screenMission = nullptr;
    ScreenChestSupply* screenSupply = nullptr;
    AdsControl* adscontrol = nullptr;
    GUIController* gui = nullptr;
    ScreensController* screens = nullptr;
    ScreenCraft* screenCraft = nullptr;
    ScreenWorkbench* screenWorkbench = nullptr;
    ScreenFishnet* screenFishnet = nullptr;
    BoatController* boatController = nullptr;

    PlayerState state = PlayerState::DEFAULT;
    GameState gameState = GameState::NONE;
    bool inventoryOpen = false;
    glm::vec3 startPosPlayer{0.0f};
    bool underwater = false;
    bool inWater = false;
    bool isHasChest = false;
    float updSupply = 0.0f;
    float timerUpdSupply = 0.0f;
    Vornholt::CallbackList<void(GameState)> onGameState;
    bool isOpenTarget = false;
    float timeShowTarget = 0.0f;
    GameState CurrentGameState() const { return gameState; }
    bool IsGameRunning() const { return gameState == GameState::GAME; }
    bool InventoryOpen() const { return inventoryOpen; }
    ScreenInventory* ScreenInv() const { return screenInv; }
    eng::Camera* WorldCam() const;
    bool InWater() const { return inWater; }
    void SetInWater(bool value);
    bool Underwater() const { return underwater; }
    void SetUnderwater(bool value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void SetGameState(GameState s);
    void SetPlayerState(PlayerState s);

    // Build mode.
    void SetBuild(const BuildingObj& _objBuild);
    void CancelBuild();
    void BuildPiece();
    void RotateBuild();
    void RemoveItemsBuild();

    // Guards for hand actions.
    bool CheckCanSelect() const;
    bool CheckCanFire() const;
    // The hook is pending or flying.
    bool HookBusy() const;
    bool CanOpenPanel() const { return !HookBusy() && !inWater; }
    bool HookThrow();
    void SelectWeapon();
    // The backpack's Use on a weapon: the hands put away what they hold and take it.
    void EquipWeapon(const std::string& name);
    bool HoldsWeapon(const std::string& name) const;
    // Build mode's hands: the hammer, after putting the held item away.
    void SelectBuildHammer();

    // What a caught box yields: the inventory takes `count` of the named item.
    void AddItemByName(const std::string& name, int count);
    // The backpack's count of an item, and taking some out (a reload's rounds).
    int CountItemByName(const std::string& name) const;
    void RemoveItemByName(const std::string& name, int count);
    void TakeItem();
    void InteractBtn();
    void DropItem(int32_t _count, const std::string& _name);
    void AddMsg(int32_t count, const Item& _item);
    void RemoveMsg();
    void OpenChest(eng::GameObject* _crate);
    void OpenWorkbench(CraftableBuild& crb);
    void OpenFishnet(FishnetBuild& crb);
    void SetCompleteCraft(CraftableBuild& crb);

    // The boat: boarding (the boat's seat), and getting off again with the
    // interact button (or on death).
    void SetBoat();
    void LeaveBoat();

    void AddInfoMsg(const std::string& txt, const std::string& nameIcon);
    // An info message standing in for an important sound, unless subtitles are off.
    void Subtitle(const std::string& txt);
    eng::SpriteRef FindIconByName(const std::string& name) const;

    void TakeChestSupply();
    void DropChestSupply();

    void UpdTargetStat(bool isShow, const std::string& _name);
    void SetTargetValue(float dx);

    void DeadPlayer();
    void ResetGame(bool isContinue);
    void SetVitals(float _hp, float _food, bool isSetXp, int exp);
    void AddVitals(float _hp, float _food);
    void AddExp(int _exp);
    void OnDamage(float dmg);

    void SetSensivity(float sens);
    // The one place the backpack's open state changes; the HUD follows it.
    void SetInventory(bool isOpen);
    void SetPlayerTouch(bool _set);
    void AddOnGameState(const Vornholt::Delegate<void(GameState)>& act) { onGameState.Add(act); }
    void RemoveOnGameState(const Vornholt::Delegate<void(GameState)>& act) { onGameState.Remove(act); }

private:
    eng::Routine StartNextFrame();
    eng::Routine ShowStarterPackLater();
    void UpdatePlayerState();
    void UpdChestSupply(float dt);
    void UpdTargetPanel(float dt);
    void UpdSharkState();
    void ApplyStoredSensitivity();
    void ShowPlayerNotices();
    void SetLookPadSensitivity(float sens, bool isStart);
    void SetStarterPack();
};

}  // namespace Tarnwick
