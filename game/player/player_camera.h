#pragma once
// The first-person look: turns LookInput into yaw of the body and pitch of
// the head, late in the frame. The sensitivity eases toward a lower value
// while airborne or swimming, the input is optionally smoothed over the last
// frames, and the pitch stays within the look limits. Publishes
// LookDirection.
#include <array>

#include <glm/vec2.hpp>

#include "game/framework/player_component.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace Vornholt {

class CameraPhysicsHandler;

class PlayerCamera : public PlayerComponent {
public:
    static constexpr const char* kMissingLookRootError = "Assign the view root in the inspector!";
    static constexpr int kMaxSmoothSteps = 20;
    static constexpr float kSensitivityEaseRate = 8.0f;  // per second

    // Set by the scene.
    eng::Transform* m_LookRoot = nullptr;    // the head: pitch
    eng::Transform* m_PlayerRoot = nullptr;  // the body: yaw
    eng::Camera* m_WorldCamera = nullptr;
    CameraPhysicsHandler* m_CameraPhysicsHandler = nullptr;
    bool m_Invert = false;
    float m_Sensitivity = 5.0f;
    float m_AirborneSensitivity = 1.5f;  // in the air and in the water
    bool m_Raw = false;                  // no smoothing
    int m_SmoothSteps = 10;              // clamped to 1..kMaxSmoothSteps when used
    float m_SmoothWeight = 0.4f;         // decay per buffered frame at 60 fps, clamped to 0..1 when used
    glm::vec2 m_DefaultLookLimits{-60.0f, 90.0f};  // pitch min, max (degrees, positive looks down)
    float m_EquipmentWorldScale = 0.5f;
    float m_SensitivityMod = 1.0f;

    float SensitivityFactor = 1.0f;  // stored only

    CameraPhysicsHandler* Physics() const { return m_CameraPhysicsHandler; }
    eng::Camera* SceneCamera() const { return m_WorldCamera; }
    // x pitch, y yaw, degrees.
    glm::vec2 LookAngles() const { return m_LookAngles; }
    void SetLookAngles(glm::vec2 angles) { m_LookAngles = angles; }
    glm::vec2 LastMovement() const { return m_LastMovement; }
    float CurrentSensitivity() const { return m_CurrentSensitivity; }
    glm::vec2 CurrentMouseLook() const { return m_CurrentMouseLook; }
    int SmoothBufferCount() const { return m_SmoothCount; }

    void MoveCamera(float verticalMove, float horizontalMove);
    // The angles were restored from a save: Start keeps them.
    void OnLoad() { m_Loaded = true; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    // u.x vertical, u.y horizontal.
    void MoveView(glm::vec2 u, float dt);
    glm::vec2 SmoothedInput(glm::vec2 u, float dt);
    glm::vec2 SmoothEntry(int index) const;

    glm::vec2 m_LastMovement{0.0f};
    glm::vec2 m_LookAngles{0.0f};
    float m_CurrentSensitivity = 0.0f;
    glm::vec2 m_CurrentMouseLook{0.0f};
    glm::vec2 m_SmoothMove{0.0f};
    // Recent inputs, oldest first, in a ring: a full buffer holds one more
    // than the smoothing steps.
    std::array<glm::vec2, kMaxSmoothSteps + 1> m_SmoothBuffer{};
    int m_SmoothStart = 0;
    int m_SmoothCount = 0;
    bool m_Loaded = false;
};

}  // namespace Vornholt
