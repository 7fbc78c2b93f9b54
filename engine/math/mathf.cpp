/*
 * Implements stepping, smoothing, wrapping and projection helpers as free functions that hold no
 * state of their own. SmoothDamp keeps its velocity in the caller's variable, so the same variable
 * must be passed on each step of one motion. The angle functions build on Repeat through
 * DeltaAngle, which picks the shorter way round.
 */
#include "engine/math/mathf.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace eng {
namespace {

constexpr float kTinySquared = 1e-15f;

// Shortest smoothing time; keeps 2 / smoothTime finite.
constexpr float kMinSmoothTime = 1e-4f;

// A cheap approximation of exp(-omega * deltaTime); stays in (0, 1] for any step.
float DampingFactor(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    // Also works with a above b: for 10, 0 and value 2 it gives -8 / -10 = 0.8.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta fails this test even at the target, so the step below is taken
    // backwards: from 0 toward 5 with -2 gives -2.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Written as a negation so that NaN is caught too; the velocity is left as it was.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float damping = DampingFactor(omega, deltaTime);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer: with maxSpeed 10 and smoothTime 0.5, the spring
    // sees a gap of at most 5. The real target is kept for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // Closed-form step of a critically damped spring, so the result does not blow up on long
    // frames as a plain Euler step could.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * damping;
    float output = target + (change + temp) * damping;

    // Both sides true means output rose above a higher target; both false means it is at or below
    // a target that was lower or level. Clearing the velocity makes the next call start from rest.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor makes negatives wrap upward: -30 with length 360 gives -30 + 360 = 330. The clamp
    // absorbs rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // For t = 7 and length 5, the wrapped value is 7 and the result 5 - 2 = 3.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target as given when it is within reach. Otherwise the step aims at current + delta,
    // so 350 toward 10 by 5 heads for 370 and gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tiny floor lets two zeros compare equal; a purely relative tolerance would be 0 and fail
    // the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) {
    maxLength = std::max(0.0f, maxLength);
    const float lengthSquared = glm::dot(v, v);
    // Past this line the length is above zero, so the division is valid. An infinite maxLength
    // returns v here.
    if (lengthSquared <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(lengthSquared));
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    // The zero test matters for a negative step, which would otherwise divide by zero at the
    // target.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget * (maxDistanceDelta / distance);
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float damping = DampingFactor(omega, deltaTime);

    const glm::vec3 originalTarget = target;
    // Clamps the length of the whole offset rather than each axis, so the speed limit keeps the
    // direction of travel.
    const glm::vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    const glm::vec3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * damping;
    glm::vec3 output = target + (change + temp) * damping;

    // Passed the target: stop on it.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = glm::vec3(0.0f);
    }
    return output;
}

glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal) {
    const float normalSquared = glm::dot(planeNormal, planeNormal);
    // A near-zero normal leaves v whole here and gives zero in Project, so the two results still
    // add up to v.
    if (normalSquared < kTinySquared) return v;
    return v - planeNormal * (glm::dot(v, planeNormal) / normalSquared);
}

glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal) {
    const float normalSquared = glm::dot(onNormal, onNormal);
    if (normalSquared < kTinySquared) return glm::vec3(0.0f);
    return onNormal * (glm::dot(v, onNormal) / normalSquared);
}

float Angle(glm::vec3 from, glm::vec3 to) {
    // atan2 keeps small angles exact where acos of the dot product would not.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    // Sign gives 1 for zero, so parallel or opposite vectors, or an axis at right angles to the
    // cross product, yield a non-negative angle.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::vec3 Reflect(glm::vec3 inDirection, glm::vec3 normal) {
    return glm::reflect(inDirection, normal);
}

glm::vec3 GetNaNSafeVector(glm::vec3 v) {
    // Infinite components pass through unchanged.
    return glm::vec3(std::isnan(v.x) ? 0.0f : v.x, std::isnan(v.y) ? 0.0f : v.y,
                     std::isnan(v.z) ? 0.0f : v.z);
}

}  // namespace eng
