// What the rays pick and how the two buttons follow, grow and shrink.
#include <cmath>

#include "game/building/interact_build.h"
#include "tests/game/player/raycast_fixture.h"

namespace raycast_test {
namespace {

// Drives the rays with real colliders and simulated frames, then reads the targets, the flags and
// the button scales. Most tests follow one path: place an object, run long enough for a ray to hit
// it, turn the camera away and watch the button shrink before the target is let go. Run times
// matter, because some checks look at a button halfway through its animation and others at its
// end.
TEST_F(RaycastTest, BothRaysReachExactlyTheirLength) {
    struct {
        float reach;
        bool found;
    } cases[] = {{0.4f, true}, {1.45f, true}, {1.55f, false}, {3.0f, false}};
    for (const auto& c : cases) {
        // Pickup and debris share one spot, and each ray still reports its own because their
        // layers differ. The cases at 1.45 and 1.55 close in on the length from both sides.
        SCOPED_TRACE(c.reach);
        RaycastManager& r = *ray;
        Tarnwick::ItemPickup* bag = Pickup(c.reach);
        Tarnwick::BoxItem* box = Debris(c.reach);
        RunFor(0.1);
        EXPECT_EQ(r.targetObj.Get() != nullptr, c.found);
        EXPECT_EQ(r.targetObjInt.Get() != nullptr, c.found);
        // The objects and the ray's own state outlive a pass of the loop. Without this clearing, a
        // target or shown flag from a reach that was found could carry over into the next case.
        world.DestroyImmediate(&bag->GetGameObject());
        world.DestroyImmediate(&box->GetGameObject());
        r.targetObj = nullptr;
        r.targetObjInt = nullptr;
        r.isShowedObj = r.isShowedInteract = false;
    }
}

// The two rays treat triggers differently: the take ray ignores one even on its own layer, while
// the interact ray has to accept them, since debris is a trigger.
TEST_F(RaycastTest, TheTakeRayPassesThroughTriggersAndOtherLayers) {
    Pickup(0.5f, true);  // a trigger on the pickup layer
    Debris(0.8f);        // a trigger on the debris layer
    Place("Wall", 2.0f, 0, false);
    RunFor(0.2);
    EXPECT_EQ(ray->targetObj.Get(), nullptr);
    ASSERT_NE(ray->targetObjInt.Get(), nullptr);
    EXPECT_EQ(ray->targetObjInt->Name(), "Debris");
}

TEST_F(RaycastTest, NothingUnderTheCrosshairGivesAnEmptyPlaceholder) {
    RunFor(0.2);
    // GetItem returns a reference, so callers get an object even with no target. They can tell it
    // by its count of 0, while GetBoxItem answers the same situation with null.
    Tarnwick::ItemPickup& none = ray->GetItem();
    EXPECT_EQ(none.nameItem, "a");
    EXPECT_EQ(none.countItems, 0);
    EXPECT_FALSE(none.isTake);
    EXPECT_EQ(ray->curPickup.Get(), nullptr);
    EXPECT_EQ(ray->GetBoxItem(), nullptr);
}

TEST_F(RaycastTest, TheTakeButtonGrowsOnThePickupAndFollowsIt) {
    Tarnwick::ItemPickup* bag = Pickup(1.0f);
    EXPECT_EQ(TakeScale(), 0.0f);
    // Six frames are enough for the take ray to run twice, yet too few for the button to reach
    // full size, so the scale must lie strictly between 0 and 1.
    RunFor(0.1);
    ASSERT_EQ(&ray->GetItem(), bag);
    EXPECT_EQ(ray->curPickup.Get(), bag);
    EXPECT_TRUE(ray->isShowedObj);
    EXPECT_GT(TakeScale(), 0.0f);
    EXPECT_LT(TakeScale(), 1.0f);

    RunFor(0.35);
    EXPECT_TRUE(ray->isComplete);
    EXPECT_FLOAT_EQ(TakeScale(), 1.0f);
    EXPECT_LT(glm::distance(take->ScreenCenter(), OnScreen(bag->GetTransform().Position())), 0.5f);
}

TEST_F(RaycastTest, LookingAwayShrinksTheTakeButtonWhichKeepsItsTargetUntilGone) {
    Tarnwick::ItemPickup* bag = Pickup(1.0f);
    RunFor(0.6);
    LookAway();
    RunFor(0.1);
    // The shown flag drops as soon as the ray misses, but the target stays until the shrinking
    // ends. Code that needs the item during that time must go by the target, not the flag.
    ASSERT_FALSE(ray->isShowedObj);
    // Still on the pickup, which is now off to the side of the view; the
    // button waits at the screen's edge, still within reach.
    EXPECT_EQ(&ray->GetItem(), bag);
    const glm::vec2 c = take->ScreenCenter();
    EXPECT_GE(c.x, 0.0f);
    EXPECT_GE(c.y, 0.0f);
    EXPECT_LE(c.x, static_cast<float>(eng::Screen::Width()));
    EXPECT_LE(c.y, static_cast<float>(eng::Screen::Height()));
    EXPECT_LT(TakeScale(), 1.0f);

    RunFor(0.3);
    EXPECT_EQ(ray->targetObj.Get(), nullptr);
    EXPECT_LT(TakeScale(), RaycastManager::kShrunkScale);
    EXPECT_TRUE(ray->isComplete);
    // The real bag holds 5, so a count of 0 shows that the placeholder is back.
    EXPECT_EQ(ray->GetItem().countItems, 0);
}

TEST_F(RaycastTest, LookingBackWhileTheTakeButtonShrinksGrowsItFromWhereItIs) {
    Pickup(1.0f);
    RunFor(0.6);
    LookAway();
    RunFor(0.2);
    LookAhead();
    float before = TakeScale();
    // The button must be caught partway. At or below kShrunkScale the target could already be
    // gone, and the test would then show a fresh start instead of a turnaround.
    ASSERT_GT(before, RaycastManager::kShrunkScale);
    ASSERT_LT(before, 1.0f);
    // No jump: each frame moves on from the last scale, down until the ray sees it again, then up.
    bool grew = false;
    for (int i = 0; i < 30; ++i) {
        Frame();
        // Comparing neighbouring frames catches a restart from 0 or a snap to 1, which a check of
        // the final scale alone would miss.
        const float now = TakeScale();
        EXPECT_LT(std::abs(now - before), 0.1f);
        grew = grew || now > before;
        before = now;
    }
    EXPECT_TRUE(grew);
    EXPECT_TRUE(ray->isShowedObj);
    EXPECT_FLOAT_EQ(TakeScale(), 1.0f);
    EXPECT_NE(ray->targetObj.Get(), nullptr);
}

TEST_F(RaycastTest, TheInteractButtonSitsAboveItsTargetAndKeepsItWhileShrinking) {
    Tarnwick::BoxItem* box = Debris(1.0f);
    // Three frames always include an even one, so the interact ray has run at least once.
    RunFor(0.05);
    ASSERT_EQ(ray->GetBoxItem(), box);
    EXPECT_TRUE(ray->isShowedInteract);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(InteractScale(), 1.0f);
    const glm::vec3 above =
        box->GetTransform().Position() + glm::vec3(0.0f, RaycastManager::kInteractLift, 0.0f);
    EXPECT_LT(glm::distance(interact->ScreenCenter(), OnScreen(above)), 0.5f);

    LookAway();
    RunFor(0.2);
    EXPECT_FALSE(ray->isShowedInteract);
    EXPECT_EQ(ray->GetBoxItem(), box);  // a press now still reaches the box
    EXPECT_LT(InteractScale(), 1.0f);
    RunFor(0.3);
    EXPECT_EQ(ray->GetBoxItem(), nullptr);
    // Unlike the take button, which is only checked to be below kShrunkScale, this one has to end
    // at exactly 0.
    EXPECT_FLOAT_EQ(InteractScale(), 0.0f);
}

TEST_F(RaycastTest, LookingBackWhileTheInteractButtonShrinksKeepsTheTarget) {
    Tarnwick::BoxItem* box = Debris(1.0f);
    RunFor(0.5);
    LookAway();
    RunFor(0.2);
    LookAhead();
    // The target is checked in each frame because a brief loss would be repaired by the next hit
    // and go unseen at the end.
    for (int i = 0; i < 40; ++i) {
        Frame();
        EXPECT_EQ(ray->GetBoxItem(), box) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(InteractScale(), 1.0f);
}

// Only what can be used is a target: a piece with an interaction, found
// from any of its parts, but not a plain floor or wall.
TEST_F(RaycastTest, TheInteractTargetIsAnInteractivePieceOrABox) {
    eng::GameObject* wall = Place("Wall", 1.0f, Tarnwick::kBuildingLayer, false);
    RunFor(0.5);
    EXPECT_EQ(ray->targetObjInt.Get(), nullptr);
    EXPECT_FALSE(ray->isShowedInteract);
    eng::GameObject* frame = world.CreateObject("Door");
    Tarnwick::InteractBuild* door = frame->AddComponent<Tarnwick::InteractBuild>();
    // The collider stays on the wall while the interaction sits on its new parent. The ray hits
    // the wall, but the target has to be the parent.
    wall->GetTransform().SetParent(&frame->GetTransform(), true);
    eng::Physics::SyncTransforms();
    RunFor(0.1);
    EXPECT_EQ(ray->GetInteractBuild(), door);
    EXPECT_EQ(ray->targetObjInt.Get(), frame);
    EXPECT_EQ(ray->GetBoxItem(), nullptr);
    EXPECT_EQ(ray->GetItem().countItems, 0);
}

TEST_F(RaycastTest, WithoutACameraNothingIsLookedFor) {
    // Both objects are within reach, so only the null camera can keep the targets empty.
    // UpdRaycast still runs each frame and has to cope with it.
    ray->worldCam = nullptr;
    Pickup(1.0f);
    Debris(1.0f);
    RunFor(0.2);
    EXPECT_EQ(ray->targetObj.Get(), nullptr);
    EXPECT_EQ(ray->targetObjInt.Get(), nullptr);
}

}  // namespace
}  // namespace raycast_test
