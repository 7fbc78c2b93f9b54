/*
 * Adds the player's input, movement cycle and camera to the humanoid's channels; player components
 * reach them through PlayerComponent::Player().
 */
#pragma once
// The first-person player entity.
#include <glm/vec2.hpp>

#include "game/framework/activity.h"
#include "game/framework/humanoid.h"
#include "game/framework/message.h"
#include "game/framework/value.h"

namespace Vornholt {

class PlayerCamera;

class Player : public Humanoid {
public:
    Value<float> MoveCycle{0.0f};
    Message<> MoveCycleEnded;
    Value<glm::vec2> MoveInput;
    Value<glm::vec2> LookInput;
    Value<float> ScrollValue{0.0f};
    Activity Sliding;

    PlayerCamera* Camera() const { return m_PlayerCamera; }
    // Wired by the scene.
    void SetCamera(PlayerCamera* camera) { m_PlayerCamera = camera; }

private:
    // Not deleted here; null until SetCamera is called, so Camera() can return null.
    PlayerCamera* m_PlayerCamera = nullptr;
};

}  // namespace Vornholt
