/*
 * Bit flags for the contact sides of a move, with typed operators so that an enum class can be
 * combined and tested without casts at the call site.
 */
#pragma once
// Which sides of the character controller touched something during a move.
#include <cstdint>

namespace eng {

// Each side has its own bit, so Sides | Below is 5 and keeps both.
enum class CollisionFlags : uint32_t {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    // True if any requested bit is set; asking for None gives false.
    return (flags & flag) != CollisionFlags::None;
}

}  // namespace eng
