#pragma once
// An action: a named input the game reacts to, fed by bindings. The input
// system updates enabled actions at the start of each frame, before any
// component's Update, and calls their phase listeners from there.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input_action_callbacks.h"
#include "engine/input/input_action_types.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_processor.h"

namespace eng {

class InputActionMap;
class InputSystem;

class InputAction {
public:
    InputAction(std::string name, InputActionType type, InputControlType controlType);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return m_Name; }
    InputActionType Type() const { return m_Type; }
    InputControlType ControlType() const { return m_ControlType; }
    InputActionMap* Map() const { return m_Map; }

    void AddBinding(InputBinding binding);
    const std::vector<InputBinding>& Bindings() const { return m_Bindings; }
    // Applied after the binding's own processors.
    void AddProcessor(const InputProcessor& processor) { m_Processors.push_back(processor); }
    const std::vector<InputProcessor>& Processors() const { return m_Processors; }

    InputActionCallbacks started;
    InputActionCallbacks performed;
    InputActionCallbacks canceled;

    // Enabling registers the action with the current world's input system.
    void Enable();
    // An action in progress is canceled first.
    void Disable();
    bool Enabled() const { return m_Enabled; }
    InputActionPhase Phase() const { return m_Phase; }

    // The value of the last update; zero while disabled.
    template <class T>
    T ReadValue() const {
        return ConvertInputValue<T>(m_Value, m_ControlType);
    }
    float Actuation() const { return m_Actuation; }
    // Actuated past the press point (any action type).
    bool IsPressed() const { return m_Down; }
    bool WasPressedThisFrame() const { return HappenedThisFrame(m_PressedUpdate); }
    bool WasReleasedThisFrame() const { return HappenedThisFrame(m_ReleasedUpdate); }
    bool WasPerformedThisFrame() const { return HappenedThisFrame(m_PerformedUpdate); }

    // Called by the input system.
    void Evaluate();
    uint32_t LayoutMask() const { return m_LayoutMask; }
    // Changes with every Enable and Disable.
    uint64_t Epoch() const { return m_Epoch; }

private:
    friend class InputActionMap;
    friend class InputSystem;

    ControlSample Sample() const;
    bool HappenedThisFrame(uint64_t update) const;
    // Returns false when a listener disabled the action.
    bool Fire(InputActionCallbacks& callbacks, InputActionPhase phase);
    void Detach() { m_System = nullptr; }

    std::string m_Name;
    InputActionType m_Type;
    InputControlType m_ControlType;
    InputActionMap* m_Map = nullptr;
    std::vector<InputBinding> m_Bindings;
    std::vector<InputProcessor> m_Processors;
    uint32_t m_LayoutMask = 0;

    InputSystem* m_System = nullptr;
    bool m_Enabled = false;
    uint64_t m_Epoch = 0;  // bumped by Enable and Disable, so a listener that toggles them stops the update
    InputActionPhase m_Phase = InputActionPhase::Disabled;
    glm::vec2 m_Value{0.0f};
    float m_Actuation = 0.0f;
    glm::vec2 m_ReportedValue{0.0f};  // value of the last performed call
    bool m_Down = false;
    bool m_WaitForRelease = false;  // a button held when enabled
    uint64_t m_PressedUpdate = 0, m_ReleasedUpdate = 0, m_PerformedUpdate = 0;
};

}  // namespace eng
