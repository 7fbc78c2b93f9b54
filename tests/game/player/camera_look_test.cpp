// The first-person look: sensitivity easing, pitch limits, smoothing and
// the start-up angles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "tests/game/player/camera_test_support.h"

namespace Tarnwick::camera_test {
namespace {

// Each frame closes 2/15 of the gap between the current sensitivity and its target.
constexpr float kEase = 8.0f / 60.0f;  // sensitivity ease per frame at 60 fps

// The easing has to run before the turn: the first frame gives 0 + 5 * 0.1333 = 0.667, and an
// input of 10 turns the view by 6.67 degrees. In the other order the first turn would be 0.
TEST_F(CameraTest, SensitivityStartsAtZeroAndEasesUpBeforeTheFirstTurn) {
    // Raw input bypasses the smoothing, which would give zero for a first input.
    look->m_Raw = true;
    LookInput(10.0f, 0.0f);
    Frame();
    EXPECT_NEAR(look->CurrentSensitivity(), 5.0f * kEase, 1e-5f);
    EXPECT_NEAR(look->LookAngles().y, 10.0f * 5.0f * kEase, 1e-4f);
    EXPECT_NEAR(look->LastMovement().y, 10.0f * 5.0f * kEase, 1e-4f);
}

TEST_F(CameraTest, AirborneTheSensitivityEasesDownTowardTheAirValue) {
    look->m_Raw = true;
    Frames(120);
    ASSERT_NEAR(look->CurrentSensitivity(), 5.0f, 1e-3f);
    player->IsGrounded.Set(false);
    const float before = look->CurrentSensitivity();
    Frame();
    const float after = look->CurrentSensitivity();
    // From 5 toward 1.5 the first step is 3.5 * 0.1333, which leaves about 4.53.
    EXPECT_NEAR(after, before + (1.5f - before) * kEase, 1e-5f);
    // Smoothly, not at once: the view slows over a fraction of a second.
    Frames(5);
    // After six airborne frames 0.8667^6 = 0.42 of the gap is left, so the value is near 2.98.
    EXPECT_GT(look->CurrentSensitivity(), 2.5f);
    Frames(60);
    EXPECT_NEAR(look->CurrentSensitivity(), 1.5f, 0.01f);
    // The modifier scales the target.
    look->m_SensitivityMod = 2.0f;
    Frames(120);
    EXPECT_NEAR(look->CurrentSensitivity(), 3.0f, 0.01f);
}

TEST_F(CameraTest, PitchStaysWithinTheLimitsAndYawAccumulates) {
    look->m_Raw = true;
    Frames(120);  // full sensitivity
    const struct {
        const char* what;
        bool invert;
        float vertical;
        float expectedPitch;
    } cases[] = {
        {"up is up", false, 100.0f, -60.0f},
        {"down", false, -100.0f, 90.0f},
        {"inverted up looks down", true, 100.0f, 90.0f},
        {"inverted down looks up", true, -100.0f, -60.0f},
    };
    for (const auto& c : cases) {
        look->m_Invert = c.invert;
        LookInput(0.0f, c.vertical);
        // One frame is not enough. An input of 100 at sensitivity 5 moves the pitch by 500
        // degrees, and from -60 that gives 440, which wraps to 80 and passes the clamp. The next
        // frame gives 580, wrapped to 220 and clamped to 90, and there it stays.
        Frames(3);
        EXPECT_FLOAT_EQ(look->LookAngles().x, c.expectedPitch) << c.what;
    }
    // The yaw check needs a known start. Yaw is neither wrapped nor clamped, so it runs to 1000
    // and then back by 2500 to -1500.
    look->SetLookAngles({0.0f, 0.0f});
    LookInput(20.0f, 0.0f);
    Frames(10);  // 10 frames of 100 degrees
    EXPECT_NEAR(look->LookAngles().y, 1000.0f, 0.01f);
    LookInput(-50.0f, 0.0f);
    Frames(10);
    EXPECT_NEAR(look->LookAngles().y, -1500.0f, 0.01f);
}

TEST_F(CameraTest, PitchIsWrappedOnceThenClamped) {
    look->m_Raw = true;
    LookInput(0.0f, 0.0f);
    Frame();  // the start takes the angles from the scene
    // One turn is taken off only beyond 360 either way: 350 is left as it is and clamps to 90,
    // while 400 becomes 40. 800 loses a single turn, and the remaining 440 clamps to 90.
    const struct {
        float pitch;
        float expected;
    } cases[] = {{400.0f, 40.0f}, {-400.0f, -40.0f}, {350.0f, 90.0f}, {-370.0f, -10.0f}, {800.0f, 90.0f}};
    for (const auto& c : cases) {
        look->SetLookAngles({c.pitch, 0.0f});
        Frame();
        EXPECT_FLOAT_EQ(look->LookAngles().x, c.expected) << c.pitch;
    }
}

TEST_F(CameraTest, TheBodyTurnsAndTheHeadPitches) {
    look->m_Raw = true;
    Frames(120);
    look->SetLookAngles({30.0f, 75.0f});
    // With no input the frame applies the angles just set and adds nothing to them.
    LookInput(0.0f, 0.0f);
    Frame();
    const glm::vec3 bodyForward = playerRoot->Forward();
    EXPECT_NEAR(bodyForward.x, std::sin(glm::radians(75.0f)), 1e-5f);
    // The body takes the yaw alone, so its forward stays level while the view is pitched.
    EXPECT_NEAR(bodyForward.y, 0.0f, 1e-5f);
    // The head pitches in the body's frame: 30 degrees down.
    const glm::vec3 view = head->Forward();
    EXPECT_NEAR(view.y, -std::sin(glm::radians(30.0f)), 1e-5f);
    EXPECT_NEAR(glm::length(player->LookDirection.Get() - view), 0.0f, 1e-5f);
    // The camera object hangs under the head and adds no rotation of its own here.
    EXPECT_NEAR(glm::length(camObject->Forward() - view), 0.0f, 1e-5f);
}

TEST_F(CameraTest, SmoothingWeighsTheLastTenInputsAndDropsTheOldest) {
    // The weight per step of age depends on the frame time: twice the time halves it from 0.4 to
    // 0.2.
    const struct {
        double dt;
        float decay;
    } rates[] = {{1.0 / 60.0, 0.4f}, {1.0 / 30.0, 0.2f}};
    for (const auto& rate : rates) {
        LookInput(0.0f, 0.0f);
        // Fifteen idle frames fill the buffer and flush what the previous rate left in it. It
        // holds one entry more than the ten steps.
        Frames(15, rate.dt);
        EXPECT_EQ(look->SmoothBufferCount(), 11);
        float total = 0.0f;
        // The newest input weighs 1 and each older one is multiplied by the decay again. At 0.4
        // the sum is about 1.667, so a single input of 1 reads 0.6, then 0.24, and so on.
        for (int i = 0; i < 10; ++i) total += std::pow(rate.decay, static_cast<float>(i));

        LookInput(1.0f, 0.0f);  // one frame of input, then nothing
        Frame(rate.dt);
        LookInput(0.0f, 0.0f);
        for (int age = 0; age < 10; ++age) {
            EXPECT_NEAR(look->CurrentMouseLook().y, std::pow(rate.decay, static_cast<float>(age)) / total,
                        1e-5f)
                << "dt " << rate.dt << " age " << age;
            Frame(rate.dt);
        }
        // The input is now the eleventh entry, still in the buffer but outside the weighted ten.
        EXPECT_EQ(look->CurrentMouseLook().y, 0.0f) << "the oldest entry is left out";
    }
}

TEST_F(CameraTest, SmoothingOfAFirstInputIsZeroAndAPausedFrameRepeatsTheLast) {
    LookInput(6.0f, 0.0f);
    Frame();
    // The buffer holds a single entry, which is also the oldest and so is left out.
    EXPECT_EQ(look->CurrentMouseLook(), glm::vec2(0.0f));
    Frames(3);
    const glm::vec2 last = look->CurrentMouseLook();
    ASSERT_GT(last.y, 0.0f);
    eng::Time::SetTimeScale(0.0f);
    // A large input the other way would show if the paused frame took it in.
    LookInput(-50.0f, 0.0f);
    Frame();
    EXPECT_EQ(look->CurrentMouseLook(), last);
    // The time scale is global, so it has to be put back for the tests that follow.
    eng::Time::SetTimeScale(1.0f);
}

TEST_F(CameraTest, SmoothingSettingsAreClampedWhenUsed) {
    look->m_SmoothSteps = 50;
    look->m_SmoothWeight = 2.0f;
    Frame();
    // The clamped values are written back to the fields, not just used for the frame.
    EXPECT_EQ(look->m_SmoothSteps, 20);
    EXPECT_EQ(look->m_SmoothWeight, 1.0f);
    Frames(30);
    EXPECT_EQ(look->SmoothBufferCount(), 21);
    look->m_SmoothSteps = 0;
    Frame();
    EXPECT_EQ(look->m_SmoothSteps, 1);
    // Lowering the steps trims the buffer from 21 entries to steps + 1 within the same frame.
    EXPECT_EQ(look->SmoothBufferCount(), 2);
}

class CameraStartTest : public CameraTest {};

TEST_F(CameraStartTest, TheStartAnglesComeFromTheSceneUnlessLoaded) {
    // Tilted up by 10 degrees: Euler angles read 350, which must not become 90.
    camObject->SetLocalRotation(eng::EulerToQuat({-10.0f, 0.0f, 0.0f}));
    playerRoot->SetLocalRotation(eng::EulerToQuat({0.0f, 30.0f, 0.0f}));
    look->m_Raw = true;
    Frame();
    EXPECT_NEAR(look->LookAngles().x, -10.0f, 1e-3f);
    EXPECT_NEAR(look->LookAngles().y, 30.0f, 1e-3f);
    // The fixture leaves the scale alone, so the half size comes from the look's own start.
    EXPECT_EQ(camObject->LocalScale(), glm::vec3(0.5f));
}

TEST_F(CameraStartTest, LoadedAnglesAreKept) {
    playerRoot->SetLocalRotation(eng::EulerToQuat({0.0f, 30.0f, 0.0f}));
    // This has to come before the first frame, whose start would otherwise replace the yaw of 200
    // with the scene's 30.
    look->OnLoad();
    look->SetLookAngles({20.0f, 200.0f});
    look->m_Raw = true;
    Frame();
    EXPECT_NEAR(look->LookAngles().x, 20.0f, 1e-4f);
    EXPECT_NEAR(look->LookAngles().y, 200.0f, 1e-4f);
}

TEST(CameraSetupTest, AMissingViewRootIsLoggedAndSwitchesTheLookOff) {
    eng::CaptureSink log;
    // The sink lives on the stack, so it has to be removed again before the test ends.
    eng::Log::AddSink(&log);
    eng::World world;
    eng::GameObject* go = world.CreateObject("Player");
    auto* player = go->AddComponent<Vornholt::Player>();
    auto* look = go->AddComponent<Vornholt::PlayerCamera>();
    player->LookInput.Set({5.0f, 5.0f});
    world.Tick(kFrame);
    // A second frame shows that the error is logged once and not on each tick.
    world.Tick(kFrame);
    eng::Log::RemoveSink(&log);

    // An assert, because back() on an empty list is undefined.
    ASSERT_EQ(log.Count("Assign the view root in the inspector!"), 1);
    EXPECT_EQ(log.Entries().back().level, eng::LogLevel::Error);
    EXPECT_FALSE(look->Enabled());
    EXPECT_EQ(look->LookAngles(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace Tarnwick::camera_test
