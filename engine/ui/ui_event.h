#pragma once
// Listeners of a UI event (a button's click, a slider's value change), called
// in the order they were added. Adding returns an id for removing. A listener
// may add or remove listeners, its own included, while the event runs: new
// ones are first called on the next invocation, removed ones are skipped at
// once. Invoking allocates nothing.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

using UIListenerId = uint32_t;

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // An empty callable is not added and gets id 0.
    UIListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        const UIListenerId id = m_NextId++;
        // While running, the list must not move under the listener being called.
        (m_Depth > 0 ? m_Pending : m_Entries).push_back({id, std::move(listener), true});
        return id;
    }

    bool RemoveListener(UIListenerId id) {
        for (auto it = m_Pending.begin(); it != m_Pending.end(); ++it) {
            if (it->id != id) continue;
            m_Pending.erase(it);
            return true;
        }
        for (Entry& e : m_Entries) {
            if (e.id != id || !e.live) continue;
            e.live = false;
            m_HasHoles = true;
            Settle();
            return true;
        }
        return false;
    }

    void RemoveAllListeners() {
        m_Pending.clear();
        for (Entry& e : m_Entries) e.live = false;
        m_HasHoles = !m_Entries.empty();
        Settle();
    }

    size_t ListenerCount() const {
        size_t n = m_Pending.size();
        for (const Entry& e : m_Entries) n += e.live ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++m_Depth;
        const size_t count = m_Entries.size();
        for (size_t i = 0; i < count; ++i)
            if (m_Entries[i].live) m_Entries[i].listener(args...);
        --m_Depth;
        Settle();
    }

private:
    struct Entry {
        UIListenerId id;
        Listener listener;
        bool live;
    };

    // Outside any invocation: drops removed entries and takes in added ones.
    void Settle() {
        if (m_Depth > 0) return;
        if (m_HasHoles) {
            std::erase_if(m_Entries, [](const Entry& e) { return !e.live; });
            m_HasHoles = false;
        }
        if (!m_Pending.empty()) {
            for (Entry& e : m_Pending) m_Entries.push_back(std::move(e));
            m_Pending.clear();
        }
    }

    std::vector<Entry> m_Entries;
    std::vector<Entry> m_Pending;
    UIListenerId m_NextId = 1;
    int m_Depth = 0;
    bool m_HasHoles = false;
};

}  // namespace eng
