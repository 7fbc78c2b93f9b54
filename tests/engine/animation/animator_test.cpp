/*
 * Drives an Animator over a small model in fixed time steps and reads back its state, transition,
 * pose and events. The fixture loads the asset below and builds objects whose names match the
 * parts in the tracks. Tests set parameters by hash, step the animator, since conditions take
 * effect during a step, and then look at the result. The last test samples an AnimationTrack
 * directly, with no library or animator.
 */
#include "engine/animation/animator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animation_hash.h"
#include "engine/animation/animation_library.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"

namespace eng {
namespace {

// A two-part model: an arm with a hand under it. "swing" turns the arm to 90
// over 0.5 s with an event at 0.25; "idle" loops the hand's height over 1 s
// with an event at 0.5.
constexpr const char* kAsset = R"({
  "clips": [
    {"name": "idle", "length": 1, "loop": true,
     "tracks": [{"part": "Hand", "property": "position", "keys": [[0, [0, 0, 0]], [0.5, [0, 1, 0]], [1, [0, 0, 0]]]}],
     "events": [{"time": 0.5, "name": "Breath"}]},
    {"name": "swing", "length": 0.5,
     "tracks": [{"part": "Arm", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [90, 0, 0]]]}],
     "events": [{"time": 0.25, "name": "Hit"}]},
    {"name": "heavy swing", "length": 1,
     "tracks": [{"part": "Arm", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [-90, 0, 0]]]}]}
  ],
  "controllers": [
    {"name": "arms", "defaultState": "Idle",
     "parameters": [{"name": "Swing", "type": "trigger"}, {"name": "Swing Speed", "type": "float", "default": 1},
                    {"name": "Hidden", "type": "bool"}, {"name": "Index", "type": "int"}],
     "states": [{"name": "Idle", "clip": "idle"}, {"name": "Swing", "clip": "swing", "speedParameter": "Swing Speed"},
                {"name": "Down", "clip": "idle"}],
     "transitions": [
       {"from": "Any", "to": "Swing", "conditions": [{"parameter": "Swing", "mode": "if"}]},
       {"from": "Swing", "to": "Idle", "exitTime": 1, "duration": 0.25},
       {"from": "Idle", "to": "Down", "conditions": [{"parameter": "Hidden", "mode": "if"},
                                                    {"parameter": "Index", "mode": "greater", "threshold": 1}]},
       {"from": "Down", "to": "Idle", "conditions": [{"parameter": "Hidden", "mode": "ifNot"}], "duration": 0.5}
     ]}
  ]
})";

// The asset has both a state and a parameter called "Swing"; these tests use the hash for the
// parameter.
constexpr uint32_t kSwing = AnimationHash("Swing");
constexpr uint32_t kSwingSpeed = AnimationHash("Swing Speed");

class AnimatorTest : public ::testing::Test {
protected:
    // If the load fails, the fatal assert leaves the pointers below null, and gtest then skips the
    // test body.
    void SetUp() override {
        std::vector<AnimationAssetIssue> issues;
        ASSERT_TRUE(library.Load({{"arms.json", kAsset}}, issues))
            << (issues.empty() ? "" : issues[0].Text());
        // The parts are created before the controller is set, so they exist whenever the animator
        // looks for them.
        arm = world.CreateObject("Arm", &model->GetTransform());
        hand = world.CreateObject("Hand", &arm->GetTransform());
        animator = model->AddComponent<Animator>();
        animator->SetController(library.FindController("arms"));
        animator->onEvent = [this](const AnimationEvent& e) { events.push_back(e.name); };
    }

    // Without a controller there is no current state, hence the null check.
    std::string State() const { return animator->CurrentState() ? animator->CurrentState()->name : "none"; }
    // Maps angles above 180 to negative ones, so a swing to -45 that is read back as 315 compares
    // as -45.
    float ArmPitch() const {
        glm::vec3 e = QuatToEuler(arm->GetTransform().LocalRotation());
        return e.x > 180.0f ? e.x - 360.0f : e.x;
    }
    // The small tolerance keeps rounding in the sum from adding a step. With the default dt, 0.25
    // s gives exactly four steps, at t = 0, 0.0625, 0.125 and 0.1875.
    void Run(float seconds, float dt = 1.0f / 16.0f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) animator->Step(dt);
    }

    // Members are initialised in declaration order, so `world` must stay above `model`, whose
    // initialiser creates an object in it.
    World world;
    AnimationLibrary library;
    GameObject* model = world.CreateObject("Model");
    GameObject* arm = nullptr;
    GameObject* hand = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, ATriggerStartsTheStateOnceAndTheExitTimeReturnsWithACrossFade) {
    EXPECT_EQ(State(), "Idle");
    animator->SetTrigger(kSwing);
    animator->Step(1.0f / 16.0f);
    EXPECT_EQ(State(), "Swing");
    EXPECT_FALSE(animator->GetBool(kSwing)) << "the transition consumes its trigger";
    Run(0.25f);
    // Half of the 0.5 s clip gives half of 90 degrees. The step that entered Swing must not have
    // advanced it: another 1/16 s would put the arm at 56.25, outside the tolerance.
    EXPECT_NEAR(ArmPitch(), 45.0f, 1.0f);
    Run(0.25f);  // at the clip's end the exit-time transition begins
    ASSERT_TRUE(animator->InTransition());
    EXPECT_EQ(animator->NextState()->name, "Idle");
    Run(0.125f);  // half of the 0.25 s fade: halfway between 90 and rest
    EXPECT_NEAR(animator->TransitionWeight(), 0.5f, 1e-3f);
    EXPECT_NEAR(ArmPitch(), 45.0f, 1.0f);
    Run(0.125f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->InTransition());
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-3f) << "a channel the clip does not move rests";
    Run(1.0f);
    EXPECT_EQ(State(), "Idle") << "the trigger fired once";
}

