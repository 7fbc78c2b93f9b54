/*
 * Gives typed and by-name access to a set of button states with one slot per Key value. Names are
 * turned into keys by KeyFromName on each call, and an unknown one becomes Key::None.
 */
#pragma once
// The keyboard's key states for the current frame.
#include <string_view>

#include "engine/input/button_states.h"
#include "engine/input/key.h"

namespace eng {

class Keyboard {
public:
    bool IsDown(Key key) const { return m_Keys.IsDown(Index(key)); }
    bool WasPressedThisFrame(Key key) const { return m_Keys.WasPressedThisFrame(Index(key)); }
    bool WasReleasedThisFrame(Key key) const { return m_Keys.WasReleasedThisFrame(Index(key)); }
    bool AnyKeyDown() const { return m_Keys.AnyDown(); }

    // By control name ("w", "space"); an unknown name reads as up.
    bool IsDown(std::string_view name) const { return IsDown(KeyFromName(name)); }
    bool WasPressedThisFrame(std::string_view name) const { return WasPressedThisFrame(KeyFromName(name)); }
    bool WasReleasedThisFrame(std::string_view name) const { return WasReleasedThisFrame(KeyFromName(name)); }

    // Key::None has a slot too, but is refused here, so reading an unknown name does not find a
    // key that was set.
    bool SetKey(Key key, bool down) { return key != Key::None && m_Keys.Set(Index(key), down); }
    void ReleaseAll() { m_Keys.ReleaseAll(); }
    void BeginFrame() { m_Keys.BeginFrame(); }

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    ButtonStates<kKeyCount> m_Keys;
};

}  // namespace eng
