#pragma once
// The game as a phone app: when the app goes to the background the game
// pauses, mutes and, with autosave on (the "Autosave" setting, on by
// default), saves; when it comes back it stays paused under the pause
// screen. Quitting the app saves too.
#include "engine/core/app_lifecycle.h"
#include "engine/core/component.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

class SaveController;
class ScreenPause;

class AppPause : public eng::Component {
public:
    SaveController* saveController = nullptr;
    Vornholt::Delegate<void()> showPauseScreen;
    ScreenPause* pauseScreen = nullptr;
    Vornholt::Delegate<float(float)> handOverAdPause;  // AdCard.HandOverPause

    bool InBackground() const { return m_InBackground; }
    int Autosaves() const { return m_Autosaves; }

    void OnAppEvent(eng::AppEvent event);

    void Awake() override;
    void OnDestroy() override;

private:
    void Autosave();
    void KeepResumeTimeScale();
    void SetMuted(bool muted);

    int m_Listener = 0;
    int m_Autosaves = 0;
    float m_VolumeBefore = 1.0f;
    bool m_InBackground = false;
};

}  // namespace Tarnwick
