#pragma once
// The spring under all procedural motion of the view: a three-component
// state (a position, Euler degrees or a scale) pulled towards rest once per
// physics step, smoothed once per frame and written to one transform.
// Forces are velocity impulses; a force may be spread over up to 100 steps.
// Nothing allocates after construction.
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace Vornholt {

struct SpringForce {
    glm::vec3 Force{0.0f};
    int Distribution = 1;

    SpringForce() = default;
    SpringForce(const glm::vec3& force, int distribution)
        : Force(force), Distribution(distribution < 2 ? 1 : distribution) {}
    SpringForce operator*(float k) const { return SpringForce(Force * k, Distribution); }
};

struct SimpleSpringForce {
    float PosForce = 0.0f;
    float RotForce = 0.0f;
    int Distribution = 1;
};

class Spring {
public:
    enum class Type {
        DontUpdate = 0,
        OverrideLocalPosition = 1,
        AddToLocalPosition = 2,
        OverrideLocalRotation = 3,
        AddToLocalRotation = 4,
        OverrideLocalScale = 5,
        AddToLocalScale = 6,
    };

    struct Data {
        glm::vec3 Stiffness{0.1f};
        glm::vec3 Damping{0.25f};
        static Data Default() { return {}; }
        std::string ToString() const;  // "Stiffness: (x, y, z) | Damping: (x, y, z)"
    };

    static constexpr int kMaxDistribution = 100;

    Spring(Type type, eng::Transform* transform, const glm::vec3& restVector = glm::vec3(0.0f),
           float lerpSpeed = 0.0f);

    float Scale = 1.0f;
    float LerpSpeed = 0.0f;  // per second; <= 0 writes the integrated state unsmoothed

    void Adjust(const glm::vec3& stiffness, const glm::vec3& damping);
    void Adjust(const Data& data) { Adjust(data.Stiffness, data.Damping); }
    void Reset();

    void AddForce(const glm::vec3& force);
    void AddForce(const glm::vec3& force, int distribution);
    void AddForce(const SpringForce& force) { AddForce(force.Force, force.Distribution); }
    void AddDistributedForce(const glm::vec3& force, int distribution);
    void AddDistributedForce(const SpringForce& force) {
        AddDistributedForce(force.Force, force.Distribution);
    }

    void PhysicsTick();
    void FrameTick(float frameTime);

    const glm::vec3& Position() const { return m_LerpedPosition; }
    const glm::vec3& RawPosition() const { return m_Position; }
    const glm::vec3& Velocity() const { return m_Velocity; }
    const glm::vec3& QueuedForce(int slot) const { return m_DistributedForce[static_cast<size_t>(slot)]; }

private:
    void Advance();

    Type m_Type;
    eng::Ref<eng::GameObject> m_Object;  // owner of the driven transform
    glm::vec3 m_Stiffness{0.0f};
    glm::vec3 m_Damping{0.0f};
    glm::vec3 m_Position{0.0f};
    glm::vec3 m_LerpedPosition{0.0f};
    glm::vec3 m_RestPosition{0.0f};
    glm::vec3 m_Velocity{0.0f};
    // One spare slot past the last, so the shift never reads outside.
    std::array<glm::vec3, kMaxDistribution + 1> m_DistributedForce{};
    int m_QueuedSlots = 0;  // slots 0 .. m_QueuedSlots - 1 may hold impulses
};

struct SpringSettings {
    Spring::Data Position;
    Spring::Data Rotation;
    static SpringSettings Default() { return {}; }
};

// Read by the motion handlers of the camera and the view model.
struct SpringControlInfo {
    float SpringLerpSpeed = 25.0f;
    float PositionBobOffset = 0.0f;
    float RotationBobOffset = 0.5f;
    float SpringForceMultiplier = 1.0f;
};

// Every component that is not a number becomes 0.
glm::vec3 GetNaNSafeVector(const glm::vec3& v);
// Each axis v - 2|v * r| with r uniform in [0, jitter]: 0 keeps the axis, 1 may flip it.
glm::vec3 JitterVector(const glm::vec3& v, float xJit, float yJit, float zJit);

struct RecoilForce {
    struct ForceJitter {
        float xJitter = 0.0f;
        float yJitter = 0.0f;
        float zJitter = 0.0f;
    };
    glm::vec3 m_RotForce{0.0f};
    glm::vec3 m_PosForce{0.0f};  // authored in hundredths
    int Distribution = 1;
    ForceJitter JitterForce;

    glm::vec3 RotationForce() const;
    glm::vec3 PositionForce() const;
};

}  // namespace Vornholt
