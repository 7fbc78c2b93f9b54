/*
 * Drives the camera's field of view with a single easing routine. OnEntityStart takes the camera
 * from PlayerCamera, selects the idle state and subscribes to Aim; from then on aim events pass
 * through ChangeFOVState, which replaces the running routine.
 */
#include "game/player/camera_fov_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "game/player/player_camera.h"

namespace Vornholt {

namespace {
// The camera refuses angles outside (0, 179]; a target there would never be reached.
constexpr float kMaxVerticalFOV = 179.0f;
}  // namespace

float CameraFOVHandler::VerticalFOV(float horizontalDegrees, float aspect) {
    const float halfTan = std::tan(glm::radians(horizontalDegrees) * 0.5f);
    // At 90 degrees across and 16:9, halfTan is 1, 1 / 1.778 is 0.5625, and the result is about
    // 58.7 degrees.
    return glm::degrees(2.0f * std::atan(halfTan / aspect));
}

void CameraFOVHandler::OnEntityStart() {
    Vornholt::Player* player = Player();
    if (!player) return;
    if (PlayerCamera* camera = player->Camera()) m_PlayerCam = camera->SceneCamera();
    ChangeFOVState(m_IdleCameraFOV);
    // A repeated start selects the idle state again but must not subscribe twice.
    if (m_Listening) return;
    player->Aim.AddStartListener({this, &CameraFOVHandler::OnAimStart});
    player->Aim.AddStopListener({this, &CameraFOVHandler::OnAimStop});
    m_Listening = true;
}

void CameraFOVHandler::OnDestroy() {
    Vornholt::Player* player = Player();
    if (!m_Listening || !player) return;
    player->Aim.RemoveStartListener({this, &CameraFOVHandler::OnAimStart});
    player->Aim.RemoveStopListener({this, &CameraFOVHandler::OnAimStop});
}

void CameraFOVHandler::ChangeFOVState(const FOVCameraState& state) {
    m_CurrentFOVState = state;
    // Two routines left running would pull the camera toward different targets.
    StopRoutine(m_FOVSetter);
    m_FOVSetter = {};
    if (m_PlayerCam) m_FOVSetter = StartRoutine(EaseFOV(state));
}

// The state is taken by value because the coroutine outlives the call, and a reference could
// dangle after the first wait.
eng::Routine CameraFOVHandler::EaseFOV(FOVCameraState state) {
    const float target =
        std::min(VerticalFOV(state.TargetFOV * m_GlobalFOVMod, m_PlayerCam->Aspect()), kMaxVerticalFOV);
    float current = m_PlayerCam->FieldOfView();
    while (std::abs(current - target) > std::numeric_limits<float>::denorm_min()) {
        current = eng::MoveTowards(current, target, state.FOVSetSpeed * eng::Time::DeltaTime());
        m_PlayerCam->SetFieldOfView(current);
        co_await eng::NextFrame{};
    }
}

}  // namespace Vornholt
