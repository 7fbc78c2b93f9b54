#pragma once
// Shown when the player dies: the panel slides up into view and offers going
// back to the menu, restarting (a little health and food, an empty backpack)
// and continuing after a rewarded advertisement (full health and food, the
// items kept). The death fade hides the screen once restart or continue has
// faded it out.
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/end_screen_links.h"
#include "game/ui/screen_framework/gui_screen.h"

namespace Tarnwick {

class ScreenDeath : public GUIScreen {
public:
    static constexpr float kShowSeconds = 0.8f;
    static constexpr float kHideSeconds = 0.4f;

    float startPanel = 0.0f;  // the panel's local height when shown
    float endPanel = 0.0f;    // and when away
    eng::Ref<eng::Button> btnMenu, btnRestart, btnContinue;
    eng::Ref<eng::RectTransform> panelBack;

    DeathLinks links;

    void MenuGo();
    void Restart();
    void ContinueGame();

    void Awake() override;
    void Start() override;
    void OnShow() override;

private:
    void SlidePanel(float height, float seconds);

    eng::TweenHandle m_Slide;
};

}  // namespace Tarnwick
