/*
 * Turns the player's LookInput into head and body rotation. LateUpdate eases the sensitivity and
 * passes the input to MoveView, which smooths it unless m_Raw is set, adds it to m_LookAngles and
 * writes both transforms. m_LookAngles is the master copy: Start seeds it, MoveCamera adds to it,
 * and the transforms are overwritten from it.
 */
#include "game/player/player_camera.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/rotation.h"

namespace Vornholt {

void PlayerCamera::Awake() {
    SensitivityFactor = 1.0f;
    GetTransform().SetLocalScale(glm::vec3(m_EquipmentWorldScale));
}

void PlayerCamera::Start() {
    if (!m_LookRoot) {
        eng::Log::Error(kMissingLookRootError);
        SetEnabled(false);
        return;
    }
    if (m_Loaded) return;
    // Euler angles come back in [0, 360); a head tilted up by 10 degrees
    // must start at -10, not at 350 (which the limits would turn into 90).
    m_LookAngles.x = eng::DeltaAngle(0.0f, GetTransform().LocalEulerAngles().x);
    m_LookAngles.y = m_PlayerRoot ? m_PlayerRoot->LocalEulerAngles().y : 0.0f;
}

void PlayerCamera::MoveCamera(float verticalMove, float horizontalMove) {
    m_LookAngles.x += verticalMove;
    m_LookAngles.y += horizontalMove;
}

void PlayerCamera::LateUpdate() {
    Vornholt::Player* player = Player();
    if (!player || !m_LookRoot) return;
    const float dt = eng::Time::DeltaTime();
    // Taken here so that m_LastMovement covers only this frame's look input, after clamping, and
    // not earlier MoveCamera calls.
    const glm::vec2 before = m_LookAngles;

    const float target =
        (player->IsGrounded.Get() ? m_Sensitivity : m_AirborneSensitivity) * m_SensitivityMod;
    // Closes a share of the gap: at 60 fps 8 / 60, about 13 percent. The clamp stops overshoot on
    // frames longer than 1/8 second. The value starts at 0, so the look also ramps up at first.
    m_CurrentSensitivity += (target - m_CurrentSensitivity) * eng::Clamp01(kSensitivityEaseRate * dt);

    const glm::vec2 look = player->LookInput.Get();
    MoveView({look.y, look.x}, dt);
    m_LastMovement = m_LookAngles - before;
}

void PlayerCamera::MoveView(glm::vec2 u, float dt) {
    const glm::vec2 d = m_Raw ? u : SmoothedInput(u, dt);
    // Input up turns the view up; pitch grows downward.
    m_LookAngles.x += d.x * m_CurrentSensitivity * (m_Invert ? 1.0f : -1.0f);
    m_LookAngles.y += d.y * m_CurrentSensitivity;

    // Removes one full turn before the limits apply, so 370 becomes 10 instead of being cut to 90.
    if (m_LookAngles.x > 360.0f)
        m_LookAngles.x -= 360.0f;
    else if (m_LookAngles.x < -360.0f)
        m_LookAngles.x += 360.0f;
    m_LookAngles.x = std::clamp(m_LookAngles.x, m_DefaultLookLimits.x, m_DefaultLookLimits.y);

    if (m_PlayerRoot) m_PlayerRoot->SetLocalRotation(eng::EulerToQuat({0.0f, m_LookAngles.y, 0.0f}));
    m_LookRoot->SetLocalRotation(eng::EulerToQuat({m_LookAngles.x, 0.0f, 0.0f}));
    // Published after both rotations are written, so listeners get this frame's direction.
    if (Vornholt::Player* player = Player()) player->LookDirection.Set(m_LookRoot->Forward());
}

glm::vec2 PlayerCamera::SmoothEntry(int index) const {
    return m_SmoothBuffer[static_cast<size_t>((m_SmoothStart + index) %
                                              static_cast<int>(m_SmoothBuffer.size()))];
}

glm::vec2 PlayerCamera::SmoothedInput(glm::vec2 u, float dt) {
    // The decay below divides by dt, so a frame of zero length returns the previous result.
    if (dt == 0.0f) return m_CurrentMouseLook;

    m_SmoothMove = u;
    m_SmoothSteps = std::clamp(m_SmoothSteps, 1, kMaxSmoothSteps);
    m_SmoothWeight = eng::Clamp01(m_SmoothWeight);

    const int capacity = static_cast<int>(m_SmoothBuffer.size());
    // Trimming to m_SmoothSteps before adding one leaves at most 21 entries, the size of the
    // array, so the write never lands on a live entry.
    while (m_SmoothCount > m_SmoothSteps) {
        m_SmoothStart = (m_SmoothStart + 1) % capacity;
        --m_SmoothCount;
    }
    m_SmoothBuffer[static_cast<size_t>((m_SmoothStart + m_SmoothCount) % capacity)] = u;
    ++m_SmoothCount;

    // Newest first, down to the second oldest; the decay is per 60th of a second.
    float weight = 1.0f;
    float total = 0.0f;
    glm::vec2 sum{0.0f};
    // With a weight of 0.4 at 60 fps the factors run 1, 0.4, 0.16; at 30 fps, where dt * 60 is 2,
    // they run 1, 0.2, 0.04.
    for (int i = m_SmoothCount - 1; i > 0; --i) {
        sum += weight * SmoothEntry(i);
        total += weight;
        weight *= m_SmoothWeight / (dt * 60.0f);
    }
    // With a single entry the loop adds nothing and total is 0; the floor of 1 makes the result
    // zero instead of NaN.
    m_CurrentMouseLook = sum / std::max(total, 1.0f);
    return m_CurrentMouseLook;
}

}  // namespace Vornholt
