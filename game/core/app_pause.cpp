#include "game/core/app_pause.h"

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "game/core/save_controller.h"
#include "game/ui/screen_pause.h"
#include "game/ui/screen_settings.h"

namespace Tarnwick {

void AppPause::Awake() {
    m_Listener = eng::AppLifecycle::AddListener([self = eng::Ref<AppPause>(this)](eng::AppEvent event) {
        if (self.Alive()) self->OnAppEvent(event);
    });
}

void AppPause::OnDestroy() {
    eng::AppLifecycle::RemoveListener(m_Listener);
}

void AppPause::OnAppEvent(eng::AppEvent event) {
    switch (event) {
        case eng::AppEvent::Background:
            m_InBackground = true;
            KeepResumeTimeScale();
            eng::Time::SetTimeScale(0.0f);
            SetMuted(true);
            Autosave();
            break;
        case eng::AppEvent::Foreground:
            m_InBackground = false;
            SetMuted(false);
            // Back under the pause screen: the player resumes when ready.
            if (showPauseScreen) showPauseScreen();
            break;
        case eng::AppEvent::Quit:
            Autosave();
            break;
    }
}

// Resume gives back the clock the game had: still under the settings screen
// or the layout editor, running in play (under an advertisement card, the
// clock the card stopped). Leaving again from the pause screen keeps it.
void AppPause::KeepResumeTimeScale() {
    if (!pauseScreen || pauseScreen->IsShowed()) return;
    const float now = eng::Time::TimeScale();
    pauseScreen->resumeTimeScale = handOverAdPause ? handOverAdPause(now) : now;
}

// The save refuses by itself while the player is dead or the game has not started.
void AppPause::Autosave() {
    if (!ScreenSettings::AutosaveOn() || !saveController) return;
    if (saveController->Save()) ++m_Autosaves;
}

void AppPause::SetMuted(bool muted) {
    eng::AudioSystem* audio = GetWorld().FindSystem<eng::AudioSystem>();
    if (!audio) return;
    if (muted) {
        m_VolumeBefore = audio->MasterVolume();
        audio->SetMasterVolume(0.0f);
    } else {
        audio->SetMasterVolume(m_VolumeBefore);
    }
}

}  // namespace Tarnwick
