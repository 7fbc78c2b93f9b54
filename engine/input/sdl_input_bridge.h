#pragma once
// Turns SDL events into InputEvents for the input system, starts SDL's game
// controller support and opens and closes pads as they come and go, and
// applies the cursor lock.
// Mouse events SDL makes up from touches (and touches made up from the
// mouse) are dropped, so a finger on the look pad is not also a mouse drag.
#include <unordered_map>

#include <SDL.h>

#include "engine/input/input_event.h"

namespace eng {

class InputSystem;

class SdlInputBridge {
public:
    explicit SdlInputBridge(InputSystem& input);
    ~SdlInputBridge();
    SdlInputBridge(const SdlInputBridge&) = delete;
    SdlInputBridge& operator=(const SdlInputBridge&) = delete;

    // Window size in SDL's coordinates and the drawable size in pixels; event
    // positions are scaled to pixels and flipped to a bottom-left origin.
    void SetWindowMetrics(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // True when the event was input and was fed to the input system.
    bool Handle(const SDL_Event& event);
    // The translation alone; false when the event is not input (or is dropped).
    bool Translate(const SDL_Event& event, InputEvent& out) const;

    // Switches relative mouse mode when the input system's flag changed.
    void ApplyCursorLock();

private:
    glm::vec2 WindowToPixels(float x, float y) const;
    glm::vec2 WindowDeltaToPixels(float dx, float dy) const;
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);

    InputSystem& m_Input;
    glm::vec2 m_WindowSize{1.0f};
    glm::vec2 m_PixelSize{1.0f};
    std::unordered_map<SDL_JoystickID, SDL_GameController*> m_Controllers;
    bool m_AppliedCursorLock = false;
    bool m_GamepadsReady = false;
};

// The key for an SDL scancode; Key::None for keys the game does not name.
Key KeyFromScancode(SDL_Scancode scancode);

}  // namespace eng
