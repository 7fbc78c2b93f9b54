#pragma once
// A player entity with a body, a head and a world camera carrying the look
// and field-of-view components, without physics: the tests set IsGrounded
// and LookInput themselves.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/framework/player.h"
#include "game/player/camera_fov_handler.h"
#include "game/player/player_camera.h"

namespace Tarnwick::camera_test {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr float kAspect = 16.0f / 9.0f;

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        eng::GameObject* body = world.CreateObject("Player");
        playerRoot = &body->GetTransform();
        head = &world.CreateObject("Head", playerRoot)->GetTransform();
        head->SetLocalPosition({0.0f, 1.7f, 0.0f});
        eng::GameObject* cam = world.CreateObject("Camera", head);
        camObject = &cam->GetTransform();

        eng::World::DeferAwakeScope defer(world);
        player = body->AddComponent<Vornholt::Player>();
        camera = cam->AddComponent<eng::Camera>();
        camera->SetAspect(kAspect);
        look = cam->AddComponent<Vornholt::PlayerCamera>();
        look->m_LookRoot = head;
        look->m_PlayerRoot = playerRoot;
        look->m_WorldCamera = camera;
        player->SetCamera(look);
        fov = cam->AddComponent<Vornholt::CameraFOVHandler>();
    }

    void Frame(double dt = kFrame) { world.Tick(dt); }
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Horizontal and vertical look input for the coming frames.
    void LookInput(float horizontal, float vertical) { player->LookInput.Set({horizontal, vertical}); }

    eng::World world;
    eng::Transform* playerRoot = nullptr;
    eng::Transform* head = nullptr;
    eng::Transform* camObject = nullptr;
    Vornholt::Player* player = nullptr;
    eng::Camera* camera = nullptr;
    Vornholt::PlayerCamera* look = nullptr;
    Vornholt::CameraFOVHandler* fov = nullptr;
};

}  // namespace Tarnwick::camera_test
