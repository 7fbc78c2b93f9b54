#pragma once
// The character controller's move (physics-internal): sweep-and-slide of
// its capsule through the world in three passes - up (the requested rise
// plus a step lift), sideways, and down (the requested fall plus the lift) -
// with a retry without the lift when it would climb a slope steeper than
// the limit, and a snap down to walkable ground within the step offset
// while walking. Every sweep covers the whole way, so nothing is skipped.
#include <glm/vec3.hpp>

#include "engine/physics/collision_flags.h"
#include "engine/physics/physics_query.h"

class btConvexShape;

namespace eng::physics_detail {

class CollisionFilter;

struct MotorSettings {
    float skinWidth = 0.08f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees
};

struct MotorHit {
    ColliderRecord* record = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 direction{0.0f};
    float length = 0.0f;
};

class ControllerMotor {
public:
    static constexpr int kMaxHits = 8;

    ControllerMotor(QueryEngine& queries, const CollisionFilter& filter, const ColliderRecord& self,
                    const MotorSettings& settings);

    // Moves the capsule centre by `motion`; `wasGrounded` is the result of
    // the previous move.
    CollisionFlags Move(glm::vec3& center, const glm::vec3& motion, bool wasGrounded);
    int HitCount() const { return m_HitCount; }
    const MotorHit& Hit(int i) const { return m_Hits[i]; }

private:
    enum class Pass { Up, Side, Down };

    CollisionFlags Attempt(glm::vec3& center, const glm::vec3& side, float up, float down, float lift);
    float Slide(glm::vec3& center, const glm::vec3& motion, Pass pass, bool rising, CollisionFlags& flags);
    bool Sweep(const glm::vec3& center, const glm::vec3& direction, float distance, SweepHit& hit);
    void Depenetrate(glm::vec3& center);
    struct Ground {
        bool walkable;
        float height;  // of the face under the contact
    };
    Ground GroundAt(const SweepHit& hit);
    // Walkable, and no higher above where the move began than a step.
    bool CanStandOn(const SweepHit& hit);
    bool Accepts(const Leaf& leaf) const;
    void Record(const SweepHit& hit, const glm::vec3& direction, float length);

    QueryEngine& m_Queries;
    const CollisionFilter& m_Filter;
    const ColliderRecord& m_Self;
    const btConvexShape& m_Shape;
    MotorSettings m_Settings;
    float m_MinGroundY;  // cosine of the slope limit
    int m_Layer;
    float m_StartBottom = 0.0f;  // lowest point of the capsule when the move began
    bool m_LandedBadly = false;  // the last down pass ended too high or on a too steep surface
    MotorHit m_Hits[kMaxHits];
    int m_HitCount = 0;
};

}  // namespace eng::physics_detail
