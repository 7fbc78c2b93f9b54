#pragma once
// A named group of actions that are enabled and disabled together.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"

namespace eng {

class InputActionMap {
public:
    explicit InputActionMap(std::string name) : m_Name(std::move(name)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return m_Name; }

    // Actions keep their address for the life of the map.
    InputAction& AddAction(std::string name, InputActionType type, InputControlType controlType);
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return m_Actions; }

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool Enabled() const;

private:
    std::string m_Name;
    std::vector<std::unique_ptr<InputAction>> m_Actions;
};

}  // namespace eng
