#pragma once
// Scalar and vector helpers for gameplay code. Angles are in degrees.
#include <cmath>
#include <limits>

#include <glm/vec3.hpp>

namespace eng {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Steps current toward target by at most maxDelta without overshooting. A
// negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);

// Critically damped spring toward target that reaches it in about smoothTime
// seconds. currentVelocity carries the state between calls; the speed is
// limited to maxSpeed. Never overshoots target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

// t wrapped into [0, length]; 0 when length is not positive.
float Repeat(float t, float length);

// t bounced between 0 and length.
float PingPong(float t, float length);

// Shortest signed difference target - current, in (-180, 180].
float DeltaAngle(float current, float target);

// Lerp along the shorter way round the circle; t clamped to [0, 1].
float LerpAngle(float a, float b, float t);

// MoveTowards along the shorter way round the circle.
float MoveTowardsAngle(float current, float target, float maxDelta);

// True when a and b differ by less than one part in a million of the larger.
bool Approximately(float a, float b);

// v shortened to at most maxLength; a negative maxLength counts as 0.
glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength);

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta);

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity, float smoothTime,
                     float deltaTime, float maxSpeed = kInfinity);

// v without its component along planeNormal (which need not be unit length).
glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal);

// v's component along onNormal (which need not be unit length); 0 for a zero normal.
glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal);

// Unsigned angle in [0, 180] between two directions; 0 when either is zero.
float Angle(glm::vec3 from, glm::vec3 to);

// Angle from `from` to `to`, positive when the turn is right-handed about axis.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

// Mirrors inDirection off the plane with the unit normal `normal`.
glm::vec3 Reflect(glm::vec3 inDirection, glm::vec3 normal);

// Every component that is not a number replaced by 0.
glm::vec3 GetNaNSafeVector(glm::vec3 v);

}  // namespace eng
