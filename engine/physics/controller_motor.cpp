#include "engine/physics/controller_motor.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collision_filter.h"

namespace eng::physics_detail {

namespace {

constexpr int kMaxSlides = 5;
constexpr float kMinMove = 1e-5f;
constexpr int kMaxDepenetrations = 4;
// How far above and beside a ground contact the surface probe starts.
constexpr float kProbeRise = 0.05f;
constexpr float kProbeShift = 0.01f;
// Below this cosine between move and surface the skin is kept along the normal anyway.
constexpr float kMinApproach = 0.05f;

bool NearlyZero(const glm::vec3& v) {
    return glm::dot(v, v) < kMinMove * kMinMove;
}

}  // namespace

ControllerMotor::ControllerMotor(QueryEngine& queries, const CollisionFilter& filter,
                                 const ColliderRecord& self, const MotorSettings& settings)
    : m_Queries(queries),
      m_Filter(filter),
      m_Self(self),
      m_Shape(static_cast<const btConvexShape&>(*self.shape)),
      m_Settings(settings),
      m_MinGroundY(std::cos(glm::radians(std::clamp(settings.slopeLimit, 0.0f, 90.0f))) - 1e-4f),
      m_Layer(self.collider->GetGameObject().Layer()) {}

bool ControllerMotor::Accepts(const Leaf& leaf) const {
    const ColliderRecord& r = *leaf.record;
    if (&r == &m_Self || r.role == ColliderRole::Trigger) return false;
    if (!m_Filter.LayersCollide(m_Layer, r.collider->GetGameObject().Layer())) return false;
    return !m_Filter.IsIgnored(*m_Self.collider, *r.collider);
}

bool ControllerMotor::Sweep(const glm::vec3& center, const glm::vec3& direction, float distance,
                            SweepHit& hit) {
    btTransform from(btQuaternion::getIdentity(), ToBt(center));
    return m_Queries.SweepConvex(
        m_Shape, from, direction, distance, [this](const Leaf& l) { return Accepts(l); }, hit);
}

void ControllerMotor::Depenetrate(glm::vec3& center) {
    for (int i = 0; i < kMaxDepenetrations; ++i) {
        btTransform pose(btQuaternion::getIdentity(), ToBt(center));
        btVector3 min, max;
        m_Shape.getAabb(pose, min, max);
        glm::vec3 total(0.0f);
        m_Queries.ForEachLeafInBox(min, max, [&](const Leaf& leaf) {
            if (!Accepts(leaf)) return;
            glm::vec3 push = m_Queries.Penetration(
                m_Shape, btTransform(btQuaternion::getIdentity(), ToBt(center + total)), leaf);
            total += push;
        });
        if (NearlyZero(total)) return;
        center += total;
    }
}

void ControllerMotor::Record(const SweepHit& hit, const glm::vec3& direction, float length) {
    for (int i = 0; i < m_HitCount; ++i)
        if (m_Hits[i].record == hit.leaf.record) return;  // one report per collider and move
    if (m_HitCount == kMaxHits) return;
    m_Hits[m_HitCount++] = MotorHit{hit.leaf.record, hit.point, hit.normal, direction, length};
}

ControllerMotor::Ground ControllerMotor::GroundAt(const SweepHit& hit) {
    // Contacts on edges lean, and Bullet rounds box edges by their margin;
    // what counts is the face next to the contact. Probe it from above,
    // straight at the contact or, on an edge, just to either side of it.
    glm::vec3 toAxis(-hit.normal.x, 0.0f, -hit.normal.z);
    float len = glm::length(toAxis);
    toAxis = len > 1e-6f ? toAxis / len : glm::vec3(0.0f);
    const float shifts[] = {0.0f, kProbeShift, -kProbeShift};
    for (float shift : shifts) {
        if (shift != 0.0f && len <= 1e-6f) break;
        glm::vec3 origin = hit.point + glm::vec3(0.0f, kProbeRise, 0.0f) + toAxis * shift;
        CastHit probe;
        glm::vec3 point;
        if (!m_Queries.CastLeaf(hit.leaf, origin, glm::vec3(0.0f, -1.0f, 0.0f), 2.0f * kProbeRise, 0.0f,
                                probe, point))
            continue;
        if (probe.normal.y >= m_MinGroundY) return {true, point.y};
        if (shift == 0.0f && hit.normal.y >= m_MinGroundY) return {true, point.y};
    }
    return {hit.normal.y >= m_MinGroundY, hit.point.y};
}

bool ControllerMotor::CanStandOn(const SweepHit& hit) {
    Ground g = GroundAt(hit);
    return g.walkable && g.height <= m_StartBottom + m_Settings.stepOffset + 1e-3f;
}

float ControllerMotor::Slide(glm::vec3& center, const glm::vec3& motion, Pass pass, bool rising,
                             CollisionFlags& flags) {
    glm::vec3 start = center;
    float total = glm::length(motion);
    if (total < kMinMove) return 0.0f;
    glm::vec3 original = motion / total;
    glm::vec3 remaining = motion;
    glm::vec3 planes[kMaxSlides];
    int planeCount = 0;
    const float skin = m_Settings.skinWidth;
    for (int i = 0; i < kMaxSlides; ++i) {
        float len = glm::length(remaining);
        if (len < kMinMove) break;
        glm::vec3 dir = remaining / len;
        SweepHit hit;
        if (!Sweep(center, dir, len + skin, hit)) {
            center += remaining;
            break;
        }
        // Stop with `skin` of air measured across the surface, not along the move.
        float approach = std::max(-glm::dot(dir, hit.normal), kMinApproach);
        float travel = std::clamp(hit.distance - skin / approach, 0.0f, len);
        center += dir * travel;
        Record(hit, dir, travel);
        glm::vec3 n = hit.normal;
        if (pass == Pass::Up) {
            if (rising) flags |= CollisionFlags::Above;
            break;
        }
        if (pass == Pass::Down) {
            flags |= CollisionFlags::Below;
            // Landing higher than a step, or on a slope too steep, undoes a lift.
            m_LandedBadly = !CanStandOn(hit);
            break;
        }
        // Walkable ground low enough to step on is slid up; anything else,
        // however tilted (a step edge too high, a steep slope), is a wall.
        if (n.y >= m_MinGroundY && CanStandOn(hit)) {
            flags |= CollisionFlags::Below;
        } else {
            flags |= CollisionFlags::Sides;
            // Too steep to climb (or overhanging): a wall, whatever its tilt.
            n.y = 0.0f;
            float h = glm::length(n);
            if (h < 1e-6f) break;
            n /= h;
        }
        remaining = dir * (len - travel);
        remaining -= n * glm::dot(remaining, n);
        for (int p = 0; p < planeCount; ++p) {
            if (glm::dot(remaining, planes[p]) >= 0.0f) continue;
            // Into an earlier plane as well: follow the crease between them.
            glm::vec3 crease = glm::cross(planes[p], n);
            float cl = glm::length(crease);
            if (cl < 1e-4f) {
                remaining = glm::vec3(0.0f);
                break;
            }
            crease /= cl;
            remaining = crease * glm::dot(remaining, crease);
        }
        planes[planeCount++] = n;
        if (glm::dot(remaining, original) <= 0.0f) break;  // never back up
    }
    return glm::dot(center - start, original);
}

CollisionFlags ControllerMotor::Attempt(glm::vec3& center, const glm::vec3& side, float up, float down,
                                        float lift) {
    CollisionFlags flags = CollisionFlags::None;
    m_LandedBadly = false;
    float risen = Slide(center, glm::vec3(0.0f, up + lift, 0.0f), Pass::Up, up > 0.0f, flags);
    float lifted = std::max(0.0f, risen - up);
    Slide(center, side, Pass::Side, false, flags);
    Slide(center, glm::vec3(0.0f, down - lifted, 0.0f), Pass::Down, false, flags);
    return flags;
}

CollisionFlags ControllerMotor::Move(glm::vec3& center, const glm::vec3& motion, bool wasGrounded) {
    m_HitCount = 0;
    Depenetrate(center);
    const glm::vec3 start = center;
    m_StartBottom = center.y - m_Self.dims.halfSegment - m_Self.dims.radius;
    glm::vec3 side(motion.x, 0.0f, motion.z);
    float up = std::max(motion.y, 0.0f), down = std::min(motion.y, 0.0f);
    bool stepping = wasGrounded && m_Settings.stepOffset > 0.0f && !NearlyZero(side);

    CollisionFlags flags = Attempt(center, side, up, down, stepping ? m_Settings.stepOffset : 0.0f);
    if (stepping && m_LandedBadly && center.y > start.y + 1e-4f) {
        // The lift carried the capsule onto something it may not climb.
        center = start;
        m_HitCount = 0;
        flags = Attempt(center, side, up, down, 0.0f);
    }

    // Walking down stairs or a gentle slope: stay on the ground.
    if (wasGrounded && motion.y <= 0.0f && !HasFlag(flags, CollisionFlags::Below) &&
        m_Settings.stepOffset > 0.0f) {
        SweepHit hit;
        glm::vec3 downDir(0.0f, -1.0f, 0.0f);
        const float skin = m_Settings.skinWidth;
        if (Sweep(center, downDir, m_Settings.stepOffset + skin, hit) && GroundAt(hit).walkable) {
            float travel = std::max(0.0f, hit.distance - skin / std::max(hit.normal.y, kMinApproach));
            center += downDir * travel;
            flags |= CollisionFlags::Below;
            Record(hit, downDir, travel);
        }
    }
    return flags;
}

}  // namespace eng::physics_detail
