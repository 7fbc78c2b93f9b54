// Floating debris: drifting and bobbing, the dive under the raft and the rise
// behind it, the border, and the counts of a recycled item.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "ocean_test_support.h"

namespace Tarnwick::ocean_test {
namespace {

// Position, heading and speed are set by hand for each item, so the expected place after some
// seconds is simply speed times time. Ladder, border and roof are plain boxes put in the item's
// way.
class BoxItemTest : public OceanTest {
protected:
    // The pose is set before the item sees its first frame, because the bobbing is measured from
    // the height it starts at. Yaw 0 heads along +Z, yaw 90 along +X.
    BoxItem* Item(const glm::vec3& at, float speed, float yaw = 0.0f) {
        eng::GameObject* go = BuildTestDebris(world, nullptr, false);
        go->GetTransform().SetPositionAndRotation(at, eng::EulerToQuat({0.0f, yaw, 0.0f}));
        auto* item = go->GetComponent<BoxItem>();
        item->speed = speed;
        return item;
    }
    // The box is a trigger, so an item passes into it instead of being stopped. The item tells
    // zones apart by tag. The size is the full extent around the centre.
    eng::BoxCollider* Zone(const char* tag, const glm::vec3& at, const glm::vec3& size) {
        eng::GameObject* go = world.CreateObject(tag);
        go->SetTag(tag);
        go->GetTransform().SetPosition(at);
        auto* box = go->AddComponent<eng::BoxCollider>(size);
        box->SetTrigger(true);
        return box;
    }
    static float Height(const BoxItem* item) { return item->GetTransform().Position().y; }
};

TEST_F(BoxItemTest, DriftsAlongItsForwardAndBobsOnTheCurve) {
    BoxItem* item = Item({0.0f, 0.5f, 0.0f}, 0.3f, 90.0f);  // heading +X
    // A straight curve makes the expected depth proportional to time: after 1 s of the 4 s wave
    // the item is 0.15 * 1/4 = 0.0375 below its start, after 3.9 s 0.14625. The cases share one
    // item and one clock, so their times must ascend.
    item->anim = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case {
        double untilSeconds;
        float x;
        float height;
    };
    // One wave lasts 4 s and the item sinks 0.15 at its deepest.
    for (const Case& c : {Case{1.0, 0.3f, 0.5f - 0.0375f}, Case{2.0, 0.6f, 0.5f - 0.075f},
                          Case{3.9, 1.17f, 0.5f - 0.14625f}}) {
        while (Now() < c.untilSeconds - 1e-9) Frame();
        SCOPED_TRACE(c.untilSeconds);
        EXPECT_NEAR(item->GetTransform().Position().x, c.x, 0.01f);
        EXPECT_NEAR(item->GetTransform().Position().z, 0.0f, 1e-4f);
        EXPECT_NEAR(Height(item), c.height, 0.002f);
    }
    // This brings the clock to about 4.1 s, 0.1 s into the second wave, where the depth is only
    // about 0.004 and so within the tolerance.
    Seconds(0.2);  // the wave starts over
    EXPECT_NEAR(Height(item), 0.5f, 0.005f);
    // The start height must stay as it was, or the waves would add up and the item would wander
    // from the water line.
    EXPECT_EQ(item->offsetStart, 0.5f);
}

TEST_F(BoxItemTest, DivesAtTheLadderAndRisesWhenNothingIsAbove) {
    struct Case {
        const char* name;
        bool roof;  // the raft's floor above the item's way, up to z = 8
    };
    for (const Case& c : {Case{"open water behind the ladder", false}, Case{"under the raft", true}}) {
        SCOPED_TRACE(c.name);
        BoxItem* item = Item({0.0f, 0.0f, 0.0f}, 1.0f);
        eng::BoxCollider* ladder = Zone(BoxItem::kLadderTag, {0.0f, 0.0f, 2.0f}, {1.0f, 2.0f, 1.0f});
        eng::GameObject* roof = nullptr;
        if (c.roof) {
            roof = world.CreateObject("floor");
            // The roof covers z from 2 to 8 and its underside is at y = 0.3, so the item at height
            // 0 meets the ladder first and then passes beneath it.
            roof->GetTransform().SetPosition({0.0f, 0.4f, 5.0f});
            roof->AddComponent<eng::BoxCollider>(glm::vec3(2.0f, 0.2f, 6.0f));
        }
        // A value of -1 means not seen yet. Each moment is recorded once, and each needs the one
        // before it: dive, bottom, rise.
        double diveAt = -1.0, bottomAt = -1.0, riseAt = -1.0;
        float riseZ = 0.0f, lowest = 0.0f;
        // The loop ends once the rise was seen and the dive flag is cleared again. The limit of
        // 800 frames turns an item that stays down into a failure instead of a hang.
        for (int i = 0; i < 800 && !(riseAt >= 0.0 && !item->isEnterRaft); ++i) {
            const float before = Height(item);
            Frame();
            const float h = Height(item);
            lowest = std::min(lowest, h);
            if (diveAt < 0.0 && item->isEnterRaft) diveAt = Now();
            // Two equal heights in a row mean the sinking has stopped. The -0.3 bound keeps a
            // still frame near the surface from being taken for the bottom.
            if (bottomAt < 0.0 && diveAt >= 0.0 && h == before && h < -0.3f) bottomAt = Now();
            if (riseAt < 0.0 && bottomAt >= 0.0 && h > before) {
                riseAt = Now();
                riseZ = item->GetTransform().Position().z;
            }
        }
        ASSERT_GE(riseAt, 0.0);
        EXPECT_NEAR(lowest, BoxItem::kDiveDepth, 0.01f);
        // A depth of 0.4 at 1/3 unit per second takes 1.2 s.
        EXPECT_NEAR(bottomAt - diveAt, 0.4 * 3.0, 0.05);  // sinking at 1/3 unit per second
        if (c.roof)
            EXPECT_GT(riseZ, 8.0f);  // not before it has left the raft behind
        else
            EXPECT_NEAR(riseAt - bottomAt, BoxItem::kUnderRaftSeconds, 0.05);
        EXPECT_FALSE(item->isEnterRaft);
        EXPECT_FALSE(item->isUnder);
        EXPECT_NEAR(Height(item), 0.0f, 0.01f);
        // Both cases use the same places, so a ladder or roof left behind would disturb the next
        // item.
        world.Destroy(&item->GetGameObject());
        world.Destroy(&ladder->GetGameObject());
        if (roof) world.Destroy(roof);
        Frame();
    }
}

TEST_F(BoxItemTest, BorderSwitchesItOff) {
    BoxItem* item = Item({0.0f, 0.0f, 0.0f}, 1.0f);
    Zone(BoxItem::kBorderTag, {0.0f, 0.0f, 2.0f}, {4.0f, 4.0f, 0.5f});
    // The border spans z from 1.75 to 2.25. At 1 unit per second the item is near z = 1 after the
    // first second and inside the border after the next.
    Seconds(1.0);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    Seconds(1.0);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
}

TEST_F(BoxItemTest, HookedItemIgnoresLadderAndBorder) {
    BoxItem* item = Item({0.0f, 0.0f, 0.0f}, 1.0f);
    Frame();
    eng::GameObject* hook = world.CreateObject("hook");
    item->HookItem(hook->GetTransform());
    for (const char* tag : {BoxItem::kLadderTag, BoxItem::kBorderTag}) {
        SCOPED_TRACE(tag);
        // The handler is called directly, so the result does not depend on physics reporting the
        // overlap.
        item->OnTriggerEnter(*Zone(tag, {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f)));
        EXPECT_FALSE(item->isEnterRaft);
        EXPECT_FALSE(item->isUnder);
        EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    }
    Seconds(1.0);  // no drifting on the hook: it slides onto it
    // With its speed of 1 still in effect, the item would be a whole unit away by now.
    EXPECT_NEAR(glm::length(item->GetTransform().Position() - hook->GetTransform().Position()), 0.0f, 1e-4f);
}

TEST_F(BoxItemTest, HookingStopsADive) {
    BoxItem* item = Item({0.0f, 0.0f, 0.0f}, 1.0f);
    Zone(BoxItem::kLadderTag, {0.0f, 0.0f, 1.0f}, glm::vec3(1.0f));
    while (!item->isEnterRaft && Now() < 2.0) Frame();
    ASSERT_TRUE(item->IsDiving());
    eng::GameObject* hook = world.CreateObject("hook");
    hook->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    item->HookItem(hook->GetTransform());
    // No frame runs between hooking and this check: the dive has to end within HookItem itself, or
    // it would go on pulling the item down against the hook.
    EXPECT_FALSE(item->IsDiving());
    Seconds(0.5);
    EXPECT_NEAR(Height(item), 0.5f, 1e-4f);
}

TEST_F(BoxItemTest, RecycledCountsNeverGrowBack) {
    BoxItem* item = Item({0.0f, 0.0f, 0.0f}, 0.0f);
    // The count of 1 covers the lower limit: it can shrink no further and must not reach 0.
    item->countItems = {1, 3, 10};
    std::vector<int32_t> previous = item->countItems;
    bool shrank = false;
    for (int reuse = 0; reuse < 60; ++reuse) {
        item->Init();
        // Each reuse is bounded by the count of the reuse before, not by the first one: once 10
        // has become 6, later draws may give at most 6.
        for (size_t i = 0; i < previous.size(); ++i) {
            EXPECT_GE(item->countItems[i], 1);
            EXPECT_LE(item->countItems[i], previous[i]);
            shrank = shrank || item->countItems[i] < previous[i];
        }
        EXPECT_GE(item->speed, 0.2f);
        EXPECT_LE(item->speed, 0.4f);
        previous = item->countItems;
    }
    EXPECT_TRUE(shrank);
    EXPECT_EQ(item->countItems, (std::vector<int32_t>{1, 1, 1}));  // 60 draws bring every count down to 1
}

}  // namespace
}  // namespace Tarnwick::ocean_test
