/*
 * Turns three points into a curve that can be sampled by distance flown. Set prepares a plane
 * parabola and a lift direction; GetPositionAtLength walks evenly along the straight line from A
 * to C and adds the parabola's height in that direction. Set must run again whenever a point
 * moves, since nothing is recomputed while sampling.
 */
#include "game/ocean/parabola_3d.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Tarnwick {

namespace {

float HorizontalDistance(const glm::vec3& p, const glm::vec3& q) {
    return glm::length(glm::vec2(p.x - q.x, p.z - q.z));
}

}  // namespace

void Parabola3D::Set(const glm::vec3& start, const glm::vec3& control, const glm::vec3& end) {
    A = start;
    B = control;
    C = end;
    tooClose = HorizontalDistance(A, B) < kTooCloseDistance || HorizontalDistance(B, C) < kTooCloseDistance;
    Length = glm::length(B - A) + glm::length(C - B);
    if (tooClose) {
        const float s1 = A.y <= B.y ? 1.0f : -1.0f;
        const float s2 = A.y <= C.y ? 1.0f : -1.0f;
        parabola2D = Parabola2D::Fit({0.0f, 0.0f}, {1.0f, s1 * glm::length(B - (A + C) * 0.5f)},
                                     {2.0f, s2 * glm::length(C - A)});
        h = glm::vec3(0.0f, 1.0f, 0.0f);
        return;
    }
    const glm::vec3 line = C - A;
    const float lineSq = glm::dot(line, line);
    // The foot of B on the line from A to C. With A (0,0,0), B (2,2,0) and C (4,0,0) it is
    // (2,0,0), so the parabola goes through (0,0), (2,2) and (4,0).
    const glm::vec3 V = lineSq > 0.0f ? A + line * (glm::dot(B - A, line) / lineSq) : A;
    parabola2D =
        Parabola2D::Fit({0.0f, 0.0f}, {glm::length(V - A), glm::length(B - V)}, {std::sqrt(lineSq), 0.0f});
    const glm::vec3 toB = B - V;
    const float toBLength = glm::length(toB);
    // B on the line gives no lift: the part is then a straight line.
    h = toBLength > 0.0f ? toB / toBLength * parabola2D.E.y : glm::vec3(0.0f);
}

glm::vec3 Parabola3D::GetPositionAtLength(float length) const {
    // A part of no length stays at A instead of dividing by zero.
    const float p = Length > 0.0f ? length / Length : 0.0f;
    const float x = tooClose ? p * 2.0f : p * glm::length(C - A);
    const float lift = glm::length(h);
    const glm::vec3 up = lift > 0.0f ? h / lift : glm::vec3(0.0f);
    glm::vec3 position = A * (1.0f - p) + C * p + up * parabola2D.ValueAt(x);
    if (tooClose) {
        position.x = A.x;
        position.z = A.z;
    }
    return position;
}

}  // namespace Tarnwick
