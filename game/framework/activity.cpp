/*
 * Try requests pass the approvers first, forced ones skip them; both end in Begin or End, and
 * neither kind of force repeats a state already reached.
 */
#include "game/framework/activity.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Vornholt {

void Activity::SetStartTryer(const TryerDelegate& tryer) {
    m_StartTryers.Clear();
    m_StartTryers.Add(tryer);
}

void Activity::SetStopTryer(const TryerDelegate& tryer) {
    m_StopTryers.Clear();
    m_StopTryers.Add(tryer);
}

bool Activity::TryStart(bool bypassState) {
    if (m_Active && !bypassState) return false;
    if (m_StartTryers.Empty()) {
        eng::Log::Warning(kNoStartTryerWarning);
        return false;
    }
    if (!CallStartApprovers()) return false;
    Begin();
    return true;
}

bool Activity::TryStop() {
    // Calling an empty approver list yields true, so the explicit emptiness test is what makes a
    // missing stop approver refuse.
    if (!m_Active || m_StopTryers.Empty() || !CallStopApprovers()) return false;
    End();
    return true;
}

void Activity::ForceStart() {
    if (!m_Active) Begin();
}

void Activity::ForceStop() {
    if (m_Active) End();
}

void Activity::Begin() {
    m_Active = true;
    if (m_StartCallbacks.Empty()) return;
    m_StartCallbacks.Invoke();
    // Written after the listeners ran, so a listener reading it still sees the previous start.
    LastStartTime = eng::Time::Now();
}

void Activity::End() {
    m_Active = false;
    if (m_StopCallbacks.Empty()) return;
    m_StopCallbacks.Invoke();
    LastEndTime = eng::Time::Now();
}

}  // namespace Vornholt
