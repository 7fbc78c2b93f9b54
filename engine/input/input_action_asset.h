#pragma once
// A set of action maps as loaded from one asset file.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action_map.h"

namespace eng {

class InputActionAsset {
public:
    explicit InputActionAsset(std::string name) : m_Name(std::move(name)) {}
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return m_Name; }

    InputActionMap& AddMap(std::string name);
    InputActionMap* FindMap(std::string_view name) const;
    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return m_Maps; }
    // "map/action", or an action name looked up in every map in order.
    InputAction* FindAction(std::string_view path) const;

    void Enable();
    void Disable();

private:
    std::string m_Name;
    std::vector<std::unique_ptr<InputActionMap>> m_Maps;
};

}  // namespace eng
