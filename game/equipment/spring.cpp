/*
 * Integrates a damped spring in fixed steps and copies a smoothed version of its state to a
 * transform. Impulses enter through AddForce, either whole or as equal parts queued in
 * m_DistributedForce; PhysicsTick applies one queued part, then the pull to rest and the damping.
 * FrameTick only reads m_Position, so frame rate does not alter the simulation. Stiffness and
 * damping start at zero, so until Adjust sets them nothing pulls the state back and an impulse
 * keeps it drifting.
 */
#include "game/equipment/spring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"

namespace Vornholt {

namespace {

// Compared with a squared length, so it stands for an impulse of 0.00001.
constexpr float kZeroForce = 1e-10f;

std::string VecText(const glm::vec3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

float LengthSquared(const glm::vec3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

}  // namespace

std::string Spring::Data::ToString() const {
    return "Stiffness: " + VecText(Stiffness) + " | Damping: " + VecText(Damping);
}

glm::vec3 GetNaNSafeVector(const glm::vec3& v) {
    return {std::isnan(v.x) ? 0.0f : v.x, std::isnan(v.y) ? 0.0f : v.y, std::isnan(v.z) ? 0.0f : v.z};
}

// Each axis draws its own r, so jitter changes direction as well as strength. With jitter 1, an
// axis of 2 becomes 1 for r = 0.25 and -1 for r = 0.75.
glm::vec3 JitterVector(const glm::vec3& v, float xJit, float yJit, float zJit) {
    const float rx = eng::Random::Range(0.0f, xJit);
    const float ry = eng::Random::Range(0.0f, yJit);
    const float rz = eng::Random::Range(0.0f, zJit);
    return {v.x - 2.0f * std::fabs(v.x * rx), v.y - 2.0f * std::fabs(v.y * ry),
            v.z - 2.0f * std::fabs(v.z * rz)};
}

glm::vec3 RecoilForce::RotationForce() const {
    return JitterVector(m_RotForce, JitterForce.xJitter, JitterForce.yJitter, JitterForce.zJitter);
}

glm::vec3 RecoilForce::PositionForce() const {
    return JitterVector(m_PosForce, JitterForce.xJitter, JitterForce.yJitter, JitterForce.zJitter) / 100.0f;
}

Spring::Spring(Type type, eng::Transform* transform, const glm::vec3& restVector, float lerpSpeed)
    : LerpSpeed(lerpSpeed), m_Type(type), m_RestPosition(restVector) {
    // Without a transform the spring still integrates and smooths; FrameTick just has nothing to
    // write to.
    if (transform) m_Object.Reset(&transform->GetGameObject());
}

void Spring::Adjust(const glm::vec3& stiffness, const glm::vec3& damping) {
    m_Stiffness = stiffness;
    m_Damping = damping;
}

// The smoothed position is kept, so the next FrameTick eases or jumps back from it. The state
// returns to zero, not to the rest vector.
void Spring::Reset() {
    m_Position = glm::vec3(0.0f);
    m_Velocity = glm::vec3(0.0f);
    m_DistributedForce.fill(glm::vec3(0.0f));
    m_QueuedSlots = 0;
}

// One full step with no time factor. Scale multiplies the whole position, not just the movement:
// position 1, velocity 0.5 and Scale 0.5 give 0.75.
void Spring::Advance() {
    m_Position = GetNaNSafeVector((m_Position + m_Velocity) * Scale);
}

void Spring::AddForce(const glm::vec3& force) {
    m_Velocity += force;
    Advance();
}

void Spring::AddForce(const glm::vec3& force, int distribution) {
    if (distribution >= 2)
        AddDistributedForce(force, distribution);
    else
        AddForce(force);
}

// A force of 10 over 5 steps applies 2 now and adds 2 to slots 0 to 3. Overlapping spreads sum per
// slot, and the longer one sets the queue length. A distribution above the limit is shortened but
// still delivers the full force.
void Spring::AddDistributedForce(const glm::vec3& force, int distribution) {
    const int n = std::min(distribution, kMaxDistribution);
    const int k = n < 2 ? 1 : n;
    const glm::vec3 part = force / static_cast<float>(k);
    AddForce(part);
    for (int i = 0; i < k - 1; ++i) m_DistributedForce[static_cast<size_t>(i)] += part;
    m_QueuedSlots = std::max(m_QueuedSlots, k - 1);
}

void Spring::PhysicsTick() {
    // The queue shifts every step while anything is queued: opposite spreads
    // can cancel out a slot, and a zero slot must not strand those behind it.
    if (m_QueuedSlots > 0) {
        if (LengthSquared(m_DistributedForce[0]) >= kZeroForce) {
            m_Velocity += m_DistributedForce[0];
            Advance();
        }
        // The slot at this index lies past the queue and is zero, so copying it down also clears
        // the last queued slot.
        const auto used = static_cast<size_t>(m_QueuedSlots);
        std::copy(m_DistributedForce.begin() + 1, m_DistributedForce.begin() + static_cast<long>(used) + 1,
                  m_DistributedForce.begin());
        m_DistributedForce[used] = glm::vec3(0.0f);
        --m_QueuedSlots;
    }
    // The pull is damped in the same step. From position 1 at rest, with stiffness 0.1, damping
    // 0.25 and Scale 1, velocity becomes -0.075 and position 0.925.
    m_Velocity += (m_RestPosition - m_Position) * m_Stiffness;
    m_Velocity *= glm::vec3(1.0f) - m_Damping;
    Advance();
}

void Spring::FrameTick(float frameTime) {
    if (LerpSpeed > 0.0f) {
        // Without the clamp a long frame would overshoot: 0.1 s at speed 25 gives 2.5, held to 1.
        const float t = std::clamp(frameTime * LerpSpeed, 0.0f, 1.0f);
        m_LerpedPosition += (m_Position - m_LerpedPosition) * t;
    } else {
        m_LerpedPosition = m_Position;
    }
    eng::GameObject* go = m_Object.Get();
    if (!go) return;
    eng::Transform& t = go->GetTransform();
    // The AddTo cases build on whatever the transform holds now, so the offset accumulates unless
    // the base pose is written again between calls.
    switch (m_Type) {
        case Type::OverrideLocalPosition:
            t.SetLocalPosition(m_LerpedPosition);
            break;
        case Type::AddToLocalPosition:
            t.SetLocalPosition(t.LocalPosition() + m_LerpedPosition);
            break;
        case Type::OverrideLocalRotation:
            t.SetLocalRotation(eng::EulerToQuat(m_LerpedPosition));
            break;
        case Type::AddToLocalRotation:
            t.SetLocalRotation(t.LocalRotation() * eng::EulerToQuat(m_LerpedPosition));
            break;
        case Type::OverrideLocalScale:
            t.SetLocalScale(m_LerpedPosition);
            break;
        case Type::AddToLocalScale:
            t.SetLocalScale(t.LocalScale() + m_LerpedPosition);
            break;
        case Type::DontUpdate:
            break;
    }
}

}  // namespace Vornholt
