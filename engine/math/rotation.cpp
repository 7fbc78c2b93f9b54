/*
 * Builds, converts, measures and blends rotation quaternions; angles enter and leave in degrees,
 * while the trigonometry runs in radians. Vectors are checked by squared length before being
 * normalised, so that a zero vector is not divided by its own length. LookRotation falls back on
 * FromToRotation, and RotateTowards combines Angle with Slerp. No state is kept between calls.
 */
#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace eng {
namespace {

// Compared with squared lengths, so vectors shorter than 1e-6 count as zero.
constexpr float kTinySquared = 1e-12f;
constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Wraps into [0, 360): fmod alone leaves -0 and rounding can land on 360.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -450 leaves -90, which becomes 270 here.
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    if (result >= 360.0f || result <= 0.0f) return 0.0f;
    return result;
}

}  // namespace

glm::quat EulerToQuat(glm::vec3 degrees) {
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(glm::quat q) {
    // Doubles keep the angles stable close to the poles.
    const double len =
        std::sqrt(double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (len == 0.0 || !std::isfinite(len)) return glm::vec3(0.0f);
    const double w = q.w / len, x = q.x / len, y = q.y / len, z = q.z / len;

    // Entries of R = Ry * Rx * Rz (row, column) that the angles come from.
    const double r00 = 1.0 - 2.0 * (y * y + z * z);
    const double r02 = 2.0 * (x * z + w * y);
    const double r10 = 2.0 * (x * y + w * z);
    const double r11 = 1.0 - 2.0 * (x * x + z * z);
    const double r12 = 2.0 * (y * z - w * x);
    const double r20 = 2.0 * (x * z - w * y);
    const double r22 = 1.0 - 2.0 * (x * x + y * y);

    // r02 and r22 are sin yaw and cos yaw times cos pitch, so this is |cos pitch|, and pitch stays
    // within +-90.
    const double cosPitch = std::hypot(r02, r22);
    const double pitch = std::atan2(-r12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > 1e-6) {
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // Gimbal lock: with roll 0 the first column is (cos yaw, 0, -sin yaw).
        yaw = std::atan2(-r20, r00);
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return glm::vec3(WrapDegrees(pitch * kToDegrees), WrapDegrees(yaw * kToDegrees),
                     WrapDegrees(roll * kToDegrees));
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    const float lengthSquared = glm::dot(axis, axis);
    if (lengthSquared < kTinySquared) return kIdentity;
    return glm::angleAxis(glm::radians(degrees), axis / std::sqrt(lengthSquared));
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const float forwardSquared = glm::dot(forward, forward);
    if (forwardSquared < kTinySquared) return kIdentity;
    const glm::vec3 f = forward / std::sqrt(forwardSquared);
    const glm::vec3 right = glm::cross(up, f);
    const float rightSquared = glm::dot(right, right);
    // The cross product's length is |up| times the sine of the angle between the two, so a zero up
    // ends here too.
    if (rightSquared < kTinySquared) return FromToRotation(kForward, f);
    // Columns are the images of +X, +Y and +Z.
    glm::mat3 basis;
    basis[0] = right / std::sqrt(rightSquared);
    // Both inputs are perpendicular unit vectors, so the result needs no normalising.
    basis[1] = glm::cross(f, basis[0]);
    basis[2] = f;
    return glm::normalize(glm::quat_cast(basis));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    const float fromSquared = glm::dot(from, from);
    const float toSquared = glm::dot(to, to);
    if (fromSquared < kTinySquared || toSquared < kTinySquared) return kIdentity;
    return glm::normalize(glm::rotation(from / std::sqrt(fromSquared), to / std::sqrt(toSquared)));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    if (!(maxDegrees > 0.0f)) return from;
    const float angle = Angle(from, to);
    // Also catches an angle of 0, which must not reach the division. For 90 degrees apart and a
    // limit of 30, Slerp gets t = 1/3.
    if (angle <= maxDegrees) return to;
    return Slerp(from, to, maxDegrees / angle);
}

float Angle(glm::quat q1, glm::quat q2) {
    // atan2 of the relative rotation stays precise for tiny angles, unlike acos.
    const glm::quat delta = glm::normalize(glm::conjugate(glm::normalize(q1)) * glm::normalize(q2));
    // The vector part's length is the sine of half the angle. fabs treats q and -q as the same
    // rotation, which keeps the result within 180.
    const float sinHalf = glm::length(glm::vec3(delta.x, delta.y, delta.z));
    return glm::degrees(2.0f * std::atan2(sinHalf, std::fabs(delta.w)));
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
    // glm::slerp already takes the shorter way round.
    return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

glm::quat Lerp(glm::quat a, glm::quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation; flipping b picks the shorter way and keeps the blend of unit
    // quaternions away from zero length.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

glm::quat Inverse(glm::quat q) {
    return glm::inverse(q);
}

}  // namespace eng
