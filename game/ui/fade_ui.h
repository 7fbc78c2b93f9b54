#pragma once
// A full-screen fade over the HUD: fading in covers the view (and, with
// isNeedBlocks, swallows touches while it covers); fading out uncovers it.
// The death fade also takes the death screen away once it has faded out.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

class FadeUI : public eng::Component {
public:
    static constexpr float kFadeInSeconds = 1.3f;
    static constexpr float kFadeOutSeconds = 1.0f;

    eng::Ref<eng::CanvasGroup> groupMain;
    bool isNeedBlocks = false;
    bool isFadeDeath = false;
    // Hides the death screen (the screen framework's HideScreen of
    // ScreenDeath); wired by the scene, unwired does nothing.
    Vornholt::Delegate<void()> hideDeathScreen;

    void FadeIn();
    void FadeOut();
    void HideScreen();

private:
    // Stops a fade still running the other way, so it cannot finish later
    // and undo this one.
    void StopFade();

    eng::TweenHandle m_Fade;
};

}  // namespace Tarnwick
