#pragma once
// Parameters, states and events are addressed by a 32-bit hash of their
// name (FNV-1a), computed once by whoever drives them.
#include <cstdint>
#include <string_view>

namespace eng {

constexpr uint32_t AnimationHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace eng
