#pragma once
// An observable variable: change listeners are told the new value when it
// differs from the previous one; an optional filter rewrites every value set.
#include "game/framework/callback_list.h"
#include "game/framework/delegate.h"
#include "game/framework/values_equal.h"

namespace Vornholt {

template <class T>
class Value {
public:
    // (previousValue, newValue) -> value to store.
    using Filter = Delegate<T(T, T)>;
    using ChangeListener = Delegate<void(T)>;

    Value() : m_CurrentValue{}, m_PreviousValue{} {}
    explicit Value(T initialValue) : m_CurrentValue(initialValue), m_PreviousValue(initialValue) {}

    const T& Get() const { return m_CurrentValue; }
    const T& GetPreviousValue() const { return m_PreviousValue; }
    const T& Val() const { return m_CurrentValue; }
    const T& PrevVal() const { return m_PreviousValue; }

    bool Is(const T& value) const { return ValuesEqual(m_CurrentValue, value); }

    void Set(T value) {
        Store(value);
        if (!m_Set.Empty() && !ValuesEqual(m_PreviousValue, m_CurrentValue)) m_Set.Invoke(m_CurrentValue);
    }

    void SetAndForceUpdate(T value) {
        Store(value);
        m_Set.Invoke(m_CurrentValue);
    }

    void SetAndDontUpdate(T value) { Store(value); }

    void AddChangeListener(const ChangeListener& listener) { m_Set.Add(listener); }
    void RemoveChangeListener(const ChangeListener& listener) { m_Set.Remove(listener); }
    void SetFilter(const Filter& filter) { m_Filter = filter; }

private:
    // The previous value is overwritten even when nothing changes.
    void Store(const T& value) {
        m_PreviousValue = m_CurrentValue;
        m_CurrentValue = m_Filter ? m_Filter(m_PreviousValue, value) : value;
    }

    CallbackList<void(T)> m_Set;
    Filter m_Filter;
    T m_CurrentValue;
    T m_PreviousValue;
};

}  // namespace Vornholt
