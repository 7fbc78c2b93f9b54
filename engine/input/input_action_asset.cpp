/*
 * Owns the action maps of one asset, finds maps and actions by name in the order they were added,
 * and enables or disables them together.
 */
#include "engine/input/input_action_asset.h"

namespace eng {

InputActionMap& InputActionAsset::AddMap(std::string name) {
    m_Maps.push_back(std::make_unique<InputActionMap>(std::move(name)));
    return *m_Maps.back();
}

InputActionMap* InputActionAsset::FindMap(std::string_view name) const {
    for (const auto& map : m_Maps)
        if (map->Name() == name) return map.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
    // Splits at the first slash: "a/b/c" looks for action "b/c" in map "a". If that map is missing
    // the result is null, without trying the others.
    const size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        const InputActionMap* map = FindMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : m_Maps)
        if (InputAction* action = map->FindAction(path)) return action;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& map : m_Maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : m_Maps) map->Disable();
}

}  // namespace eng
