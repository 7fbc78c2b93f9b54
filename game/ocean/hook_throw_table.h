#pragma once
// How far the hook flies and how high its path's control point sits, from the
// y of the camera's forward direction (−1 straight down, 1 straight up) and
// the height of the hand. Looking up throws farther.
namespace Tarnwick {

struct HookThrowShape {
    float distance = 0.0f;       // along the ground, from the hand to the landing point
    float controlHeight = 0.0f;  // of the path's middle point, above the hand
};

HookThrowShape HookThrowTable(float cameraForwardY, float handHeight);

}  // namespace Tarnwick
