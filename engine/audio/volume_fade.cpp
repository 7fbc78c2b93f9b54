/*
 * Start and Kill only set the fade's state; the volume itself moves when Step next runs with that
 * state.
 */
#include "engine/audio/volume_fade.h"

namespace eng {

void VolumeFade::Start(float from, float to, float duration, std::function<void()> onComplete) {
    m_From = from;
    m_To = to;
    m_Duration = duration;
    m_Elapsed = 0.0f;
    m_Active = true;
    m_OnComplete = std::move(onComplete);
}

void VolumeFade::Kill() {
    m_Active = false;
    m_OnComplete = nullptr;
}

}  // namespace eng
