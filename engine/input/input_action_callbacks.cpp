#include "engine/input/input_action_callbacks.h"

#include <algorithm>

#include "engine/input/input_action.h"

namespace eng {

InputActionCallbacks::Handle InputActionCallbacks::Add(Callback callback) {
    if (!callback) return 0;
    const Handle handle = m_NextHandle++;
    (m_InvokeDepth > 0 ? m_Added : m_Entries).push_back({handle, std::move(callback)});
    return handle;
}

bool InputActionCallbacks::Remove(Handle handle) {
    if (handle == 0) return false;
    for (auto* list : {&m_Entries, &m_Added}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->handle != handle) continue;
            // The callback may be running right now; it is dropped after the call.
            if (m_InvokeDepth > 0)
                it->handle = 0;
            else
                list->erase(it);
            return true;
        }
    }
    return false;
}

void InputActionCallbacks::Clear() {
    if (m_InvokeDepth == 0) {
        m_Entries.clear();
        m_Added.clear();
        return;
    }
    for (Entry& e : m_Entries) e.handle = 0;
    for (Entry& e : m_Added) e.handle = 0;
}

size_t InputActionCallbacks::Count() const {
    auto live = [](const Entry& e) { return e.handle != 0; };
    return static_cast<size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), live) +
                               std::count_if(m_Added.begin(), m_Added.end(), live));
}

void InputActionCallbacks::Invoke(const InputActionContext& context) {
    ++m_InvokeDepth;
    // A listener that enables or disables the action ends this phase for the rest.
    const uint64_t epoch = context.action.Epoch();
    // Entries do not move while invoking: additions wait in m_Added.
    for (size_t i = 0; i < m_Entries.size() && context.action.Epoch() == epoch; ++i)
        if (m_Entries[i].handle != 0) m_Entries[i].callback(context);
    if (--m_InvokeDepth == 0) Compact();
}

void InputActionCallbacks::Compact() {
    std::erase_if(m_Entries, [](const Entry& e) { return e.handle == 0; });
    for (Entry& e : m_Added)
        if (e.handle != 0) m_Entries.push_back(std::move(e));
    m_Added.clear();
}

}  // namespace eng
