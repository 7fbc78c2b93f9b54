/*
 * Owns a group of actions, finds them by name and switches them together; each is allocated
 * separately, so references from AddAction survive growth of the list.
 */
#include "engine/input/input_action_map.h"

namespace eng {

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, InputControlType controlType) {
    m_Actions.push_back(std::make_unique<InputAction>(std::move(name), type, controlType));
    m_Actions.back()->m_Map = this;
    return *m_Actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    // With duplicate names, the action added first is returned.
    for (const auto& action : m_Actions)
        if (action->Name() == name) return action.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : m_Actions) action->Enable();
}

void InputActionMap::Disable() {
    for (const auto& action : m_Actions) action->Disable();
}

bool InputActionMap::Enabled() const {
    // One enabled action is enough, and an empty map reports false.
    for (const auto& action : m_Actions)
        if (action->Enabled()) return true;
    return false;
}

}  // namespace eng
