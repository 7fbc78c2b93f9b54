/*
 * Checks how tweens run inside a world's frame: components' Update comes first, then the tweens,
 * then LateUpdate. The fixture installs the tween system into its own world, and the static Tween
 * calls then act on that world's engine. Small components record what they see in both phases, so
 * a test moves time with Frames and compares the records with hand-computed values.
 */
#include "engine/tween/tween_system.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace eng {
namespace {

constexpr double kFrame = 0.1;

class TweenSystemTest : public ::testing::Test {
protected:
    World world;
    // Declared after world because members are built in order and Install needs a finished world.
    TweenSystem& system = TweenSystem::Install(world);

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(kFrame);
    }
};

TEST_F(TweenSystemTest, InstallKeepsOneSystemPerWorld) {
    EXPECT_EQ(&TweenSystem::Install(world), &system);
    EXPECT_EQ(&Tween::Engine(), &system.Engine());
}

// Sees the value before tweens ran (Update) and after (LateUpdate).
struct Watcher : Component {
    // Must be set before the first Tick, since both callbacks dereference it unchecked.
    const float* value = nullptr;
    std::vector<float> inUpdate, inLateUpdate;
    void Update() override { inUpdate.push_back(*value); }
    void LateUpdate() override { inLateUpdate.push_back(*value); }
};

TEST_F(TweenSystemTest, TweensAdvanceAfterUpdateAndBeforeLateUpdate) {
    float value = 0.0f;
    Watcher* watcher = world.CreateObject("watcher")->AddComponent<Watcher>();
    watcher->value = &value;
    Tween::Float(&value, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    ASSERT_EQ(watcher->inUpdate.size(), 2u);
    EXPECT_EQ(watcher->inUpdate[0], 0.0f);
    EXPECT_NEAR(watcher->inLateUpdate[0], 0.1f, 1e-5f);
    EXPECT_NEAR(watcher->inUpdate[1], 0.1f, 1e-5f);
    EXPECT_NEAR(watcher->inLateUpdate[1], 0.2f, 1e-5f);
}

TEST_F(TweenSystemTest, PausedGameFreezesScaledTweensButNotUnscaledOnes) {
    float gameplay = 0.0f;
    float menu = 0.0f;
    int completes = 0;
    Tween::Float(&gameplay, 1.0f, 0.5f).OnComplete([&] { ++completes; });
    Tween::Float(&menu, 1.0f, 0.5f).SetUnscaled();
    // 0.2 s of the 0.5 s tweens pass here; the ten paused frames then add 1 s for the unscaled one
    // alone, which finishes.
    Frames(2);
    const float before = gameplay;

    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(gameplay, before);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(menu, 1.0f);

    Time::SetTimeScale(1.0f);
    // 0.2 s + 0.3 s reaches the full 0.5 s, so the pause cost the gameplay tween no progress.
    Frames(3);
    EXPECT_EQ(gameplay, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenSystemTest, FacadeTweensAndKillsTransformsOfTheCurrentWorld) {
    GameObject* item = world.CreateObject("item");
    Transform& t = item->GetTransform();
    Tween::LocalMove(t, {0.0f, 2.0f, 0.0f}, 1.0f);
    Tween::LocalScale(t, 0.5f, 1.0f);
    Tween::ShakeLocalPosition(t, 1.0f, 0.2f);
    Frames(1);
    EXPECT_TRUE(Tween::IsTweening(*item));
    EXPECT_EQ(Tween::Kill(t), 3);
    Tween::LocalMoveZ(t, 4.0f, 0.3f);
    // Completing jumps to the end value without a frame, and the finished tween no longer counts
    // for KillAll.
    EXPECT_EQ(Tween::Complete(item), 1);
    EXPECT_EQ(t.LocalPosition().z, 4.0f);
    EXPECT_EQ(Tween::KillAll(), 0);
}

// Destroys its own object during Update; the destroy is pending when tweens run.
struct SelfDestruct : Component {
    void Update() override { GetWorld().Destroy(&GetGameObject()); }
};

TEST_F(TweenSystemTest, ObjectDestroyedEarlierInTheFrameIsLeftAlone) {
    GameObject* doomed = world.CreateObject("doomed");
    Tween::LocalMove(doomed->GetTransform(), glm::vec3(10.0f), 1.0f);
    // Leaves the move part way, so another step in the next frame would show as a changed
    // position.
    Frames(1);
    const glm::vec3 last = doomed->GetTransform().LocalPosition();
    int calls = 0;
    Tween::Timer(1.0f).SetTarget(doomed).OnUpdate([&] { ++calls; });
    doomed->AddComponent<SelfDestruct>();

    // On another object: the doomed one's own components stop with it.
    struct Probe : Component {
        Transform* watched = nullptr;
        glm::vec3 seen{0.0f};
        void LateUpdate() override {
            if (watched) seen = watched->LocalPosition();
        }
    };
    Probe* probe = world.CreateObject("probe")->AddComponent<Probe>();
    probe->watched = &doomed->GetTransform();
    Frames(1);  // Update marks it destroyed, tweens skip it, LateUpdate still sees it
    const glm::vec3 seen = probe->seen;
    probe->watched = nullptr;  // freed at the end of that frame
    EXPECT_EQ(seen, last);
    EXPECT_EQ(calls, 0);
    // The move and the timer both had the destroyed object as target, so neither may stay active.
    Frames(2);
    EXPECT_EQ(system.Engine().ActiveCount(), 0u);
}

}  // namespace
}  // namespace eng
