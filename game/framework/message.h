#pragma once
// A broadcast to every listener. The form without arguments also remembers
// when it was last sent to someone.
#include "engine/core/time.h"
#include "game/framework/callback_list.h"
#include "game/framework/delegate.h"

namespace Vornholt {

template <class... Args>
class Message {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(const Listener& listener) { m_Callbacks.Add(listener); }
    void RemoveListener(const Listener& listener) { m_Callbacks.Remove(listener); }
    void Send(Args... args) { m_Callbacks.Invoke(args...); }

private:
    CallbackList<void(Args...)> m_Callbacks;
};

template <>
class Message<> {
public:
    using Listener = Delegate<void()>;

    void AddListener(const Listener& listener) { m_Callbacks.Add(listener); }
    void RemoveListener(const Listener& listener) { m_Callbacks.Remove(listener); }

    void Send() {
        if (m_Callbacks.Empty()) return;
        m_CallTime = eng::Time::Now();
        m_Callbacks.Invoke();
    }

    // Game-clock seconds of the last send that had listeners.
    float LastCallTime() const { return m_CallTime; }

private:
    CallbackList<void()> m_Callbacks;
    float m_CallTime = 0.0f;
};

}  // namespace Vornholt
