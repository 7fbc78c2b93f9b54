#pragma once
// The pop-up panels' entrance and exit: the panel slides from its hidden
// height to its shown height while the whole screen fades in, and back out
// before the screen hides. Held by the screens that open this way (missions,
// supplies, stations, the fishnet).
#include <functional>

#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

struct SlidingPanel {
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::RectTransform> panelBack;
    eng::Ref<eng::CanvasGroup> groupBack;
    float startPanel = 0.0f;     // the panel's height when shown
    float endPanel = -1200.0f;   // and when hidden, below the screen
    float openSlide = 0.6f, openFade = 0.8f, closeSlide = 0.4f, closeFade = 0.6f;

    // Hidden place and alpha 0, at the screen's start.
    void Rest();
    void Open();
    // `hide` runs when the fade out ends (the screen hides itself there).
    void Close(std::function<void()> hide);
    bool Closing() const { return m_Closing; }

private:
    void Kill();
    eng::TweenHandle m_Slide, m_Fade;
    bool m_Closing = false;
};

}  // namespace Tarnwick
