/*
 * Converts between keys and their control names through one table indexed by the Key value, so the
 * names must stand in the order of the enumeration: Key::A is 1 and finds "a", Key::Digit0 is 27
 * and finds "0". The static_assert notices a missing name, because the last slot would then be
 * empty, but not two names that are swapped.
 */
#include "engine/input/key.h"

#include <array>

namespace eng {
namespace {

// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "enter", "escape", "tab", "backspace", "backquote", "minus", "equals", "leftBracket",
    "rightBracket", "backslash", "semicolon", "quote", "comma", "period", "slash",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "insert", "delete", "home", "end", "pageUp", "pageDown",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
// clang-format on
static_assert(kNames.back() == "f12", "key names must follow the Key enumeration");

}  // namespace

// Matches the exact spelling, case included: "leftShift" is found, "LeftShift" is not.
Key KeyFromName(std::string_view name) {
    if (name.empty()) return Key::None;
    for (int i = 1; i < kKeyCount; ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return Key::None;
}

std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    return index > 0 && index < kKeyCount ? kNames[index] : std::string_view{};
}

}  // namespace eng
