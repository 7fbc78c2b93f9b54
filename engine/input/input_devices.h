#pragma once
// Every device the input system reads: the real keyboard, mouse, touchscreen
// and connected gamepads, plus one virtual keyboard, mouse, pointer and
// gamepad that on-screen controls write into. A binding to "<Gamepad>/..."
// reads every gamepad, the virtual one included.
#include <cstdint>
#include <vector>

#include "engine/input/control_path.h"
#include "engine/input/control_sample.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_event.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"

namespace eng {

class InputDevices {
public:
    InputDevices();

    const Keyboard& GetKeyboard() const { return m_Keyboard; }
    const Mouse& GetMouse() const { return m_Mouse; }
    const Touchscreen& GetTouchscreen() const { return m_Touchscreen; }
    // Connected gamepads in the order they came. Pointers into it last until
    // the next event is applied.
    const std::vector<Gamepad>& Gamepads() const { return m_Gamepads; }
    const Gamepad* FindGamepad(int id) const;
    // The gamepad that sent the latest event; nullptr when none is connected.
    const Gamepad* CurrentGamepad() const { return FindGamepad(m_CurrentGamepadId); }

    const Keyboard& VirtualKeyboard() const { return m_VirtualKeyboard; }
    const Mouse& VirtualMouse() const { return m_VirtualMouse; }
    const Mouse& VirtualPointer() const { return m_VirtualPointer; }
    const Gamepad& VirtualGamepad() const { return m_VirtualGamepad; }

    // Applies one event; returns the LayoutBit()s whose controls it may have
    // changed (0 when it changed nothing).
    uint32_t Apply(const InputEvent& event);
    // Clears this frame's edges and per-frame sums; drops lifted fingers.
    void BeginFrame();

    ControlSample Read(const ControlPath& path) const;
    // Whether an on-screen control can write into the control.
    static bool IsWritable(const ControlPath& path);

    void SetStickDeadzone(StickDeadzone deadzone);

private:
    Gamepad* FindGamepadMutable(int id);
    uint32_t ApplyVirtual(const ControlPath& path, glm::vec2 value);
    uint32_t LoseFocus();

    Keyboard m_Keyboard, m_VirtualKeyboard;
    Mouse m_Mouse, m_VirtualMouse, m_VirtualPointer;
    Touchscreen m_Touchscreen;
    std::vector<Gamepad> m_Gamepads;
    Gamepad m_VirtualGamepad;
    StickDeadzone m_Deadzone;
    int m_CurrentGamepadId = -1;
};

}  // namespace eng
