#pragma once
// Shown when the app comes back from the background: the game stays paused
// until the player presses Resume.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/framework/delegate.h"
#include "game/ui/screen_framework/gui_screen.h"

namespace Tarnwick {

class ScreenPause : public GUIScreen {
public:
    eng::Ref<eng::Button> btnResume;
    float resumeTimeScale = 1.0f;      // what Resume gives back; kept by the app pause
    Vornholt::Delegate<void()> close;  // hides this screen through the screen framework

    void Resume();

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
};

}  // namespace Tarnwick
