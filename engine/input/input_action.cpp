/*
 * Turns the readings of an action's bindings into one value per update and into started, performed
 * and canceled calls. Enable attaches the action to the current input system, Evaluate samples and
 * compares with the previous update, and Fire calls the listeners. Listeners may toggle the action
 * from inside a call, so Enable and Disable bump an epoch, and code that has just called listeners
 * checks it before touching state again.
 */
#include "engine/input/input_action.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace eng {

InputAction::InputAction(std::string name, InputActionType type, InputControlType controlType)
    : m_Name(std::move(name)), m_Type(type), m_ControlType(controlType) {}

InputAction::~InputAction() {
    if (m_System) m_System->Unregister(this);
}

void InputAction::AddBinding(InputBinding binding) {
    m_LayoutMask |= binding.LayoutMask();
    m_Bindings.push_back(std::move(binding));
}

void InputAction::Enable() {
    if (m_Enabled) return;
    ++m_Epoch;
    m_Enabled = true;
    m_Phase = InputActionPhase::Waiting;
    m_Value = m_ReportedValue = glm::vec2(0.0f);
    m_Actuation = 0.0f;
    m_Down = m_WaitForRelease = false;
    // Without a system the action still counts as enabled, so calling Enable again does nothing
    // until Disable has run.
    InputSystem* system = InputSystem::Current();
    if (!system) {
        Log::Format(LogLevel::Warning,
                    "Input action \"%s\" was enabled without an input system; it stays idle.",
                    m_Name.c_str());
        return;
    }
    m_System = system;
    system->Register(this);
    if (m_Type == InputActionType::Value) return;  // reported at the next update
    // Sample reads through m_System, so this must follow its assignment. The present state becomes
    // the baseline: a held button waits for release, and a PassThrough action first performs when
    // its value changes.
    const ControlSample now = Sample();
    m_Down = now.actuation >= m_System->Settings().pressPoint;
    m_WaitForRelease = m_Type == InputActionType::Button && m_Down;
    if (m_Type == InputActionType::PassThrough) m_ReportedValue = now.value;
}

void InputAction::Disable() {
    if (!m_Enabled) return;
    const uint64_t epoch = ++m_Epoch;
    // A PassThrough action that has performed stays in Performed, so it is canceled here too.
    const bool inProgress = m_Phase == InputActionPhase::Started || m_Phase == InputActionPhase::Performed;
    m_Enabled = false;
    if (m_System) m_System->Unregister(this);
    m_System = nullptr;
    if (inProgress) {
        m_Phase = InputActionPhase::Canceled;
        // Listeners still see the last value; it is cleared after the call. The action is already
        // detached, so a listener may call Enable.
        canceled.Invoke({*this, InputActionPhase::Canceled, m_Value, m_ControlType});
    }
    if (m_Epoch != epoch) return;  // a listener enabled it again
    m_Phase = InputActionPhase::Disabled;
    m_Value = m_ReportedValue = glm::vec2(0.0f);
    m_Actuation = 0.0f;
    m_Down = m_WaitForRelease = false;
}

ControlSample InputAction::Sample() const {
    const float pressPoint = m_System->Settings().pressPoint;
    ControlSample best;
    for (const InputBinding& binding : m_Bindings) {
        const ControlSample s = binding.Read(m_System->Devices(), pressPoint);
        if (s.actuation > best.actuation) best = s;
    }
    // For a scalar action, (0.6, 0.8) with actuation 1 becomes (1, 0), while (-0.5, 0) keeps its
    // sign.
    glm::vec2 value = best.value;
    // A vector control read by a scalar action gives its length.
    if (m_ControlType != InputControlType::Vector2)
        value = {value.y == 0.0f ? value.x : best.actuation, 0.0f};
    value = ApplyProcessors(m_Processors, value);
    ControlSample out;
    out.value = value;
    // Measured again after the processors, so they can move a control across the press point.
    out.actuation = m_ControlType == InputControlType::Vector2 ? glm::length(value) : std::abs(value.x);
    return out;
}

// Zero marks an event that has not happened yet; a detached action answers false.
bool InputAction::HappenedThisFrame(uint64_t update) const {
    return m_System && update != 0 && update == m_System->UpdateCount();
}

bool InputAction::Fire(InputActionCallbacks& callbacks, InputActionPhase phase) {
    const uint64_t epoch = m_Epoch;
    m_Phase = phase;
    if (phase == InputActionPhase::Performed) m_PerformedUpdate = m_System->UpdateCount();
    callbacks.Invoke({*this, phase, m_Value, m_ControlType});
    if (m_Epoch != epoch) return false;
    // Canceled lasts just for the call, then the action waits again. A false return above means
    // the phase now belongs to the listener's Enable or Disable.
    if (phase == InputActionPhase::Canceled) m_Phase = InputActionPhase::Waiting;
    return true;
}

void InputAction::Evaluate() {
    if (!m_Enabled || !m_System) return;
    const ControlSample s = Sample();
    m_Value = s.value;
    m_Actuation = s.actuation;
    const uint64_t update = m_System->UpdateCount();
    const bool down = s.actuation >= m_System->Settings().pressPoint;
    const bool pressed = down && !m_Down;
    const bool released = !down && m_Down;
    // Edges are taken against the old m_Down first, and the new state is stored before listeners
    // run, so they can query it.
    m_Down = down;
    if (pressed) m_PressedUpdate = update;
    if (released) m_ReleasedUpdate = update;

    switch (m_Type) {
        case InputActionType::Button:
            // The release that ends the wait is silent, since started was not called for that
            // press.
            if (m_WaitForRelease) {
                if (released) m_WaitForRelease = false;
                return;
            }
            if (pressed) {
                if (Fire(started, InputActionPhase::Started)) Fire(performed, InputActionPhase::Performed);
            } else if (released) {
                Fire(canceled, InputActionPhase::Canceled);
            }
            return;
        case InputActionType::Value:
            if (s.actuation > 0.0f) {
                // Read before Fire changes the phase. Values 0, 0.4, 0.4, 0.7, 0 give started and
                // performed, nothing, performed, then canceled.
                const bool starting = m_Phase == InputActionPhase::Waiting;
                if (starting && !Fire(started, InputActionPhase::Started)) return;
                if (starting || m_Value != m_ReportedValue) {
                    // Stored before the call, so a listener's reset of the action is not
                    // overwritten.
                    m_ReportedValue = m_Value;
                    Fire(performed, InputActionPhase::Performed);
                }
            } else if (m_Phase == InputActionPhase::Started || m_Phase == InputActionPhase::Performed) {
                m_ReportedValue = glm::vec2(0.0f);
                Fire(canceled, InputActionPhase::Canceled);
            }
            return;
        case InputActionType::PassThrough:
            if (m_Value != m_ReportedValue) {
                m_ReportedValue = m_Value;
                Fire(performed, InputActionPhase::Performed);
            }
            return;
    }
}

}  // namespace eng
