#pragma once
// The components of one call point (FixedUpdate, Update or LateUpdate) in the
// order they were added, with a byte per entry that says whether the
// component is called now (started and enabled). A pass reads the bytes and
// touches only the components it calls, so a thousand switched-off effects
// on a big raft cost a scan of a byte array, not a cache miss each.
// Components know their slot in each list (Component::m_CallSlots).
#include <cstdint>
#include <vector>

namespace eng {

class Component;

class CallList {
public:
    // Returns the new entry's slot; it is not live until SetLive.
    uint32_t Add(Component& c) {
        m_Entries.push_back(&c);
        m_Live.push_back(0);
        return static_cast<uint32_t>(m_Entries.size() - 1);
    }
    // Leaves a hole until Compact.
    void Remove(uint32_t slot) {
        m_Entries[slot] = nullptr;
        m_Live[slot] = 0;
        m_Holes = true;
    }
    void SetLive(uint32_t slot, bool live) { m_Live[slot] = live ? 1 : 0; }

    size_t Size() const { return m_Entries.size(); }
    // The component at `slot` when it is to be called, else null.
    Component* LiveAt(size_t slot) const { return m_Live[slot] ? m_Entries[slot] : nullptr; }

    // Closes the holes; `moved(component, newSlot)` tells each component that moved.
    template <class Moved>
    void Compact(Moved&& moved) {
        if (!m_Holes) return;
        size_t out = 0;
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            if (!m_Entries[i]) continue;
            if (out != i) {
                m_Entries[out] = m_Entries[i];
                m_Live[out] = m_Live[i];
                moved(*m_Entries[out], static_cast<uint32_t>(out));
            }
            ++out;
        }
        m_Entries.resize(out);
        m_Live.resize(out);
        m_Holes = false;
    }

private:
    std::vector<Component*> m_Entries;
    std::vector<uint8_t> m_Live;
    bool m_Holes = false;
};

}  // namespace eng
