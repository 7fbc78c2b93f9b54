#pragma once
// A one-shot request that a single handler, the tryer, may refuse; when it
// goes through, the listeners are told. Without arguments a missing tryer
// approves; with arguments someone has to handle the request, so a missing
// tryer refuses.
#include "engine/core/time.h"
#include "game/framework/callback_list.h"
#include "game/framework/delegate.h"
#include "game/framework/tryer_delegate.h"

namespace Vornholt {

template <class... Args>
class Attempt {
public:
    using GenericTryerDelegate = Delegate<bool(Args...)>;
    using Listener = Delegate<void(Args...)>;

    void SetTryer(const GenericTryerDelegate& tryer) { m_Tryer = tryer; }
    void AddListener(const Listener& listener) { m_Listeners.Add(listener); }
    void RemoveListener(const Listener& listener) { m_Listeners.Remove(listener); }

    bool Try(Args... args) {
        if (!m_Tryer || !m_Tryer(args...)) return false;
        if (!m_Listeners.Empty()) {
            m_Listeners.Invoke(args...);
            m_LastExecutionTime = eng::Time::Now();
        }
        return true;
    }

    float LastExecutionTime() const { return m_LastExecutionTime; }

private:
    GenericTryerDelegate m_Tryer;
    CallbackList<void(Args...)> m_Listeners;
    float m_LastExecutionTime = 0.0f;
};

template <>
class Attempt<> {
public:
    using Listener = Delegate<void()>;

    void SetTryer(const TryerDelegate& tryer) { m_Tryer = tryer; }
    void AddListener(const Listener& listener) { m_Listeners.Add(listener); }
    void RemoveListener(const Listener& listener) { m_Listeners.Remove(listener); }

    bool Try() {
        if (m_Tryer && !m_Tryer()) return false;
        if (!m_Listeners.Empty()) {
            m_Listeners.Invoke();
            m_LastExecutionTime = eng::Time::Now();
        }
        return true;
    }

    float LastExecutionTime() const { return m_LastExecutionTime; }

private:
    TryerDelegate m_Tryer;
    CallbackList<void()> m_Listeners;
    float m_LastExecutionTime = 0.0f;
};

}  // namespace Vornholt
