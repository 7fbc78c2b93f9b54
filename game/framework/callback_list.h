#pragma once
// An ordered list of delegates. The list object is never changed in place:
// adding or removing swaps in a new one, so a callback that adds or removes
// entries while the list is being called only affects the next call. Calling
// keeps a reference to the current list and does not allocate.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/framework/delegate.h"

namespace Vornholt {

template <class Signature>
class CallbackList;

template <class R, class... Args>
class CallbackList<R(Args...)> {
public:
    using Callback = Delegate<R(Args...)>;

    // Appends; an empty delegate is ignored.
    void Add(const Callback& callback) {
        if (!callback) return;
        auto next = m_Entries ? std::make_shared<Entries>(*m_Entries) : std::make_shared<Entries>();
        next->push_back(callback);
        m_Entries = std::move(next);
    }

    // Removes the last entry equal to the callback; no match leaves the list as it is.
    void Remove(const Callback& callback) {
        if (!m_Entries) return;
        auto found = std::find(m_Entries->rbegin(), m_Entries->rend(), callback);
        if (found == m_Entries->rend()) return;
        if (m_Entries->size() == 1) {
            m_Entries.reset();
            return;
        }
        auto next = std::make_shared<Entries>(*m_Entries);
        next->erase(next->begin() + (std::distance(found, m_Entries->rend()) - 1));
        m_Entries = std::move(next);
    }

    void Clear() { m_Entries.reset(); }

    bool Empty() const { return !m_Entries; }
    size_t Count() const { return m_Entries ? m_Entries->size() : 0; }

    // Calls every entry in the order of addition.
    void Invoke(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = m_Entries;
        if (!snapshot) return;
        for (const Callback& callback : *snapshot) callback(args...);
    }

    // Calls the entries in order and stops at the first that returns false.
    bool InvokeWhileTrue(Args... args) const requires std::is_same_v<R, bool> {
        const std::shared_ptr<const Entries> snapshot = m_Entries;
        if (!snapshot) return true;
        for (const Callback& callback : *snapshot)
            if (!callback(args...)) return false;
        return true;
    }

private:
    using Entries = std::vector<Callback>;
    std::shared_ptr<const Entries> m_Entries;  // null when empty
};

}  // namespace Vornholt
