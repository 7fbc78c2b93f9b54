#pragma once
// Down flags of a device's buttons with this frame's edges. The edges are
// kept as flags instead of comparing with last frame, so a press and release
// that both land between two frames still read as pressed and released.
#include <bitset>
#include <cstddef>

namespace eng {

template <size_t N>
class ButtonStates {
public:
    bool IsDown(size_t i) const { return i < N && m_Down[i]; }
    bool WasPressedThisFrame(size_t i) const { return i < N && m_Pressed[i]; }
    bool WasReleasedThisFrame(size_t i) const { return i < N && m_Released[i]; }
    bool AnyDown() const { return m_Down.any(); }

    // Returns true when the state changed.
    bool Set(size_t i, bool down) {
        if (i >= N || m_Down[i] == down) return false;
        m_Down[i] = down;
        (down ? m_Pressed : m_Released)[i] = true;
        return true;
    }

    void ReleaseAll() {
        m_Released |= m_Down;
        m_Down.reset();
    }

    void BeginFrame() {
        m_Pressed.reset();
        m_Released.reset();
    }

private:
    std::bitset<N> m_Down, m_Pressed, m_Released;
};

}  // namespace eng
