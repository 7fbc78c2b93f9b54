/*
 * Translates SDL events into the engine's own InputEvents and feeds them to the InputSystem.
 * Handle is the way in: it opens an added controller itself and passes everything else through
 * Translate, which changes no state of the bridge. Window coordinates, with y down, become pixels
 * with y up, using the sizes last given to SetWindowMetrics. The bridge owns the open controllers,
 * one per instance id, and closes them on removal or destruction. ApplyCursorLock goes the other
 * way and carries the input system's cursor flag to SDL.
 */
#include "engine/input/sdl_input_bridge.h"

#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace eng {
namespace {

// Maps 32767 to 1. The lowest raw value, -32768, lands slightly below -1 and is not clamped here.
constexpr float kAxisScale = 1.0f / 32767.0f;

// Maps by position: SDL's A is the bottom button, so South. A button without a counterpart returns
// false, and its event is dropped.
bool TranslateControllerButton(uint8_t button, GamepadButton& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Select;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

// SDL's vertical stick axes grow downward; ours grow upward.
bool TranslateControllerAxis(uint8_t axis, int16_t raw, GamepadAxis& out, float& value) {
    // Converted to float before any sign change, so negating -32768 cannot overflow a 16-bit
    // integer.
    value = static_cast<float>(raw) * kAxisScale;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = GamepadAxis::LeftY;
            value = -value;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = GamepadAxis::RightY;
            value = -value;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = GamepadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = GamepadAxis::RightTrigger;
            return true;
        default:
            return false;
    }
}

bool TranslateMouseButton(uint8_t button, MouseButton& out) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            out = MouseButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            out = MouseButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = MouseButton::Middle;
            return true;
        case SDL_BUTTON_X1:
            out = MouseButton::Back;
            return true;
        case SDL_BUTTON_X2:
            out = MouseButton::Forward;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Uses scancodes, which stand for physical positions, so the result does not depend on the
// keyboard layout. The three ranges rely on letters, digits 1 to 9 and F1 to F12 being consecutive
// in both enumerations: SDL_SCANCODE_C is 2 past A and gives Key::A + 2, Key::C. Reordering Key
// would break this silently.
Key KeyFromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // SDL places 0 after 9 while Key places Digit0 before Digit1, so it cannot be part of the
        // range above.
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        // Both Enter keys act on the same key state.
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_GRAVE:
            return Key::Backquote;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Quote;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        default:
            return Key::None;
    }
}

// Keeps a reference to input, which must outlive the bridge. Without the controller subsystem the
// bridge still works for keyboard, mouse and touch.
SdlInputBridge::SdlInputBridge(InputSystem& input) : m_Input(input) {
    // SDL reports the pads already plugged in as added once this is up.
    m_GamepadsReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_GamepadsReady) Log::Format(LogLevel::Warning, "Input: no game controllers: %s", SDL_GetError());
}

