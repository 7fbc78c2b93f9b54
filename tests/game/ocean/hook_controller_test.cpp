// The hook from the throw command to the items handed over: the delay, the
// flight of the throw table, the reel, catching, the cut-short throw, the
// 20-second limit, the rope and the sounds.
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/audio_system.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/camera.h"
#include "game/content/register_content.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/ocean_builder.h"
#include "game/ocean/parabola_controller.h"
#include "game/ocean/pooled_object.h"
#include "ocean_test_support.h"

namespace Tarnwick::ocean_test {
namespace {

// The camera, the hand and the centres of the test walls share this height, so a level look meets
// a wall squarely.
constexpr float kHandHeight = 1.5f;

// Leaves out y, because throw and return distances are measured along the water while the hand is
// above it.
float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Tests move the hook through its phases with Throw, UntilLanded and UntilEnded, in that order.
// The phase is read from two flags: isThrow and isFly together mean flight, isThrow alone means
// reeling, and without isThrow no throw is running. What the hook hands over goes to the recorder
// instead of a real inventory.
class HookTest : public OceanTest {
protected:
    HookTest() {
        hook = BuildOceanHook(world);
        eng::GameObject* camObject = world.CreateObject("camera");
        camObject->GetTransform().SetPosition({0.0f, kHandHeight, 0.0f});
        cam = camObject->AddComponent<eng::Camera>();
        handMesh = world.CreateObject("hand hook");
        ConnectHookToPlayer(*hook, *cam, handMesh);
        // Without an offset from the camera, the hand stays where it is when Aim turns the view,
        // so the distances expected for a hand at 1.5 hold for every pitch and yaw.
        hook->startHook->GetTransform().SetLocalPosition(glm::vec3(0.0f));  // the hand at the eye
        hook->links = recorder.Links();
        hook->Init();
        Frame();
    }

    // Positive pitch looks down: 30 degrees gives a forward y of -0.5.
    void Aim(float pitch, float yaw = 0.0f) {
        cam->GetTransform().SetRotation(eng::EulerToQuat({pitch, yaw, 0}));
    }
    glm::vec3 HookPosition() const { return hook->hookTr->GetTransform().Position(); }
    glm::vec3 HandPosition() const { return hook->startHook->GetTransform().Position(); }
    // Throws and runs until the throw has begun; returns its time.
    double Throw() {
        // EXPECT is used here because ASSERT needs a function returning void, and this one returns
        // the time. The delay before the throw is waited out in the loop, with a limit of 200
        // frames.
        EXPECT_TRUE(hook->StartHookTrow());
        for (int i = 0; i < 200 && !hook->isThrow; ++i) Frame();
        EXPECT_TRUE(hook->isThrow);
        return Now();
    }
    // Stops as well if the throw ends early, and the two asserts then tell that apart from a
    // landing. A failed assert leaves this helper but not the calling test.
    void UntilLanded() {
        for (int i = 0; i < 500 && hook->isThrow && hook->isFly; ++i) Frame();
        ASSERT_TRUE(hook->isThrow);
        ASSERT_FALSE(hook->isFly);
    }
    // The default limit of 30 s lies above the hook's own 20 s limit, so a throw that is ended by
    // that limit still finishes in here.
    double UntilEnded(double limit = 30.0) {
        const double until = Now() + limit;
        while (hook->isThrow && Now() < until) Frame();
        EXPECT_FALSE(hook->isThrow);
        return Now();
    }
    // Still debris from a pool of the hook's own, on the water at the hook's height.
    BoxItem* Debris(ObjectController& pools, int pool, const glm::vec3& at) {
        eng::GameObject* go = pools.GetObjRes(pool);
        EXPECT_NE(go, nullptr);
        go->GetTransform().SetPosition(at);
        auto* item = go->GetComponent<BoxItem>();
        // Without drift the item stays exactly on, or beside, the line of the reel where the test
        // has put it.
        item->speed = 0.0f;
        return item;
    }
    // Being switched off is not enough as proof, since a test may switch an item off itself to
    // play the collecting by hand. The pool must hold it too.
    static bool InPool(const BoxItem* item) {
        return !item->GetGameObject().ActiveSelf() && item->GetComponent<PooledObject>()->IsHeld();
    }
    // The wall is 0.2 thick, so its near face is 0.1 closer to the hand than the given distance.
    eng::BoxCollider* Wall(int layer, float ahead) {
        eng::GameObject* go = world.CreateObject("wall");
        go->SetLayer(layer);
        go->GetTransform().SetPosition({0.0f, kHandHeight, ahead});
        return go->AddComponent<eng::BoxCollider>(glm::vec3(4.0f, 4.0f, 0.2f));
    }

