#pragma once
// Eases the world camera's field of view toward the idle or the aim value
// when Aim starts and stops. Values are horizontal angles, turned into the
// camera's vertical angle at its aspect ratio.
#include "engine/core/routine.h"
#include "game/framework/player_component.h"

namespace eng {
class Camera;
}

namespace Vornholt {

class CameraFOVHandler : public PlayerComponent {
public:
    struct FOVCameraState {
        float FOVSetSpeed = 30.0f;  // degrees per second
        float TargetFOV = 90.0f;    // horizontal, degrees
    };

    // Set by the scene.
    float m_GlobalFOVMod = 1.0f;
    FOVCameraState m_IdleCameraFOV;
    FOVCameraState m_RunCameraFOV;  // never selected
    FOVCameraState m_AimCameraFOV;

    // Selects a state and restarts the easing from the camera's current value.
    void ChangeFOVState(const FOVCameraState& state);
    eng::Camera* PlayerCam() const { return m_PlayerCam; }
    const FOVCameraState& CurrentFOVState() const { return m_CurrentFOVState; }

    // The vertical angle that shows `horizontalDegrees` across at `aspect` (width / height).
    static float VerticalFOV(float horizontalDegrees, float aspect);

    void OnEntityStart() override;
    void OnDestroy() override;

private:
    void OnAimStart() { ChangeFOVState(m_AimCameraFOV); }
    void OnAimStop() { ChangeFOVState(m_IdleCameraFOV); }
    eng::Routine EaseFOV(FOVCameraState state);

    eng::Camera* m_PlayerCam = nullptr;
    FOVCameraState m_CurrentFOVState;
    eng::RoutineHandle m_FOVSetter;
    bool m_Listening = false;
};

}  // namespace Vornholt