SdlInputBridge::~SdlInputBridge() {
    // Controllers are closed before their subsystem shuts down.
    for (auto& [id, controller] : m_Controllers) SDL_GameControllerClose(controller);
    // Only undoes an initialisation that succeeded, as SDL counts these calls.
    if (m_GamepadsReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputBridge::SetWindowMetrics(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Keeps the last good sizes when any of the four is zero or negative; a zero window size would
    // become a division by zero in the conversions below.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
    m_WindowSize = {static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    m_PixelSize = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
}

// Scales window units to pixels and flips y. With an 800x600 window of 1600x1200 pixels, (100, 50)
// becomes (200, 1200 - 100) = (200, 1100).
glm::vec2 SdlInputBridge::WindowToPixels(float x, float y) const {
    const glm::vec2 scale = m_PixelSize / m_WindowSize;
    return {x * scale.x, m_PixelSize.y - y * scale.y};
}

// A difference has no origin, so y only changes sign: at the same scale of 2, (3, 4) becomes (6,
// -8).
glm::vec2 SdlInputBridge::WindowDeltaToPixels(float dx, float dy) const {
    const glm::vec2 scale = m_PixelSize / m_WindowSize;
    return {dx * scale.x, -dy * scale.y};
}

// Returns false for events the engine does not use, and out must not be read then. Added
// controllers are missing here because they have to be opened first, which Handle does.
bool SdlInputBridge::Translate(const SDL_Event& e, InputEvent& out) const {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system repeats key-down while a key is held; only the first one is a press.
            if (e.key.repeat) return false;
            const Key key = KeyFromScancode(e.key.keysym.scancode);
            if (key == Key::None) return false;
            out = e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key);
            return true;
        }
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. The finger events below already report
            // those, so letting them through would count each touch twice and switch the scheme to
            // keyboard and mouse.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            out = InputEvent::MouseMove(
                WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                WindowDeltaToPixels(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            MouseButton button;
            if (e.button.which == SDL_TOUCH_MOUSEID || !TranslateMouseButton(e.button.button, button))
                return false;
            out = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseButtonDown(button)
                                                : InputEvent::MouseButtonUp(button);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // With flipped ("natural") scrolling SDL reports reversed values; multiplying by -1
            // restores the usual direction. Half a notch up, 0.5, then becomes 60.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out = InputEvent::MouseWheel(glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip *
                                         Mouse::kScrollPerNotch);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis axis;
            float value;
            // The axis travels alone in its event; a stick's x and y arrive as two separate ones.
            if (!TranslateControllerAxis(e.caxis.axis, e.caxis.value, axis, value)) return false;
            out = InputEvent::GamepadAxisMotion(e.caxis.which, axis, value);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton button;
            if (!TranslateControllerButton(e.cbutton.button, button)) return false;
            out = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::GamepadButtonDown(e.cbutton.which, button)
                                                     : InputEvent::GamepadButtonUp(e.cbutton.which, button);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            // For a removal, which is the instance id, the same id that the pad's button and axis
            // events carry.
            out = InputEvent::GamepadRemoved(e.cdevice.which);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse of the mouse case: touches that SDL makes out of mouse events are
            // dropped, as the mouse events report them.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            // Finger coordinates are 0..1 of the window, top-left origin.
            const glm::vec2 position{e.tfinger.x * m_PixelSize.x, (1.0f - e.tfinger.y) * m_PixelSize.y};
            const int64_t finger = e.tfinger.fingerId;
            if (e.type == SDL_FINGERDOWN) out = InputEvent::FingerDown(finger, position);
            if (e.type == SDL_FINGERMOTION) out = InputEvent::FingerMove(finger, position);
            if (e.type == SDL_FINGERUP) out = InputEvent::FingerUp(finger, position);
            return true;
        }
        case SDL_WINDOWEVENT:
            // Other window events, such as moves and resizes, are not input and return false.
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            out = InputEvent::FocusLost();
            return true;
        // Going to the background is reported to the input system in the same way as losing focus.
        case SDL_APP_WILLENTERBACKGROUND:
            out = InputEvent::FocusLost();
            return true;
        default:
            return false;
    }
}

// Returns true when the event was taken as input. An added controller counts as taken even if
// opening it fails.
bool SdlInputBridge::Handle(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device, which is a device index and not an instance id; OpenController
        // looks up the id.
        OpenController(e.cdevice.which);
        return true;
    }
    InputEvent translated;
    if (!Translate(e, translated)) return false;
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) CloseController(e.cdevice.which);
    m_Input.FeedEvent(translated);
    return true;
}

// Feeds GamepadAdded once per open pad, under the instance id that later events use. The device
// index is good only for opening, as it can change when pads come and go.
void SdlInputBridge::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Format(LogLevel::Warning, "Input: cannot open game controller %d: %s", deviceIndex,
                    SDL_GetError());
        return;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (m_Controllers.count(instance)) {
        SDL_GameControllerClose(controller);  // SDL reports some pads twice; opening adds a reference
        return;
    }
    m_Controllers[instance] = controller;
    const char* name = SDL_GameControllerName(controller);
    // SDL returns null for a controller without a name, so a general one takes its place.
    m_Input.FeedEvent(InputEvent::GamepadAdded(instance, name ? name : "Gamepad"));
}

// An id that was never opened is ignored, for example when opening failed; Handle still feeds the
// removal.
void SdlInputBridge::CloseController(SDL_JoystickID instance) {
    const auto it = m_Controllers.find(instance);
    if (it == m_Controllers.end()) return;
    SDL_GameControllerClose(it->second);
    m_Controllers.erase(it);
}

// Calls SDL only when the wanted state differs from the applied one. On failure
// m_AppliedCursorLock stays as it was, so the next call tries again.
void SdlInputBridge::ApplyCursorLock() {
    const bool locked = m_Input.CursorLocked();
    if (locked == m_AppliedCursorLock) return;
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) == 0) m_AppliedCursorLock = locked;
}

}  // namespace eng
