/*
 * Turns button presses into a stored start mode and a scene load. Start wires the buttons and puts
 * panel and clock in order; Play and Continue then meet in StartGame and differ only in the number
 * they pass.
 */
#include "game/core/menu_manager.h"

#include "engine/core/time.h"
#include "engine/platform/web_address.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/dolly_zoom.h"
#include "game/core/loader.h"
#include "game/core/save_controller.h"
#include "game/core/scene_names.h"
#include "game/ui/screen_framework/listen_click.h"

namespace Tarnwick {

void MenuManager::Start() {
    ListenClick(btnStart, *this, &MenuManager::PlayGame);
    ListenClick(btnContinue, *this, &MenuManager::ContinueGame);
    ListenClick(btnPrivacy, *this, &MenuManager::PrivacyBtn);
    if (panelBtns) panelBtns->SetAnchoredPosition({0.0f, 0.0f});
    // Without a save the key reads as 0 and the button cannot be pressed; a save stores 2, which
    // enables it.
    if (btnContinue) btnContinue->SetInteractable(eng::Prefs::GetInt(SaveController::kHasSaveKey, 0) > 0);
    // Left from a paused game, the clock may still stand.
    if (eng::Time::TimeScale() < 1.0f) eng::Time::SetTimeScale(1.0f);
}

void MenuManager::PlayGame() {
    StartGame(kNewGame);
}

void MenuManager::ContinueGame() {
    StartGame(kContinue);
}

void MenuManager::StartGame(int loadSave) {
    // Written before the load is started, so the mode is in place by the time the game scene can
    // be built.
    eng::Prefs::SetInt(kLoadSaveKey, loadSave);
    if (sourceUI) sourceUI->Play();
    // LoadingScene has no guard of its own, so isLoading is checked here to keep a second press
    // from starting a second load.
    if (Loader* l = loader.Get(); l && !l->isLoading) l->StartRoutine(l->LoadingScene(kGameSceneName));
    if (panelBtns) eng::UITween::AnchorPosY(*panelBtns, endPanel, kPanelSeconds).SetEase(eng::Ease::InBack);
    if (dolly) dolly->Init();
}

void MenuManager::PrivacyBtn() {
    eng::OpenWebAddress(privacyAddress);
}

}  // namespace Tarnwick