TEST_F(AnimatorTest, ASpeedParameterScalesTheStateAndEventsFireOncePerPassOrLoop) {
    animator->SetFloat(kSwingSpeed, 2.0f);
    animator->SetTrigger(kSwing);
    // A step of zero length takes the transition without moving any clip forward, so the timing
    // below starts at exactly 0.
    animator->Step(0.0f);
    // 0.25 s at speed 2 covers the clip's 0.5 s, which reaches exit time 1 and starts the fade to
    // Idle.
    Run(0.25f);  // at double speed the swing is over
    EXPECT_TRUE(animator->InTransition());
    Run(3.0f);
    // Once for the swing; then 3 s of the looping idle pass 0.5, 1.5 and 2.5.
    const std::vector<std::string> expected = {"Hit", "Breath", "Breath", "Breath"};
    EXPECT_EQ(events, expected);
}

TEST_F(AnimatorTest, ConditionsMustAllHoldAndALongStepFiresEveryLoopsEvent) {
    animator->SetBool(AnimationHash("Hidden"), true);
    animator->Step(0.01f);
    EXPECT_EQ(State(), "Idle") << "Index is not above 1 yet";
    animator->SetInteger(AnimationHash("Index"), 2);
    // Both conditions hold now. This transition has no duration, so the state changes within the
    // one step.
    animator->Step(0.01f);
    EXPECT_EQ(State(), "Down");
    events.clear();
    // Down plays the looping 1 s idle clip from its start, so a single step of 2 s passes the
    // event at 0.5 and again at 1.5.
    animator->Step(2.0f);
    EXPECT_EQ(events.size(), 2u);
    animator->SetBool(AnimationHash("Hidden"), false);
    animator->Step(0.01f);
    // The way back has a 0.5 s fade, so after 0.01 s the animator is still between the states and
    // NextState() can be read.
    EXPECT_TRUE(animator->InTransition());
    EXPECT_EQ(animator->NextState()->name, "Idle");
}

TEST_F(AnimatorTest, AnOverrideReplacesTheClipOfEveryStateThatPlaysIt) {
    AnimatorOverrideController heavy(*library.FindController("arms"));
    // The pair is the clip to replace and its replacement; the states and transitions stay those
    // of the base controller.
    heavy.Add(library.FindClip("swing"), library.FindClip("heavy swing"));
    animator->SetController(heavy);
    animator->SetTrigger(kSwing);
    animator->Step(0.0f);
    Run(0.5f);
    // The heavy swing takes 1 s to reach -90, so 0.5 s gives -45. The light swing would have given
    // +90 by now.
    EXPECT_NEAR(ArmPitch(), -45.0f, 1.0f);
    EXPECT_TRUE(events.empty()) << "the replacement has no events";
    // Back to the base controller: the swing is the light one again.
    animator->SetController(library.FindController("arms"));
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-3f) << "a new controller starts from the rest pose";
    animator->SetTrigger(kSwing);
    animator->Step(0.0f);
    Run(0.5f);
    // A loose bound, because the clip ends at 0.5 s and the exit-time fade begins there.
    EXPECT_GT(ArmPitch(), 80.0f);
}

TEST_F(AnimatorTest, UnknownHashesAndAMissingControllerAreHarmless) {
    animator->SetTrigger(AnimationHash("No Such"));
    EXPECT_FALSE(animator->Play(AnimationHash("No Such")));
    animator->SetController(nullptr);
    // This hash is a known parameter, but there is no controller left to hold it.
    animator->SetTrigger(kSwing);
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), nullptr);
}

// Linear is the default, as the first check shows. Smooth follows 3t² - 2t³: at 0.25 that is
// 0.1875 - 0.03125 = 0.15625, and at 0.5 it meets the linear value. Step holds the earlier key
// until the next one is reached. Past the last key its value is held, so time 7 gives 1.
TEST(AnimationTrack, SmoothAndStepInterpolationBetweenKeys) {
    AnimationTrack t;
    t.keys = {{0.0f, glm::vec3(0.0f)}, {1.0f, glm::vec3(1.0f)}};
    EXPECT_FLOAT_EQ(t.Sample(0.25f).x, 0.25f);
    t.interpolation = TrackInterpolation::Smooth;
    EXPECT_FLOAT_EQ(t.Sample(0.25f).x, 0.15625f);
    EXPECT_FLOAT_EQ(t.Sample(0.5f).x, 0.5f);
    t.interpolation = TrackInterpolation::Step;
    EXPECT_FLOAT_EQ(t.Sample(0.99f).x, 0.0f);
    EXPECT_FLOAT_EQ(t.Sample(7.0f).x, 1.0f);
}

}  // namespace
}  // namespace eng
