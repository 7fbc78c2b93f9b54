#pragma once
// Physical keyboard keys, named as control paths name them ("<Keyboard>/w").
// The position on a US layout names the key, whatever the layout prints on it.
#include <cstdint>
#include <string_view>

namespace eng {

// clang-format off
enum class Key : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Backquote, Minus, Equals, LeftBracket, RightBracket,
    Backslash, Semicolon, Quote, Comma, Period, Slash,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Insert, Delete, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

constexpr int kKeyCount = static_cast<int>(Key::Count);

// "w", "space", "leftShift", "1", "backquote"...; Key::None for an unknown name.
Key KeyFromName(std::string_view name);
// The control name of a key; "" for None.
std::string_view KeyName(Key key);

}  // namespace eng
