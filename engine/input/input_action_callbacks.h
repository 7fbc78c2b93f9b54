#pragma once
// The listeners of one phase of an action. A listener may add or remove
// listeners, or disable its action, while the list is being called: removed
// ones are not called again, added ones are called from the next time on.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input_action_types.h"

namespace eng {

class InputAction;

struct InputActionContext {
    const InputAction& action;
    InputActionPhase phase;
    glm::vec2 value;
    InputControlType controlType;

    template <class T>
    T ReadValue() const {
        return ConvertInputValue<T>(value, controlType);
    }
};

class InputActionCallbacks {
public:
    using Callback = std::function<void(const InputActionContext&)>;
    using Handle = uint32_t;  // 0 is never handed out

    Handle Add(Callback callback);
    // False when the handle is not (or no longer) in the list.
    bool Remove(Handle handle);
    void Clear();
    size_t Count() const;

    void Invoke(const InputActionContext& context);

private:
    struct Entry {
        Handle handle;
        Callback callback;
    };
    void Compact();

    std::vector<Entry> m_Entries;
    std::vector<Entry> m_Added;  // while invoking
    Handle m_NextHandle = 1;
    int m_InvokeDepth = 0;
};

}  // namespace eng