    // As a member with an initializer, the audio system is added before the constructor body
    // builds the hook and its sound source.
    eng::AudioSystem& audio = world.AddSystem<eng::AudioSystem>(eng::AudioOptions{.headless = true});
    HookController* hook = nullptr;
    eng::Camera* cam = nullptr;
    eng::GameObject* handMesh = nullptr;
    Recorder recorder;
};

TEST_F(HookTest, LandsOnTheWaterAtTheThrowTableDistance) {
    struct Case {
        const char* name;
        float pitch, yaw;
        float distance;
    };
    // The distances hold for a hand 1.5 above the water. Pitch changes them, yaw must not:
    // straight ahead and turned to the side both give 8.05.
    const Case cases[] = {
        {"straight ahead from a hand at 1.5", 0.0f, 0.0f, 8.05f},
        {"looking down (forward y -0.5)", 30.0f, 0.0f, 4.75f},
        {"looking up (forward y 0.5)", -30.0f, 0.0f, 15.75f},
        {"turned to the side", 0.0f, 90.0f, 8.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aim(c.pitch, c.yaw);
        Throw();
        UntilLanded();
        // Point 2 of the parabola is where the flight ends, and it has to lie on the water at y =
        // 0.
        const glm::vec3 end = hook->parabola->getPoint(2)->Position();
        EXPECT_NEAR(end.y, 0.0f, 1e-4f);
        EXPECT_NEAR(Horizontal(end, HandPosition()), c.distance, 1e-3f);
        const glm::vec3 toEnd = end - HandPosition();
        const glm::vec3 look = cam->GetTransform().Forward();
        // For two vectors of length 1 the dot product is 1 when they point the same way. Height is
        // left out, so looking up or down does not matter here.
        EXPECT_NEAR(
            glm::dot(glm::normalize(glm::vec2(toEnd.x, toEnd.z)), glm::normalize(glm::vec2(look.x, look.z))),
            1.0f, 1e-4f);
        // The last step of the flight may carry it a little past the end.
        EXPECT_LT(glm::length(HookPosition() - end), hook->parabola->Speed * float(kFrame) + 0.05f);
        // The landing height is kept in oldHookY; the hook has to stay at that height while it is
        // reeled in.
        EXPECT_NEAR(hook->oldHookY, HookPosition().y, 1e-6f);
        // Ends the throw without the reel, so that the next case finds the hook free.
        hook->EndHookThrow();
    }
}

TEST_F(HookTest, FliesAboveTheStraightLineToTheWater) {
    Throw();
    const glm::vec3 hand = HandPosition();
    bool above = true;
    while (hook->isFly) {
        Frame();
        const glm::vec3 p = HookPosition();
        // Here t is the share of the way covered. Halfway, 4.025 units out, the straight line is
        // at 0.75 and the hook may not be below it. Past the end, with t above 1, there is no line
        // left to compare with.
        const float t = Horizontal(p, hand) / 8.05f;
        above = above && (t > 1.0f || p.y >= kHandHeight * (1.0f - t) - 1e-3f);
    }
    EXPECT_TRUE(above);
}

TEST_F(HookTest, ReelsBackAtSixUnitsASecondAndEndsNearTheHand) {
    Throw();
    UntilLanded();
    const float landedY = HookPosition().y;
    std::vector<glm::vec3> path{HookPosition()};
    while (hook->isThrow) {
        Frame();
        path.push_back(HookPosition());
    }
    // The last step is left out because the throw ends in that frame, and it need not be a full
    // reel step.
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        EXPECT_NEAR(glm::length(path[i] - path[i - 1]), HookController::kReelSpeed * float(kFrame), 1e-4f);
        EXPECT_FLOAT_EQ(path[i].y, landedY);
    }
    const float left = Horizontal(path.back(), HandPosition());
    EXPECT_LT(left, hook->distToReturn);
    // The throw ends in the first frame that finds the hook closer than distToReturn, so it can be
    // nearer than that by one frame's reel at the most.
    EXPECT_GT(left, hook->distToReturn - HookController::kReelSpeed * float(kFrame) - 1e-4f);
    // One throw reports the mission once and gives the hand animation back once.
    EXPECT_EQ(recorder.missions, std::vector<int>{HookController::kHookMission});
    EXPECT_EQ(recorder.enableAnim, 1);
}

TEST_F(HookTest, ThrowWaitsOutTheDelayAndRefusesWhileBusy) {
    EXPECT_TRUE(hook->CheckHookStatus());
    const double asked = Now();
    ASSERT_TRUE(hook->StartHookTrow());
    EXPECT_TRUE(hook->isStartCor);
    EXPECT_FALSE(hook->CheckHookStatus());
    // A second command during the delay must be refused, or two throws would be pending.
    EXPECT_FALSE(hook->StartHookTrow());
    while (Now() < asked + hook->delayHook - 0.03) Frame();
    // The clock is now just short of the delay. Two more frames carry it over, which pins the
    // start from both sides.
    EXPECT_FALSE(hook->isThrow);
    Frames(2);
    EXPECT_TRUE(hook->isThrow);
    EXPECT_FALSE(hook->isStartCor);
    EXPECT_FALSE(hook->StartHookTrow());
    // The hook in the hand and the flying hook swap places, so that they are not both seen. The
    // end of the throw swaps them back.
    EXPECT_FALSE(handMesh->ActiveSelf());
    EXPECT_TRUE(hook->hookMesh->ActiveSelf());
    UntilEnded();
    EXPECT_TRUE(handMesh->ActiveSelf());
    EXPECT_FALSE(hook->hookMesh->ActiveSelf());
    EXPECT_TRUE(hook->StartHookTrow());
}

TEST_F(HookTest, SwitchingOffDropsAPendingThrow) {
    ASSERT_TRUE(hook->StartHookTrow());
    hook->SetEnabled(false);
    // The hook must be free at once, before it is switched on again. A start flag left set would
    // refuse every later throw.
    EXPECT_TRUE(hook->CheckHookStatus());
    hook->SetEnabled(true);
    Seconds(2.0);
    EXPECT_FALSE(hook->isThrow);
    EXPECT_TRUE(hook->StartHookTrow());
}

TEST_F(HookTest, CatchesUpToItsCountAndHandsTheItemsOverInCatchOrder) {
    ObjectController* pools = Pools(5);
    Throw();
    UntilLanded();
    // The debris is placed after the landing, at the height the hook keeps, so the reel leads
    // straight through it.
    const float y = HookPosition().y;
    // Along the reel, farthest first; with itemsCount 3 the fourth stays in the water.
    std::vector<BoxItem*> items;
    // The hook lands about 8 units out and comes back towards 0, so it meets z = 6.5 first and z =
    // 2 last.
    for (float z : {6.5f, 5.0f, 3.5f, 2.0f}) items.push_back(Debris(*pools, 1, {0.0f, y, z}));
    // Names and counts are read before the reel, while the items are still in the water. An item
    // adds one entry for each of its names.
    std::vector<Recorder::Added> expected;
    for (int i = 0; i < 3; ++i)
        for (size_t n = 0; n < items[size_t(i)]->nameItem.size(); ++n)
            expected.push_back({items[size_t(i)]->nameItem[n], items[size_t(i)]->countItems[n]});
    int mostCaught = 0;
    while (hook->isThrow) {
        Frame();
        // The count is sampled in every frame, because the slots are empty again once the throw is
        // over.
        mostCaught = std::max(mostCaught, hook->CaughtCount());
    }
    EXPECT_EQ(mostCaught, hook->itemsCount);
    EXPECT_EQ(recorder.added, expected);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(InPool(items[size_t(i)])) << i;
    EXPECT_TRUE(items[3]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(items[3]->isHooked);
    // All places on the hook must be free again, or the next throw could catch fewer items.
    EXPECT_EQ(hook->itemRemain, hook->itemsCount);
    for (const auto& slot : hook->boxItems) EXPECT_FALSE(slot);
}

TEST_F(HookTest, CatchesWhatComesWithinReach) {
    struct Case {
        const char* name;
        float gap;  // from the reel line to the debris' surface
        bool caught;
    };
    ObjectController* pools = Pools(4);
    for (const Case& c :
         {Case{"touching", 0.0f, true}, Case{"within 0.35", 0.3f, true}, Case{"beyond 0.35", 0.45f, false}}) {
        SCOPED_TRACE(c.name);
        recorder.added.clear();
        Throw();
        UntilLanded();
        // The reel runs along x = 0, so adding the radius puts the surface of the debris, not its
        // centre, at the given gap.
        BoxItem* item = Debris(*pools, 1, {c.gap + kDebrisRadius, HookPosition().y, 4.0f});
        UntilEnded();
        EXPECT_EQ(!recorder.added.empty(), c.caught);
        EXPECT_EQ(InPool(item), c.caught);
        // Whether caught or not, the item leaves the water before the next case.
        item->GetComponent<PooledObject>()->ReturnToPool();
    }
}

TEST_F(HookTest, SupplyChestGivesTheChestRewardInstead) {
    ObjectController* pools = Pools(1, 1);
    Throw();
    UntilLanded();
    BoxItem* chest = Debris(*pools, 2, {0.0f, HookPosition().y, 4.0f});
    UntilEnded();
    // The chest goes back to its pool like other debris, but it reports a chest and adds none of
    // its own items.
    EXPECT_EQ(recorder.chests, 1);
    EXPECT_TRUE(recorder.added.empty());
    EXPECT_TRUE(InPool(chest));
}

TEST_F(HookTest, ItemTakenByHandOnTheWayInIsNotGivenTwice) {
    ObjectController* pools = Pools(2);
    Throw();
    UntilLanded();
    BoxItem* item = Debris(*pools, 1, {0.0f, HookPosition().y, 5.0f});
    while (hook->isThrow && hook->CaughtCount() == 0) Frame();
    ASSERT_TRUE(item->isHooked);
    item->GetGameObject().SetActive(false);  // collected with the interact button meanwhile
    UntilEnded();
    // An item that is switched off when the throw ends is skipped in the handover. It still has to
    // return to the pool, or the pool would lose it.
    EXPECT_TRUE(recorder.added.empty());
    EXPECT_TRUE(InPool(item));
}

TEST_F(HookTest, ThrowIntoANearbyBuildingEndsEarlyWithoutCatching) {
    struct Case {
        const char* name;
        int layer;
        float ahead;
        bool cutShort;
    };
    // The check depends on both distance and layer: the same building layer at 4 units, or another
    // layer at 2 units, leaves the throw at its full length.
    for (const Case& c : {Case{"building 2 units ahead", kBuildingLayer, 2.0f, true},
                          Case{"building 4 units ahead", kBuildingLayer, 4.0f, false},
                          Case{"something else 2 units ahead", 0, 2.0f, false}}) {
        SCOPED_TRACE(c.name);
        eng::BoxCollider* wall = Wall(c.layer, c.ahead);
        Frame();  // into the physics world
        const double begun = Throw();
        const double ended = UntilEnded();
        if (c.cutShort)
            EXPECT_NEAR(ended - begun, hook->maxTimerInst, 1.5 * kFrame);
        else
            EXPECT_GT(ended - begun, 1.0);
        // Flag and timer must be back at their starting values, or the next throw would be cut
        // short as well or too early.
        EXPECT_FALSE(hook->isEndInsantly);
        EXPECT_EQ(hook->timerInsantly, hook->maxTimerInst);
        world.Destroy(&wall->GetGameObject());
        Frame();
    }
    EXPECT_EQ(recorder.missions.size(), 3u);  // a cut-short throw still counts
}

TEST_F(HookTest, CutShortThrowThatLandsFirstStillCatchesNothing) {
    ObjectController* pools = Pools(2);
    hook->parabola->Speed = 1000.0f;  // lands within the 0.3 s
    Wall(kBuildingLayer, 2.0f);
    Frame();
    Throw();
    UntilLanded();
    // Makes sure that the throw has landed while marked as cut short. Otherwise the missing catch
    // below would prove nothing.
    ASSERT_TRUE(hook->isEndInsantly);
    BoxItem* item = Debris(*pools, 1, {0.0f, HookPosition().y, 4.0f});
    UntilEnded();
    EXPECT_FALSE(item->isHooked);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    EXPECT_TRUE(recorder.added.empty());
}

TEST_F(HookTest, NoThrowLastsLongerThanTwentySeconds) {
    ObjectController* pools = Pools(1);
    // A distance is not negative, so the hook does not count as returned and the time limit alone
    // can end the throw.
    hook->distToReturn = -1.0f;  // never close enough
    const double begun = Throw();
    UntilLanded();
    Debris(*pools, 1, {0.0f, HookPosition().y, 4.0f});
    while (Now() < begun + hook->timeStopHook - 0.1) Frame();
    EXPECT_TRUE(hook->isThrow);
    EXPECT_EQ(hook->CaughtCount(), 1);
    Seconds(0.2);
    EXPECT_FALSE(hook->isThrow);
    // One item gives two entries because the test debris carries two names.
    EXPECT_EQ(recorder.added.size(), 2u);  // the caught item still reaches the inventory
    EXPECT_EQ(hook->timerStopHook, 0.0f);
}

TEST_F(HookTest, RopeJoinsHandAndHookAndScrolls) {
    eng::LineRenderer* rope = hook->lineRope.Get();
    EXPECT_FALSE(rope->Enabled());
    Throw();
    Frames(3);
    EXPECT_TRUE(rope->Enabled());
    // Both ends are compared exactly: the rope must use this frame's positions, not those of the
    // frame before.
    EXPECT_EQ(rope->GetPosition(0), HandPosition());
    EXPECT_EQ(rope->GetPosition(1), HookPosition());
    ASSERT_TRUE(hook->ropeMat);
    EXPECT_NE(hook->ropeMat, eng::ProceduralArt::TextureMaterial(kRopeTexture));  // its own copy scrolls
    UntilLanded();
    Frames(2);
    // The offset is taken as a difference over five frames of reeling, so what was scrolled before
    // does not matter. It moves by one unit per second.
    const float a = hook->ropeMat->GetTextureOffset("_MainTex").x;
    Frames(5);
    const float b = hook->ropeMat->GetTextureOffset("_MainTex").x;
    EXPECT_EQ(hook->factor, 1);
    EXPECT_NEAR(b - a, 5 * float(kFrame), 1e-4f);
    UntilEnded();
    EXPECT_FALSE(rope->Enabled());
    // The end of a throw sets direction and offset back, so the next rope does not start where
    // this one stopped.
    EXPECT_EQ(hook->factor, -1);
    EXPECT_EQ(hook->offsetDelta, 0.0f);
}

TEST_F(HookTest, ReelSoundsWhileReelingAndTheEndSoundAfter) {
    eng::AudioSource* source = hook->ropeSource.Get();
    Throw();
    // The rope sound belongs to the reel, so the flight has to stay silent.
    EXPECT_FALSE(source->IsPlaying());
    UntilLanded();
    Frame();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), hook->clipRope);
    EXPECT_TRUE(source->Loop());
    UntilEnded();
    EXPECT_FALSE(source->IsPlaying());
    // The end sound is looked up in the log because it is played as a one-shot, which leaves the
    // source's own clip and playing state alone.
    const eng::AudioPlayEvent* last = audio.PlayLog().Last();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->clip, hook->clipEndHook);
    EXPECT_TRUE(last->oneShot);
    // The reel sound was started once for the whole reel and not again in each frame. The one-shot
    // at the end is not part of this count.
    EXPECT_EQ(source->PlayCount(), 1);
}

}  // namespace
}  // namespace Tarnwick::ocean_test
