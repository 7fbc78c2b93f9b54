#pragma once
// Rotation conventions of the engine. Angles are in degrees.
//
// World: right-handed, +Y up. An unrotated object looks along +Z (kForward),
// so `q * kForward` is its forward. With +Z forward and +Y up, an object's
// right is -X (kRight = forward x up).
//
// Euler angles (x, y, z) = (pitch, yaw, roll), each a right-handed rotation
// about its own world axis:
//   pitch about +X: positive tips forward from +Z toward -Y (looking down),
//   yaw   about +Y: positive turns forward from +Z toward +X,
//   roll  about +Z: positive turns up from +Y toward -X.
// Roll is applied first, then pitch, then yaw: q = qY * qX * qZ. This keeps
// the horizon level for a first-person view when roll is 0.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kRight{-1.0f, 0.0f, 0.0f};

glm::quat EulerToQuat(glm::vec3 degrees);

// Each angle in [0, 360). Pitch comes back in [0, 90] or [270, 360). At
// pitch +-90 yaw and roll turn about the same axis; the whole turn is then
// reported as yaw and roll is 0.
glm::vec3 QuatToEuler(glm::quat q);

// A zero axis gives the identity.
glm::quat AngleAxis(float degrees, glm::vec3 axis);

// Maps +Z to `forward` and +Y as close to `up` as possible. A zero forward
// gives the identity; a forward parallel to up turns +Z onto it by the
// shortest arc.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = kUp);

// Shortest-arc rotation taking the direction of `from` to that of `to`. Zero
// vectors give the identity.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

// Turns `from` toward `to` by at most maxDegrees, never past `to`. A
// non-positive maxDegrees leaves `from`.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);

// Angle in [0, 180] of the rotation that takes q1 to q2.
float Angle(glm::quat q1, glm::quat q2);

// Shortest-path spherical interpolation, t clamped to [0, 1].
glm::quat Slerp(glm::quat a, glm::quat b, float t);

// Shortest-path normalised linear interpolation, t clamped to [0, 1].
glm::quat Lerp(glm::quat a, glm::quat b, float t);

glm::quat Inverse(glm::quat q);

}  // namespace eng
