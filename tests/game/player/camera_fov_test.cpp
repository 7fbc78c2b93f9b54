// The field of view easing between idle and aim, and the parked head body.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/player/player_death.h"
#include "tests/game/player/camera_test_support.h"

namespace Tarnwick::camera_test {
namespace {

using Handler = Vornholt::CameraFOVHandler;

// This comes to 0.5 degrees a frame and fits only ticks of kFrame with the handler's speed left at
// its default.
constexpr float kStep = 30.0f / 60.0f;  // default speed, degrees per frame at 60 fps

// The expected values follow 2 * atan(tan(horizontal / 2) / aspect): for 90 degrees at 16:9 that
// is 2 * atan(1 / 1.7778) = 58.7155, and at aspect 1 the angle is unchanged.
TEST(CameraFOVMathTest, HorizontalAnglesBecomeTheVerticalAngleOfTheAspect) {
    const struct {
        float horizontal;
        float aspect;
        float vertical;
    } cases[] = {{90.0f, 1.0f, 90.0f}, {90.0f, 16.0f / 9.0f, 58.715507f}, {60.0f, 2.0f, 32.204228f}};
    for (const auto& c : cases) EXPECT_NEAR(Handler::VerticalFOV(c.horizontal, c.aspect), c.vertical, 1e-3f);
}

class FOVTest : public CameraTest {
protected:
    FOVTest() {
        camera->SetFieldOfView(70.0f);
        fov->m_AimCameraFOV = {30.0f, 60.0f};
    }
    float Idle() const { return Handler::VerticalFOV(90.0f, kAspect); }
    float Aim() const { return Handler::VerticalFOV(60.0f, kAspect); }
};

TEST_F(FOVTest, AtTheStartTheViewEasesToTheIdleAngleAtItsSpeed) {
    Frame();  // the entity starts and the easing takes its first step at once
    EXPECT_EQ(fov->PlayerCam(), camera);
    EXPECT_NEAR(camera->FieldOfView(), 70.0f - kStep, 1e-4f);
    Frame();
    EXPECT_NEAR(camera->FieldOfView(), 70.0f - 2.0f * kStep, 1e-4f);
    // The way from 70 to about 58.72 takes 23 steps of 0.5, so the easing is long over, and it has
    // to end on the target itself rather than within a step of it.
    Frames(60);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), Idle());
}

TEST_F(FOVTest, ReleasingAimHalfWayEasesBackFromWhereTheViewIs) {
    Frames(60);
    ASSERT_FLOAT_EQ(camera->FieldOfView(), Idle());
    player->Aim.ForceStart();
    // Ten frames cover about 5 of the 22.7 degrees between the two angles, which leaves the view
    // well between them.
    Frames(10);
    const float halfWay = camera->FieldOfView();
    EXPECT_LT(halfWay, Idle());
    EXPECT_GT(halfWay, Aim());

    player->Aim.ForceStop();  // between frames: the restart steps from the current value
    EXPECT_NEAR(camera->FieldOfView(), halfWay + kStep, 1e-4f);
    // Forty frames allow 20 degrees, far more than the way back, so the loop checks the arrival as
    // well as the steps.
    for (int i = 0; i < 40; ++i) {
        const float before = camera->FieldOfView();
        Frame();
        ASSERT_LE(std::abs(camera->FieldOfView() - before), kStep + 1e-4f) << "no jump";
    }
    EXPECT_FLOAT_EQ(camera->FieldOfView(), Idle());
}

TEST_F(FOVTest, AimingReachesTheAimAngleAndTheGlobalModifierScalesIt) {
    Frames(60);
    fov->m_GlobalFOVMod = 0.5f;
    player->Aim.ForceStart();
    Frames(120);
    // The modifier acts on the horizontal angle before the conversion: 60 * 0.5 = 30. The stored
    // target stays at 60.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), Handler::VerticalFOV(30.0f, kAspect));
    EXPECT_EQ(fov->CurrentFOVState().TargetFOV, 60.0f);
}

TEST(PlayerDeathTest, TheHeadBodyIsParkedWhenTheEntityStarts) {
    eng::World world;
    world.AddSystem<eng::PhysicsWorld>();
    eng::GameObject* body = world.CreateObject("Player");
    eng::GameObject* headBody = world.CreateObject("HeadBody", &body->GetTransform());
    headBody->AddComponent<eng::SphereCollider>(0.2f);
    auto* rb = headBody->AddComponent<eng::Rigidbody>();
    {
        // The scope lasts until m_Head is assigned, so the component has its head body before it
        // wakes.
        eng::World::DeferAwakeScope defer(world);
        body->AddComponent<Vornholt::Player>();
        body->AddComponent<Vornholt::PlayerDeath>()->m_Head = rb;
    }
    world.Tick(kFrame);
    EXPECT_TRUE(rb->IsKinematic());
    EXPECT_FALSE(headBody->ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::camera_test
