/*
 * Copies vectors, quaternions and poses component by component between the two libraries, with the
 * pose helpers built on ToBt and ToGlm.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's (physics-internal).
#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng::physics_detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q) {
    // btQuaternion takes w last, whereas the glm::quat constructor takes it first.
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform MakeTransform(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}
inline glm::vec3 PositionOf(const btTransform& t) {
    return ToGlm(t.getOrigin());
}
inline glm::quat RotationOf(const btTransform& t) {
    // Bullet rebuilds this quaternion from the transform's 3x3 basis, so normalising removes
    // leftover rounding error.
    return glm::normalize(ToGlm(t.getRotation()));
}

}  // namespace eng::physics_detail
