#include "game/ui/screen_death.h"

#include "engine/core/time.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/screen_framework/listen_click.h"

namespace Tarnwick {

// Bound when the scene loads (the screen is built shown), not when the
// player first dies: binding allocates, and that would be mid-game.
void ScreenDeath::Awake() {
    ListenClick(btnMenu, *this, &ScreenDeath::MenuGo);
    ListenClick(btnRestart, *this, &ScreenDeath::Restart);
    ListenClick(btnContinue, *this, &ScreenDeath::ContinueGame);
}

void ScreenDeath::Start() {
    if (panelBack) panelBack->SetAnchoredPositionY(endPanel);
}

void ScreenDeath::OnShow() {
    SlidePanel(startPanel, kShowSeconds);
}

void ScreenDeath::SlidePanel(float height, float seconds) {
    if (!panelBack) return;
    m_Slide.Kill();
    m_Slide = eng::UITween::AnchorPosY(*panelBack, height, seconds).SetEase(eng::Ease::OutCubic);
}

void ScreenDeath::MenuGo() {
    if (links.showAd) links.showAd();
    SlidePanel(endPanel, kHideSeconds);
    eng::Time::SetTimeScale(1.0f);
    if (links.goToMenu) links.goToMenu();
}

void ScreenDeath::Restart() {
    if (links.resetGame) links.resetGame(false);
}

// The advertisement's outcome is not looked at: continuing always works,
// with or without a network.
void ScreenDeath::ContinueGame() {
    if (links.showAdReward) links.showAdReward();
    if (links.resetGame) links.resetGame(true);
}

}  // namespace Tarnwick
