#include "game/core/game_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "game/core/particle_controller.h"

namespace Tarnwick {

namespace {
constexpr const char* kSensitivityKey = "Sensivity";
constexpr const char* kStarterPackKey = "Starterpack";
constexpr const char* kLoadSaveKey = "LoadSave";
constexpr float kDefaultSensitivity = 0.7f;
constexpr float kMinSensitivity = 0.2f;
constexpr float kMaxSensitivity = 1.2f;
}  // namespace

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

void GameController::StartGame() {
    eng::Time::SetTargetFrameRate(kTargetFrameRate);
    isHasChest = false;
    updSupply = timerUpdSupply = chestConf ? chestConf->timeSupply : 0.0f;
    SetGameState(GameState::GAME);
    SetPlayerState(PlayerState::DEFAULT);
    ApplyStoredSensitivity();
    SetStarterPack();
    if (eng::Prefs::GetInt(kLoadSaveKey, 0) > 0) {
        // Loading a saved game arrives with the save controller.
    }
}

void GameController::ApplyStoredSensitivity() {
    lookPadSensitivity = std::clamp(eng::Prefs::GetFloat(kSensitivityKey, kDefaultSensitivity),
                                    kMinSensitivity, kMaxSensitivity);
}

void GameController::SetSensivity(float sens) {
    const float v = sens + 0.2f;
    lookPadSensitivity = std::clamp(v, kMinSensitivity, kMaxSensitivity);
    eng::Prefs::SetFloat(kSensitivityKey, v);
}

void GameController::SetStarterPack() {
    if (eng::Prefs::GetInt(kStarterPackKey, -1) > 0) return;
    StartRoutine(ShowStarterPackLater());
}

eng::Routine GameController::ShowStarterPackLater() {
    co_await eng::WaitSeconds{kStarterPackDelay};
}

void GameController::Update() {
    if (gameState != GameState::GAME) return;
    const float dt = eng::Time::DeltaTime();
    UpdatePlayerState();
    UpdChestSupply(dt);
    UpdTargetPanel(dt);
}

void GameController::UpdatePlayerState() {}

void GameController::UpdChestSupply(float dt) {
    if (!isHasChest) return;
    timerUpdSupply -= dt;
    if (timerUpdSupply < 0.0f) isHasChest = false;
}

void GameController::UpdTargetPanel(float dt) {
    if (!isOpenTarget) return;
    timeShowTarget += dt;
    if (timeShowTarget > kTargetPanelSeconds) {
        isOpenTarget = false;
        timeShowTarget = 0.0f;
    }
}

void GameController::SetGameState(GameState s) {
    if (s == gameState) return;
    gameState = s;
    onGameState.Invoke(s);
}

void GameController::SetPlayerState(PlayerState s) {
    if (s != state) state = s;
}

void GameController::SetInWater(bool value) {
    inWater = value;
    UpdSharkState();
}

void GameController::UpdSharkState() {}

void GameController::SetUnderwater(bool value) {
    underwater = value;
    if (value && particleConrtoller) particleConrtoller->PlayBubble();
}

bool GameController::HookBusy() const {
    return false;
}

bool GameController::CheckCanSelect() const {
    return !HookBusy() && !inWater;
}

bool GameController::CheckCanFire() const {
    return !HookBusy();
}

void GameController::AddInfoMsg(const std::string& txt, const std::string& nameIcon) {
    (void)FindIconByName(nameIcon);
    eng::Log::Info("[message] " + txt);
}

eng::SpriteRef GameController::FindIconByName(const std::string& name) const {
    if (!spriteConf) return {};
    for (const SpriteItem& s : spriteConf->sprites)
        if (s.name == name) return s.icon;
    return {};
}

void GameController::TakeChestSupply() {
    if (isHasChest) return;
    isHasChest = true;
    timerUpdSupply = updSupply;
}

void GameController::DropChestSupply() {
    if (isHasChest) isHasChest = false;
}

void GameController::UpdTargetStat(bool isShow, const std::string& /*_name*/) {
    isOpenTarget = isShow;
    timeShowTarget = 0.0f;
}

void GameController::SetTargetValue(float /*dx*/) {}

void GameController::DeadPlayer() {
    if (gameState != GameState::GAME) return;
    SetGameState(GameState::HOLD);
    SetPlayerState(PlayerState::DEFAULT);
}

void GameController::ResetGame(bool /*isContinue*/) {
    SetGameState(GameState::GAME);
    if (inWater) {
        inWater = false;
        UpdSharkState();
    }
}

void GameController::SetVitals(float, float, bool, int) {}

void GameController::AddVitals(float, float) {
    if (gameState != GameState::GAME) return;
}

void GameController::AddExp(int) {
    if (gameState != GameState::GAME) return;
}

void GameController::OnDamage(float) {
    if (gameState != GameState::GAME) return;
}

}  // namespace Tarnwick
