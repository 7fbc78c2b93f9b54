#pragma once
// Small helpers shared by the files that implement PhysicsWorld
// (physics-internal).
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <LinearMath/btTransform.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"

namespace eng::physics_detail {

inline constexpr float kFriction = 0.6f;
// Bullet's own sleep thresholds (0.8 m/s) would freeze slowly drifting debris.
inline constexpr float kSleepLinear = 0.05f;
inline constexpr float kSleepAngular = 0.05f;

// Bullet scales velocity by (1 - d)^dt; this d divides it by (1 + drag * dt).
inline float DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

inline btTransform PivotOf(const Transform& t) {
    return MakeTransform(t.Position(), t.Rotation());
}

// Bitwise: a pose written back and read again compares equal.
inline bool SameMatrix(const glm::mat4& a, const glm::mat4& b) {
    return std::memcmp(&a, &b, sizeof(glm::mat4)) == 0;
}

// `part`'s pose in `body`'s frame, from the local poses in between: the same
// numbers every step while nothing between the two moves, however the body
// moves.
inline glm::mat4 RelativeMatrix(const Transform& part, const Transform& body) {
    glm::mat4 m(1.0f);
    for (const Transform* t = &part; t && t != &body; t = t->Parent())
        m = glm::translate(glm::mat4(1.0f), t->LocalPosition()) * glm::mat4_cast(t->LocalRotation()) *
            glm::scale(glm::mat4(1.0f), t->LocalScale()) * m;
    return m;
}

inline bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Removes a record from a list that keeps each record's position in it.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
    size_t i = item.index;
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

}  // namespace eng::physics_detail
