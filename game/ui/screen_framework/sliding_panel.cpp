/*
 * Runs a slide and a fade as a pair, each in its own handle, and kills both before a new movement
 * so two tweens never pull on the same panel. Opening may interrupt a closing, while a second
 * close during one is ignored.
 */
#include "game/ui/screen_framework/sliding_panel.h"

#include <utility>

#include "engine/ui/ui_tweens.h"

namespace Tarnwick {

void SlidingPanel::Kill() {
    m_Slide.Kill();
    m_Fade.Kill();
}

void SlidingPanel::Rest() {
    Kill();
    m_Closing = false;
    if (eng::RectTransform* panel = panelBack.Get()) panel->SetAnchoredPositionY(endPanel);
    if (eng::CanvasGroup* group = groupBack.Get()) group->SetAlpha(0.0f);
}

void SlidingPanel::Open() {
    Kill();
    m_Closing = false;
    if (eng::RectTransform* panel = panelBack.Get()) m_Slide = eng::UITween::AnchorPosY(*panel, startPanel, openSlide);
    if (eng::CanvasGroup* group = groupBack.Get()) {
        // Close turned the raycasts off, so an opening has to turn them back on.
        group->SetBlocksRaycasts(true);
        m_Fade = eng::UITween::Fade(*group, 1.0f, openFade);
    }
}

// Touches pass through a closing panel, so a second tap on close or take
// cannot act on a screen that is already going away.
void SlidingPanel::Close(std::function<void()> hide) {
    if (m_Closing) return;
    Kill();
    m_Closing = true;
    if (eng::RectTransform* panel = panelBack.Get()) m_Slide = eng::UITween::AnchorPosY(*panel, endPanel, closeSlide);
    eng::CanvasGroup* group = groupBack.Get();
    // Without a group there is no fade to end, so `hide` runs at once instead of waiting for the
    // slide.
    if (!group) {
        m_Closing = false;
        if (hide) hide();
        return;
    }
    group->SetBlocksRaycasts(false);
    m_Fade = eng::UITween::Fade(*group, 0.0f, closeFade).OnComplete([this, hide = std::move(hide)] {
        m_Closing = false;
        if (hide) hide();
    });
}

}  // namespace Tarnwick
