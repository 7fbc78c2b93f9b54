#pragma once
// The look pads' sensitivity setting, shared by the touch look pad and the
// stick in touchpad mode.
#include <string_view>

namespace Tarnwick {

inline constexpr std::string_view kSensivityKey = "Sensivity";
inline constexpr float kMinSensivity = 0.2f;
inline constexpr float kMaxSensivity = 1.2f;
inline constexpr float kDefaultSensivity = 0.7f;

// Returns `sens` clamped to [kMinSensivity, kMaxSensivity]; unless `isStart`,
// stores `sens` itself (not clamped) in the key-value store. A NaN or infinite
// `sens` (clamping would pass NaN through) applies kDefaultSensivity and is not stored.
float ApplyLookSensivity(float sens, bool isStart);

}  // namespace Tarnwick
