#pragma once
// The mouse for the current frame. Positions are pixels from the bottom-left
// corner of the screen; delta and scroll add up over the frame's events and
// start again from zero each frame. Scroll is 120 per wheel notch, up and
// right positive.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/input/button_states.h"

namespace eng {

enum class MouseButton : uint8_t { Left, Right, Middle, Back, Forward, Count };

class Mouse {
public:
    static constexpr float kScrollPerNotch = 120.0f;

    glm::vec2 Position() const { return m_Position; }
    glm::vec2 Delta() const { return m_Delta; }
    glm::vec2 Scroll() const { return m_Scroll; }
    bool IsDown(MouseButton b) const { return m_Buttons.IsDown(Index(b)); }
    bool WasPressedThisFrame(MouseButton b) const { return m_Buttons.WasPressedThisFrame(Index(b)); }
    bool WasReleasedThisFrame(MouseButton b) const { return m_Buttons.WasReleasedThisFrame(Index(b)); }

    void Move(glm::vec2 position, glm::vec2 delta) {
        m_Position = position;
        m_Delta += delta;
    }
    void AddScroll(glm::vec2 scroll) { m_Scroll += scroll; }
    bool SetButton(MouseButton b, bool down) { return m_Buttons.Set(Index(b), down); }

    // Written by on-screen controls: a value replaces the frame's sum.
    void SetPosition(glm::vec2 position) { m_Position = position; }
    void SetDelta(glm::vec2 delta) { m_Delta = delta; }
    void SetScroll(glm::vec2 scroll) { m_Scroll = scroll; }

    void ReleaseAll() { m_Buttons.ReleaseAll(); }
    void BeginFrame() {
        m_Buttons.BeginFrame();
        m_Delta = {};
        m_Scroll = {};
    }

private:
    static size_t Index(MouseButton b) { return static_cast<size_t>(b); }

    glm::vec2 m_Position{0.0f};
    glm::vec2 m_Delta{0.0f};
    glm::vec2 m_Scroll{0.0f};
    ButtonStates<static_cast<size_t>(MouseButton::Count)> m_Buttons;
};

}  // namespace eng
