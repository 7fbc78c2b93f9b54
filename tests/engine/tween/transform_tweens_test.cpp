/*
 * Exercises the helpers that tween a Transform's position, rotation and scale, and what becomes of
 * those tweens when their object or component goes away. Each test starts tweens on a shared
 * fixture object, moves time on with Advance and then reads the transform or the engine's counts.
 * Tweens can be found through either the GameObject or its Transform. Destroying a target must end
 * its tweens without another setter or callback running, which the last two tests check.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/math/rotation.h"

namespace eng {
namespace {

// Member order matters: object and transform are initialised from world, and the engine is
// destroyed before the world its tweens point into.
class TransformTweensTest : public ::testing::Test {
protected:
    World world;
    TweenEngine engine;
    GameObject* object = world.CreateObject("piece");
    Transform& transform = object->GetTransform();

    // Rounds to the nearest whole number of steps, so a quotient just under an integer does not
    // lose a tick. Scaled and unscaled time advance alike.
    void Advance(float seconds, float step = 0.1f) {
        const long steps = std::lround(seconds / step);
        for (long i = 0; i < steps; ++i) engine.Tick(step, step);
    }
};

TEST_F(TransformTweensTest, MoveRotateAndScaleEndExactlyOnTheirTargets) {
    transform.SetLocalPosition({0.1f, 0.2f, 0.3f});
    transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    int completes = 0;
    TransformTweens::LocalMove(engine, transform, {1.7f, -0.3f, 0.9f}, 0.4f).OnComplete([&] { ++completes; });
    TransformTweens::LocalRotate(engine, transform, {0.0f, 195.0f, 0.0f}, 0.6f);
    // 0.35 s falls between two 0.1 s ticks, so this tween is carried past its end and must still
    // land exactly on it, even with an ease that overshoots.
    TransformTweens::LocalScale(engine, transform, glm::vec3(1.3f), 0.35f).SetEase(Ease::OutBack);
    Advance(0.6f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1.7f, -0.3f, 0.9f));
    EXPECT_EQ(transform.LocalRotation(), EulerToQuat({0.0f, 195.0f, 0.0f}));
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1.3f));
    EXPECT_EQ(completes, 1);
}

TEST_F(TransformTweensTest, SingleAxisTweensLeaveTheOtherAxesFree) {
    transform.SetLocalPosition({5.0f, 0.0f, 2.0f});
    TransformTweens::LocalMoveY(engine, transform, 250.0f, 1.0f);
    TransformTweens::LocalScaleX(engine, transform, 0.1f, 0.5f);
    Advance(0.5f);
    // Halfway through, x is changed from outside while y keeps its tweened value. If the y tween
    // wrote back a whole stored position, x would return to 5.
    transform.SetLocalPosition({7.0f, transform.LocalPosition().y, 2.0f});  // someone else moves x meanwhile
    Advance(0.5f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(7.0f, 250.0f, 2.0f));
    EXPECT_EQ(transform.LocalScale(), glm::vec3(0.1f, 1.0f, 1.0f));
}

TEST_F(TransformTweensTest, KilledByItsObjectOrItsTransform) {
    GameObject* other = world.CreateObject("other");
    TransformTweens::LocalMove(engine, transform, glm::vec3(1.0f), 1.0f);
    TransformTweens::ShakeLocalScale(engine, transform, 1.0f, glm::vec3(0.1f));
    TransformTweens::LocalMoveX(engine, other->GetTransform(), 1.0f, 1.0f);
    Advance(0.2f);
    // Killing by object finds both the move and the shake, though they were started on its
    // transform; the tween on the other object is left running.
    EXPECT_EQ(engine.Kill(*object), 2);
    EXPECT_FALSE(engine.IsTweening(transform));
    EXPECT_TRUE(engine.IsTweening(other));
    EXPECT_EQ(engine.Kill(other->GetTransform()), 1);
}

TEST_F(TransformTweensTest, DestroyedObjectIsNeverTouchedAgain) {
    int callbacks = 0;
    TweenHandle move = TransformTweens::LocalMove(engine, transform, glm::vec3(1.0f), 1.0f)
                           .OnUpdate([&] { ++callbacks; })
                           .OnComplete([&] { ++callbacks; })
                           .OnKill([&] { ++callbacks; });
    // Still in its delay when the object is destroyed, so a tween that has not started is covered
    // as well.
    TweenHandle delayed =
        TransformTweens::LocalRotate(engine, transform, {0.0f, 90.0f, 0.0f}, 1.0f).SetDelay(0.5f);
    Advance(0.2f);
    // The move has already reported updates by now; from here on the count must stay at zero,
    // OnKill included.
    callbacks = 0;
    const TweenTarget target(object);  // taken while the object lives
    world.Destroy(object);             // outside a frame: freed at once; a touch would show under ASan
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(engine.IsTweening(target));
    // Long enough for both tweens to have finished had they survived.
    Advance(2.0f);
    move.Complete();
    EXPECT_EQ(engine.Kill(target, true), 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

struct Gauge : Component {
    float level = 0.0f;
};

TEST_F(TransformTweensTest, TweenOnADestroyedComponentStopsWithoutCallingItsSetter) {
    Gauge* gauge = object->AddComponent<Gauge>();
    // The setter holds a raw pointer, so SetTarget is what lets the engine notice that the
    // component is gone before calling it.
    engine.Float(0.0f, 1.0f, 1.0f, [gauge](float v) { gauge->level = v; }).SetTarget(*gauge);
    Advance(0.2f);
    // Destroys the component alone; its object lives on.
    world.Destroy(gauge);
    Advance(1.0f);
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

}  // namespace
}  // namespace eng
