#pragma once
// What a tween belongs to. Kill/Complete by target match on it, and when the
// target is an engine object the tween is dropped, untouched, once that
// object is destroyed (or waiting to be).
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    // A plain key: matched by address, never considered dead.
    TweenTarget(const void* key) : m_Key(key) {}
    TweenTarget(const Object* object) { SetObject(object); }
    TweenTarget(const Object& object) { SetObject(&object); }
    // A transform stands for its object, so killing either finds the tween.
    TweenTarget(const Transform* transform) {
        if (transform) SetObject(&transform->GetGameObject());
    }
    TweenTarget(const Transform& transform) : TweenTarget(&transform) {}

    bool IsEmpty() const { return m_Key == nullptr; }
    bool IsObject() const { return m_Slot != 0; }
    const void* Key() const { return m_Key; }

    // False once a tracked object is freed or marked for destruction.
    bool Alive() const {
        if (m_Slot == 0) return true;
        const Object* o = Object::Resolve(m_Slot, m_Generation);
        return o && !o->IsDestroyed();
    }

    // Same address, and the same object incarnation when both track one, so a
    // new object reusing a freed address does not match old tweens.
    bool Matches(const TweenTarget& other) const {
        if (m_Key != other.m_Key || m_Key == nullptr) return false;
        if (m_Slot != 0 && other.m_Slot != 0)
            return m_Slot == other.m_Slot && m_Generation == other.m_Generation;
        return true;
    }

private:
    void SetObject(const Object* object) {
        m_Key = object;
        if (object) {
            m_Slot = object->Slot();
            m_Generation = object->Generation();
        }
    }

    const void* m_Key = nullptr;
    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
};

}  // namespace eng
