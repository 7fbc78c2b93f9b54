#pragma once
// Every scene object and component is an eng::Object with a slot in a global
// table. A Ref<T> remembers the slot and its generation, so a reference to a
// destroyed object reads as none instead of dangling.
#include <cstdint>
#include <type_traits>

namespace eng {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Set by Destroy; the object is freed at the end of the frame.
    bool IsDestroyed() const { return m_Destroyed; }
    uint32_t Slot() const { return m_Slot; }
    uint32_t Generation() const { return m_Generation; }

    // Looks up a live object by slot and generation; nullptr if it is gone.
    static Object* Resolve(uint32_t slot, uint32_t generation);
    static uint32_t LiveCount();

protected:
    friend class World;
    Object();
    virtual ~Object();
    void MarkDestroyed() { m_Destroyed = true; }

private:
    uint32_t m_Slot;
    uint32_t m_Generation;
    bool m_Destroyed = false;
};

// A weak, generation-checked reference. Reads as nullptr once the object is
// freed; Alive() is also false while a destroy is pending.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }

    void Reset(T* object = nullptr) {
        m_Ptr = object;
        if (object) {
            m_Slot = object->Slot();
            m_Generation = object->Generation();
        } else {
            m_Slot = m_Generation = 0;
        }
    }

    T* Get() const {
        if (!m_Ptr) return nullptr;
        return Object::Resolve(m_Slot, m_Generation) ? m_Ptr : nullptr;
    }
    // Live and not waiting to be destroyed.
    bool Alive() const {
        T* p = Get();
        return p && !p->IsDestroyed();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Ptr = nullptr;
    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
};

}  // namespace eng
