#pragma once
// One piece of floating debris: it drifts along its forward direction, bobs
// on the waves, dives under the raft at a ladder trigger and comes up behind
// it once nothing lies above, and switches off at the world border. It
// carries the inventory items it yields, and the hook can catch it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/collider.h"

namespace Tarnwick {

class BoxItem : public eng::Component {
public:
    static constexpr const char* kTag = "BoxItem";
    static constexpr const char* kLadderTag = "Ladder";
    static constexpr const char* kBorderTag = "Border";
    static constexpr float kBaseSpeed = 0.3f;
    static constexpr float kSpeedSpread = 0.1f;
    static constexpr float kWaveRate = 0.25f;  // a 4-second wave
    static constexpr float kBobDepth = 0.15f;
    static constexpr float kDiveDepth = -0.4f;
    static constexpr float kSinkRate = 1.0f / 3.0f;  // units per second, down and up
    static constexpr float kUnderRaftSeconds = 3.0f;
    static constexpr float kSurfaceCheckLength = 1.0f;
    static constexpr float kHookSlideSeconds = 0.35f;

    // Set in the template.
    std::vector<std::string> nameItem;
    std::vector<int32_t> countItems;  // parallel to nameItem
    eng::AnimationCurve anim;         // bobbing profile over one wave, time 0..1
    bool specialChest = false;        // a supply chest instead of items

    eng::Ref<eng::Collider> col;
    bool isHooked = false;
    bool isEnterRaft = false;
    float offsetStart = 0.0f;
    float speed = kBaseSpeed;
    float timer = 0.0f;
    bool isUnder = false;

    // Prepares a recycled item: drift speed, counts, no raft or hook.
    void Init();
    // Caught: follows `parent` (the hook) and slides onto it.
    void HookItem(eng::Transform& parent);

    bool IsDiving() const { return m_Phase == Phase::Sinking || m_Phase == Phase::Waiting; }
    bool IsRising() const { return m_Phase == Phase::Rising; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    // The dive and the rise, run frame by frame so they cost no allocation.
    enum class Phase : uint8_t { None, Sinking, Waiting, Rising };

    void StartDive();
    void StartRise();
    void StepUnder(float dt, float& height);
    void SurfacingCheck();
    void Bob(float dt, float& height);
    void SetHeight(float h);

    Phase m_Phase = Phase::None;
    float m_Height = 0.0f;  // the dive's or rise's running height
    float m_WaitLeft = 0.0f;
};

}  // namespace Tarnwick
