#pragma once
// Something that is started and stopped (walking, jumping, aiming,
// reloading). Start and stop requests go through approvers; listeners hear
// about the change after the active flag has flipped.
#include <string_view>

#include "game/framework/callback_list.h"
#include "game/framework/delegate.h"
#include "game/framework/tryer_delegate.h"

namespace Vornholt {

class Activity {
public:
    using Listener = Delegate<void()>;

    static constexpr std::string_view kNoStartTryerWarning =
        "[Activity] - You tried to start an activity which has no tryer (if no one checks if the activity "
        "can "
        "start, it won't start).";

    // Replace every approver with this one (an empty tryer leaves none).
    void SetStartTryer(const TryerDelegate& tryer);
    void SetStopTryer(const TryerDelegate& tryer);
    void AddStartTryer(const TryerDelegate& tryer) { m_StartTryers.Add(tryer); }
    void RemoveStartTryer(const TryerDelegate& tryer) { m_StartTryers.Remove(tryer); }
    void AddStopTryer(const TryerDelegate& tryer) { m_StopTryers.Add(tryer); }
    void RemoveStopTryer(const TryerDelegate& tryer) { m_StopTryers.Remove(tryer); }

    void AddStartListener(const Listener& listener) { m_StartCallbacks.Add(listener); }
    void RemoveStartListener(const Listener& listener) { m_StartCallbacks.Remove(listener); }
    void AddStopListener(const Listener& listener) { m_StopCallbacks.Add(listener); }
    void RemoveStopListener(const Listener& listener) { m_StopCallbacks.Remove(listener); }

    // With bypassState an active activity is approved and announced again.
    bool TryStart(bool bypassState = false);
    bool TryStop();
    void ForceStart();
    void ForceStop();

    // Asks the approvers in order; the first refusal ends the round.
    bool CallStartApprovers() const { return m_StartTryers.InvokeWhileTrue(); }
    bool CallStopApprovers() const { return m_StopTryers.InvokeWhileTrue(); }

    bool Active() const { return m_Active; }

    // Game-clock seconds; written only when there were listeners to tell.
    float LastStartTime = 0.0f;
    float LastEndTime = 0.0f;

private:
    void Begin();
    void End();

    CallbackList<bool()> m_StartTryers;
    CallbackList<bool()> m_StopTryers;
    CallbackList<void()> m_StartCallbacks;
    CallbackList<void()> m_StopCallbacks;
    bool m_Active = false;
};

}  // namespace Vornholt
