#include "game/ui/screen_death.h"

#include "engine/core/time.h"
#include "engine/ui/ui_tweens.h"

namespace Tarnwick {

void ScreenDeath::Start() {
    if (panelBack) panelBack->SetAnchoredPositionY(endPanel);
    Listen(btnMenu, &ScreenDeath::MenuGo);
    Listen(btnRestart, &ScreenDeath::Restart);
    Listen(btnContinue, &ScreenDeath::ContinueGame);
}

void ScreenDeath::Listen(const eng::Ref<eng::Button>& button, void (ScreenDeath::*action)()) {
    if (!button) return;
    button->OnClick().AddListener([self = eng::Ref<ScreenDeath>(this), action] {
        if (self.Alive()) (self.Get()->*action)();
    });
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
