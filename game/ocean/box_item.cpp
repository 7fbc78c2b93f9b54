/*
 * Moves one drifting item per frame and runs its trip under the raft as a small state machine.
 * Update gathers the forward drift and the new height into one position, writes it, and only then
 * looks for something overhead. While isEnterRaft is false Bob sets the height; while it is true
 * the height is left to StepUnder. isUnder keeps a rise from starting while a dive, wait or rise
 * is under way.
 */
#include "game/ocean/box_item.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

namespace Tarnwick {

void BoxItem::Init() {
    isEnterRaft = false;
    if (isHooked) {
        isHooked = false;
        if (eng::Collider* c = col.Get()) c->SetEnabled(true);
    }
    // Gives a drift of 0.2 to 0.4 units per second.
    speed = kBaseSpeed + eng::Random::Range(-kSpeedSpread, kSpeedSpread);
    // Overwritten on purpose: each reuse draws from the last count, so counts only shrink.
    for (int32_t& c : countItems)
        if (c >= 1) c = eng::Random::Range(1, c + 1);
    m_Phase = Phase::None;
    isUnder = false;
}

void BoxItem::Start() {
    if (!col) col = GetComponent<eng::Collider>();
    // The resting height: Bob dips from it and a rise ends at it.
    offsetStart = GetTransform().Position().y;
}

void BoxItem::Update() {
    if (isHooked) return;
    const float dt = eng::Time::DeltaTime();
    eng::Transform& t = GetTransform();
    // The drift, the dive and the bobbing make one write of the pose.
    glm::vec3 p = t.Position() + t.Forward() * (speed * dt);
    StepUnder(dt, p.y);
    // Tested after StepUnder, so the frame that ends a rise already bobs instead of keeping an old
    // height.
    if (!isEnterRaft) Bob(dt, p.y);
    t.SetPosition(p);
    if (isEnterRaft) SurfacingCheck();
}

void BoxItem::OnDisable() {
    // A switched-off item drops its dive or rise, as a stopped routine would.
    m_Phase = Phase::None;
}

void BoxItem::OnTriggerEnter(eng::Collider& other) {
    if (isHooked) return;
    eng::GameObject& go = other.GetGameObject();
    if (go.CompareTag(kLadderTag)) {
        isEnterRaft = true;
        StartDive();
        // The wave restarts from its beginning, where the debris curve is 0, so the item resumes
        // bobbing close to offsetStart.
        timer = 0.0f;
    } else if (go.CompareTag(kBorderTag)) {
        GetGameObject().SetActive(false);
    }
}

void BoxItem::HookItem(eng::Transform& parent) {
    isHooked = true;
    isEnterRaft = false;
    if (!col) col = GetComponent<eng::Collider>();
    if (eng::Collider* c = col.Get()) c->SetEnabled(false);
    // A dive under way would keep pulling the item down while the hook holds it.
    m_Phase = Phase::None;
    isUnder = false;
    GetTransform().SetParent(&parent, true);
    // An earlier tween is stopped first so that two do not pull at the position; the new one ends
    // at the parent's origin.
    eng::Tween::Kill(GetGameObject());
    eng::Tween::LocalMove(GetTransform(), glm::vec3(0.0f), kHookSlideSeconds);
}

void BoxItem::StartDive() {
    isUnder = true;
    m_Height = GetTransform().Position().y;
    // An item already at or below the dive depth skips the sinking and goes straight to the wait.
    if (m_Height > kDiveDepth) {
        SetHeight(m_Height);
        m_Phase = Phase::Sinking;
    } else {
        m_Phase = Phase::Waiting;
        m_WaitLeft = kUnderRaftSeconds;
    }
}

void BoxItem::StartRise() {
    isUnder = true;
    m_Height = GetTransform().Position().y;
    if (m_Height <= offsetStart) {
        SetHeight(m_Height);
        m_Phase = Phase::Rising;
    } else {
        m_Phase = Phase::None;
        isEnterRaft = false;
        isUnder = false;
    }
}

void BoxItem::StepUnder(float dt, float& height) {
    switch (m_Phase) {
        case Phase::None:
            return;
        case Phase::Sinking:
            // From height 0 down to -0.4 at a third of a unit per second takes about 1.2 seconds.
            // The step that would reach the limit is not written, so the item rests just above it.
            m_Height -= dt * kSinkRate;
            if (m_Height > kDiveDepth) {
                height = m_Height;
            } else {
                m_Phase = Phase::Waiting;
                m_WaitLeft = kUnderRaftSeconds;
            }
            return;
        case Phase::Waiting:
            m_WaitLeft -= dt;
            if (m_WaitLeft <= 0.0f) {
                // The wait ends without a rise. Clearing isUnder lets SurfacingCheck start one,
                // and until its ray finds nothing overhead the item stays down, as isEnterRaft
                // still keeps Bob off.
                m_Phase = Phase::None;
                isUnder = false;
            }
            return;
        case Phase::Rising:
            m_Height += dt * kSinkRate;
            if (m_Height <= offsetStart) {
                height = m_Height;
            } else {
                m_Phase = Phase::None;
                isEnterRaft = false;
                isUnder = false;
            }
            return;
    }
}

void BoxItem::SurfacingCheck() {
    eng::Transform& t = GetTransform();
    if (eng::Physics::Raycast(t.Position(), t.Up(), kSurfaceCheckLength)) return;
    // Without this test a rise under way would be started again every frame.
    if (!isUnder) StartRise();
}

void BoxItem::Bob(float dt, float& height) {
    timer += kWaveRate * dt;
    if (timer > 1.0f) timer = 0.0f;
    // A curve value of 1 puts the item 0.15 below offsetStart, and 0 puts it exactly there.
    height = offsetStart - kBobDepth * anim.Evaluate(timer);
}

void BoxItem::SetHeight(float h) {
    eng::Transform& t = GetTransform();
    glm::vec3 p = t.Position();
    p.y = h;
    t.SetPosition(p);
}

}  // namespace Tarnwick
