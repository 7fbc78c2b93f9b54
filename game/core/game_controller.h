#pragma once
// The spine of play: one per game scene, reached through Instance(). It owns
// the game and player states, starts the game in a fixed order one frame
// after its Start, runs the scene-wide parts each frame while the game runs,
// and offers the operations buttons, input actions and the other parts call.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "game/core/config/game_config.h"
#include "game/core/game_state.h"
#include "game/framework/callback_list.h"

namespace Tarnwick {

class ParticleController;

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

    ParticleController* particleConrtoller = nullptr;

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
    // The look pad's sensitivity; the pad reads it from here.
    float lookPadSensitivity = 0.7f;

    GameState CurrentGameState() const { return gameState; }
    bool InventoryOpen() const { return inventoryOpen; }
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

    // Guards for hand actions.
    bool CheckCanSelect() const;
    bool CheckCanFire() const;

    void AddInfoMsg(const std::string& txt, const std::string& nameIcon);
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
    void SetInventory(bool isOpen) { inventoryOpen = isOpen; }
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
    void SetStarterPack();
    bool HookBusy() const;
};

}  // namespace Tarnwick
