#pragma once
// Base of the touch widgets that stand in for a device: each writes its value
// into the control named by its path ("<Gamepad>/leftStick", "<Mouse>/delta"),
// where the bindings of the actions read it like the real device.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/input/control_path.h"
#include "engine/input/control_pointer_event.h"

namespace eng {

class OnScreenControl : public Component {
public:
    const std::string& controlPathInternal() const { return m_ControlPath; }
    void SetControlPathInternal(std::string path) { m_ControlPath = std::move(path); }

    virtual void OnPointerDown(const ControlPointerEvent& /*event*/) {}
    virtual void OnDrag(const ControlPointerEvent& /*event*/) {}
    virtual void OnPointerUp(const ControlPointerEvent& /*event*/) {}

    // A control switched off while held lets go, so its stick does not stay pushed.
    void OnDisable() override;

    // The last value written; zero before the first.
    glm::vec2 LastSentValue() const { return m_LastSent; }

protected:
    OnScreenControl() = default;

    void SendValueToControl(glm::vec2 value);

    std::string m_ControlPath;

private:
    bool Resolve();

    std::string m_ResolvedPath;
    ControlPath m_Control;
    bool m_Valid = false;
    bool m_Resolved = false;
    glm::vec2 m_LastSent{0.0f};
};

}  // namespace eng
