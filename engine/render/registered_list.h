#pragma once
// The render system's list of one kind of component. Each entry remembers its
// own index, so adding and removing are constant time and allocate nothing
// once the list has grown. Order is not kept.
#include <vector>

namespace eng {

template <class T>
class RegisteredList {
public:
    void Add(T* item) {
        if (item->m_RegistryIndex >= 0) return;
        item->m_RegistryIndex = static_cast<int>(m_Items.size());
        m_Items.push_back(item);
    }
    void Remove(T* item) {
        int i = item->m_RegistryIndex;
        if (i < 0 || i >= static_cast<int>(m_Items.size()) || m_Items[static_cast<size_t>(i)] != item) return;
        T* last = m_Items.back();
        m_Items[static_cast<size_t>(i)] = last;
        last->m_RegistryIndex = i;
        m_Items.pop_back();
        item->m_RegistryIndex = -1;
    }
    const std::vector<T*>& Items() const { return m_Items; }
    size_t Size() const { return m_Items.size(); }

private:
    std::vector<T*> m_Items;
};

}  // namespace eng
