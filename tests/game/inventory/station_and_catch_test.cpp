// A station's job and a fishnet's catch on their own: the job's states and
// its fill, and the catch's timing, chances, caps and taking.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/random.h"
#include "game/inventory/craftable_build.h"
#include "game/inventory/fishnet_build.h"

namespace Tarnwick {
namespace {

Item MakeItem(const char* name, int32_t stack) {
    Item item;
    item.nameItem = name;
    item.stackSize = stack;
    return item;
}

// A single station in an otherwise empty world, driven by calling its Tick directly, so the test
// decides exactly how much time passes.
class StationJobTest : public ::testing::Test {
protected:
    // Must come before the station: members are initialised in order of declaration, and the
    // reference below is bound to a component created in this world.
    eng::World world;
    CraftableBuild& station = *world.CreateObject("Campfire")->AddComponent<CraftableBuild>();
    Item fish = MakeItem("Cooked Fish", 10);
    Item potato = MakeItem("Baked Potato", 10);
    int completions = 0;
    void Completed(CraftableBuild&) { ++completions; }

    StationJobTest() { station.links.setCompleteCraft = {this, &StationJobTest::Completed}; }
};

TEST_F(StationJobTest, RunsToItsResultWhichWaitsUntilTaken) {
    station.SetCraft(12.0f, &fish, 1);
    EXPECT_TRUE(station.isCraft);
    // Five of twelve seconds pass, and the fill is the share of the duration already done.
    for (int i = 0; i < 5; ++i) station.Tick(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(station.GetFill(), 5.0f / 12.0f);
    // Neither a second job nor another one while the first runs.
    station.SetCraft(1.0f, &potato, 2);
    // The potato job was dropped, not queued: the running job keeps its item.
    EXPECT_EQ(station.itmCraft, &fish);
    // Seven more seconds make exactly 12, and reaching the duration is enough to finish. The job
    // flag falls, the complete flag rises and the link is called once.
    for (int i = 0; i < 7; ++i) station.Tick(1.0f, 0.0f);
    EXPECT_FALSE(station.isCraft);
    EXPECT_TRUE(station.isCompleteCraft);
    EXPECT_EQ(completions, 1);
    // A waiting result blocks a new job too, and time no longer counts.
    station.SetCraft(1.0f, &potato, 2);
    station.Tick(5.0f, 0.0f);
    EXPECT_EQ(station.itmCraft, &fish);
    EXPECT_EQ(completions, 1);
    // Taking the result frees the station, and only then is the same potato job accepted.
    station.TakedItem();
    station.SetCraft(1.0f, &potato, 2);
    EXPECT_EQ(station.itmCraft, &potato);
    EXPECT_EQ(station.countAdd, 2);
}

TEST_F(StationJobTest, AJobOfNoDurationIsDoneInTheNextFrameAndItsFillIsFull) {
    EXPECT_EQ(station.GetFill(), 0.0f);  // idle
    station.SetCraft(0.0f, &fish, 1);
    // A job without a duration reports a full fill at once, although it completes only in the next
    // Tick.
    EXPECT_EQ(station.GetFill(), 1.0f);  // not 0/0
    station.Tick(1.0f / 60.0f, 0.0f);
    EXPECT_TRUE(station.isCompleteCraft);
    EXPECT_FALSE(std::isnan(station.GetFill()));
    station.TakedItem();
    station.SetCraft(-3.0f, &fish, 1);  // a bad duration counts as none
    // A negative duration is stored as 0, so it follows the same path as an instant job.
    EXPECT_EQ(station.durationCraft, 0.0f);
}

TEST_F(StationJobTest, AFireBurnsOnlyWhileTheJobRuns) {
    eng::GameObject* flames = world.CreateObject("Flames", &station.GetTransform());
    station.particleFire = flames;
    station.isFire = true;
    // Starts from a fire that is out, so the flames seen later were lit by the running job.
    station.LightOff();
    EXPECT_FALSE(flames->ActiveSelf());
    station.SetCraft(2.0f, &fish, 1);
    station.Tick(0.5f, 1.0f);
    EXPECT_TRUE(flames->ActiveSelf());
    // The total of 2.5 seconds passes the duration of 2, and the flames go out in the same call
    // that finishes the job.
    station.Tick(2.0f, 1.0f);
    EXPECT_FALSE(flames->ActiveSelf());
}

// A fishnet with two possible catches. The fish stacks only to 3, so its slot fills up quickly,
// while the weed has room for 10.
class CatchTest : public ::testing::Test {
protected:
    eng::World world;
    FishnetBuild& net = *world.CreateObject("Fishnet")->AddComponent<FishnetBuild>();
    Item fish = MakeItem("Raw Fish", 3);
    Item weed = MakeItem("Seaweed", 10);
    int updates = 0;
    void Updated() { ++updates; }

    // The delays and the catches are random, so each test starts from the same seed.
    CatchTest() { eng::Random::Seed(11); }
    void Setup(float chanceFish, float chanceWeed) {
        // Delays and chances have to be in place before Init, which varies the delays and sets up
        // the slots from them.
        net.delayFish = {10.0f, 10.0f};
        net.percentCatch = {chanceFish, chanceWeed};
        net.Init({&fish, &weed});
        net.AddListenerUpdCount({this, &CatchTest::Updated});
    }
};

TEST_F(CatchTest, ACertainSlotCatchesOncePerDelayUpToItsStackAndAHopelessOneNever) {
    Setup(1.0f, 0.0f);
    // Each delay varies once, between 2/3 and 3/2 of the template's.
    for (float d : net.delayFish) {
        EXPECT_GE(d, 10.0f * 2.0f / 3.0f);
        EXPECT_LE(d, 15.0f);
    }
    // Read after Init, because the varied delay is the one that counts from here on.
    const float delay = net.delayFish[0];
    net.Tick(delay * 0.9f);
    EXPECT_EQ(net.countItms[0], 0);
    // 0.9 and 0.2 of a delay make 1.1, so the slot has passed its delay once and holds one fish.
    net.Tick(delay * 0.2f);
    EXPECT_EQ(net.countItms[0], 1);
    EXPECT_EQ(updates, 1);
    // 40 steps of 0.55 are 22 delays, far more than the two catches still missing, so the stack
    // size is what stops the count at 3.
    for (int i = 0; i < 40; ++i) net.Tick(delay * 0.55f);
    EXPECT_EQ(net.countItms[0], 3);  // the stack size
    EXPECT_EQ(updates, 3);           // a full slot raises nothing
    EXPECT_EQ(net.countItms[1], 0);
}

TEST_F(CatchTest, TakingEmptiesASlotButNeverBelowZero) {
    Setup(1.0f, 1.0f);
    // AddFish puts a catch in directly, without waiting for a delay or testing a chance.
    for (int i = 0; i < 3; ++i) net.AddFish(0);
    net.RemoveFish(0, 3);
    EXPECT_EQ(net.countItms[0], 0);
    net.AddFish(1);
    // Taking 5 from a slot that holds 1 leaves 0, not -4.
    net.RemoveFish(1, 5);
    EXPECT_EQ(net.countItms[1], 0);
    net.RemoveFish(7, 1);  // no such slot: nothing happens
    net.AddFish(7);
    EXPECT_EQ(net.Total(), 0);
}

TEST_F(CatchTest, MoreCatchableItemsThanDelaysAndChancesCatchOnlyThoseItHasBothFor) {
    Item berry = MakeItem("Berries", 10);
    net.delayFish = {5.0f, 5.0f, 5.0f};
    net.percentCatch = {1.0f, 1.0f};
    net.Init({&fish, &weed, &berry});
    // Three items and three delays meet only two chances, so the shortest list decides and the
    // berries get no slot.
    EXPECT_EQ(net.Slots(), 2u);
    // Fifty seconds cover even the longest possible delay of 7.5 several times, so catches come
    // due without the third item being reached.
    for (int i = 0; i < 10; ++i) net.Tick(5.0f);
    EXPECT_EQ(net.countItms.size(), 2u);
}

TEST_F(CatchTest, NothingIsCaughtBeforeTheSlotsAreSetUp) {
    net.delayFish = {0.1f};
    net.percentCatch = {1.0f};
    // Ten seconds against a delay of 0.1 and a certain chance would give a catch if the net were
    // set up. Init was never called, so Tick has no slots to fill.
    net.Tick(10.0f);
    EXPECT_EQ(net.Total(), 0);
    EXPECT_FALSE(net.isInit);
}

}  // namespace
}  // namespace Tarnwick
