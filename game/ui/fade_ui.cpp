/*
 * Keeps to one alpha tween at a time on the group: both fades stop the running one before starting
 * their own, and a finished fade-out goes on to HideScreen.
 */
#include "game/ui/fade_ui.h"

#include "engine/ui/ui_tweens.h"

namespace Tarnwick {

void FadeUI::FadeIn() {
    if (!groupMain) return;
    StopFade();
    if (isNeedBlocks) groupMain->SetBlocksRaycasts(true);
    m_Fade = eng::UITween::Fade(*groupMain, 1.0f, kFadeInSeconds).SetEase(eng::Ease::InCubic);
}

void FadeUI::FadeOut() {
    if (!groupMain) return;
    StopFade();
    if (isNeedBlocks) groupMain->SetBlocksRaycasts(false);
    m_Fade = eng::UITween::Fade(*groupMain, 0.0f, kFadeOutSeconds)
                 .SetEase(eng::Ease::InSine)
                 .OnComplete([self = eng::Ref<FadeUI>(this)] {
                     // The object may be gone before the tween ends, hence the check.
                     if (self.Alive()) self->HideScreen();
                 });
}

void FadeUI::HideScreen() {
    if (isFadeDeath && hideDeathScreen) hideDeathScreen();
}

void FadeUI::StopFade() {
    m_Fade.Kill();
}

}  // namespace Tarnwick
