#include "game/ui/screen_pause.h"

#include "engine/core/time.h"
#include "game/ui/screen_framework/listen_click.h"

namespace Tarnwick {

// At scene load, not on the first pause (binding allocates).
void ScreenPause::Awake() {
    ListenClick(btnResume, *this, &ScreenPause::Resume);
}

void ScreenPause::OnShow() {
    eng::Time::SetTimeScale(0.0f);
}

void ScreenPause::OnHide() {
    eng::Time::SetTimeScale(resumeTimeScale);
}

void ScreenPause::Resume() {
    eng::Time::SetTimeScale(resumeTimeScale);
    if (close) close();
}

}  // namespace Tarnwick
