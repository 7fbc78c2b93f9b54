#pragma once
// The world's input: devices, the queue of events fed since the last frame,
// and the enabled actions. At the start of each frame (before any Update) it
// applies the queued events in order, updating the actions after each, so a
// press and release between two frames still starts, performs and cancels.
//
// The platform feeds SDL events through SdlInputBridge; scripts and tests
// feed the same InputEvents directly.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/input/control_path.h"
#include "engine/input/input_devices.h"
#include "engine/input/input_event.h"

namespace eng {

class InputAction;

// What the player last played with: the on-screen controls show only for Touch.
enum class InputScheme : uint8_t { Touch, KeyboardMouse, Gamepad };
const char* InputSchemeName(InputScheme scheme);

struct InputSettings {
    float pressPoint = 0.5f;  // actuation at which a button counts as pressed
};

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current world's input system; nullptr when there is none.
    static InputSystem* Current();

    // Queued until the next frame begins.
    void FeedEvent(const InputEvent& event);
    // Sees every event as it is fed (the platform routes pointers to the UI
    // from here, so scripts and SDL reach the UI the same way).
    void SetEventObserver(std::function<void(const InputEvent&)> observer) { m_Observer = std::move(observer); }
    // What an on-screen control writes; also queued.
    void WriteVirtualControl(const ControlPath& control, glm::vec2 value);

    void OnFrameBegin() override;

    const InputDevices& Devices() const { return m_Devices; }
    const Keyboard& GetKeyboard() const { return m_Devices.GetKeyboard(); }
    const Mouse& GetMouse() const { return m_Devices.GetMouse(); }
    const Touchscreen& GetTouchscreen() const { return m_Devices.GetTouchscreen(); }
    const std::vector<Gamepad>& Gamepads() const { return m_Devices.Gamepads(); }
    ControlSample ReadControl(const ControlPath& control) const { return m_Devices.Read(control); }

    const InputSettings& Settings() const { return m_Settings; }
    void SetPressPoint(float pressPoint) { m_Settings.pressPoint = pressPoint; }
    void SetStickDeadzone(StickDeadzone deadzone) { m_Devices.SetStickDeadzone(deadzone); }

    // Mouse look wants the cursor captured; the platform applies the flag
    // (relative mouse mode) after each frame.
    bool CursorLocked() const { return m_CursorLocked; }
    void SetCursorLocked(bool locked) { m_CursorLocked = locked; }

    // Follows the last finger, key, mouse move or click, or pad press or stick
    // push (past a small dead zone, so a resting stick's drift does not count).
    InputScheme Scheme() const { return m_Scheme; }
    void SetScheme(InputScheme scheme) { m_Scheme = scheme; }

    // Counts frames begun; actions compare it for "this frame".
    uint64_t UpdateCount() const { return m_UpdateCount; }
    size_t EnabledActionCount() const;

    // Called by actions when they are enabled, disabled or destroyed.
    void Register(InputAction* action);
    void Unregister(InputAction* action);

private:
    void EvaluateActions(uint32_t layoutMask);

    InputDevices m_Devices;
    InputSettings m_Settings;
    std::vector<InputEvent> m_Queue;
    std::vector<InputEvent> m_Processing;
    std::vector<InputAction*> m_Actions;  // null holes while evaluating
    int m_EvaluateDepth = 0;
    bool m_ActionsHaveHoles = false;
    uint64_t m_UpdateCount = 0;
    bool m_CursorLocked = false;
    InputScheme m_Scheme = InputScheme::Touch;
    std::function<void(const InputEvent&)> m_Observer;
};

}  // namespace eng
