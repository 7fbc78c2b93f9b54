// The spawner: one item of each kind at Init, spawn passes on the kinds'
// delays, the quiet time before each change of spawn point, and where items
// appear and head.
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/rotation.h"
#include "game/ocean/box_item_controller.h"
#include "ocean_test_support.h"

namespace Tarnwick::ocean_test {
namespace {

class BoxItemControllerTest : public OceanTest {
protected:
    static constexpr double kTick = 0.125;  // exact in binary, so timers add up exactly

    // Pools 1 and 2 with plenty of debris, and a spawner with two points.
    BoxItemControllerTest() {
        pools = world.CreateObject("pools")->AddComponent<ObjectController>();
        pools->objectsPool.resize(3);
        pools->objectsPool[1] = {{}, kTestDebris, 200, 0, {}};
        pools->objectsPool[2] = {{}, kTestDebris, 200, 0, {}};
        pools->CreatePools();
        eng::GameObject* go = world.CreateObject("spawner");
        spawner = go->AddComponent<BoxItemController>();
        spawner->objController = pools;
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* p = world.CreateObject("point", &go->GetTransform());
            p->GetTransform().SetPositionAndRotation({40.0f * float(i), 0.0f, -40.0f},
                                                     eng::EulerToQuat({0.0f, 90.0f * float(i), 0.0f}));
        }
        conf.resCount = 2;
    }

    int Active(int pool) const {
        int n = 0;
        for (const auto& m : pools->objectsPool[static_cast<size_t>(pool)].members)
            n += m->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Runs the game controller's part: a frame, then the spawner's step.
    void Step() {
        world.Tick(kTick);
        spawner->CreatingBoxes();
    }

    ObjectController* pools = nullptr;
    BoxItemController* spawner = nullptr;
    ResConfig conf;
};

TEST_F(BoxItemControllerTest, InitTakesTheChildrenAsPointsAndSpawnsOneOfEachKind) {
    conf.resDelay = {100.0f, 100.0f};
    spawner->Init(conf);
    EXPECT_EQ(spawner->pointsCount, 2);
    EXPECT_EQ(spawner->curPoint, 0);
    EXPECT_EQ(spawner->timerDelay, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(Active(1), 1);
    EXPECT_EQ(Active(2), 1);
}

TEST_F(BoxItemControllerTest, SpawnsOnlyOutsideTheQuietTimeBeforeEachPointChange) {
    spawner->changePoint = 60.0f;
    spawner->createRes = 1.0f;
    conf.resCount = 1;
    conf.resDelay = {0.0f};
    spawner->Init(conf);
    std::vector<double> spawnTimes;
    const double start = Now();
    int last = Active(1);
    while (Now() - start < 150.0) {
        Step();
        if (Active(1) > last) spawnTimes.push_back(Now() - start);
        last = Active(1);
    }
    ASSERT_FALSE(spawnTimes.empty());
    int inFirst = 0, inSecond = 0;
    for (double t : spawnTimes) {
        const double sinceChange = t - 60.0 * static_cast<int>(t / 60.0);
        EXPECT_LE(sinceChange, 35.0 + 3 * kTick) << t;  // a change comes a frame after the timer runs out
        inFirst += t < 60.0;
        inSecond += t >= 60.0 && t < 120.0;
    }
    EXPECT_GT(inFirst, 25);
    EXPECT_NEAR(inFirst, inSecond, 1);
    EXPECT_EQ(spawner->curPoint, 0);  // two changes: 0, 1, back to 0
}

TEST_F(BoxItemControllerTest, KindsSpawnWhenTheirDelayHasRunOut) {
    spawner->changePoint = 1000.0f;
    spawner->createRes = 1.0f;
    conf.resDelay = {0.5f, 2.5f};  // shorter than a pass, and longer than two
    spawner->Init(conf);
    const int kind1 = Active(1), kind2 = Active(2);
    int passes = 0;
    float before = spawner->timerCreate;
    while (passes < 9) {
        Step();
        if (spawner->timerCreate > before) ++passes;  // a pass resets the timer
        before = spawner->timerCreate;
    }
    EXPECT_EQ(Active(1) - kind1, 9);  // every pass
    EXPECT_EQ(Active(2) - kind2, 3);  // every third pass
}

TEST_F(BoxItemControllerTest, ItemsAppearNearTheActivePointHeadingAlongIt) {
    conf.resDelay = {0.0f, 0.0f};
    spawner->Init(conf);
    for (int round = 0; round < 40; ++round) {
        spawner->curPoint = round % 2;
        const eng::Transform& point =
            spawner->pointsStart[static_cast<size_t>(spawner->curPoint)]->GetTransform();
        eng::GameObject* item = spawner->SpawnKind(1 + round % 2);
        ASSERT_NE(item, nullptr);
        const glm::vec3 offset = item->GetTransform().Position() - point.Position();
        EXPECT_EQ(offset.y, 0.0f);
        EXPECT_LE(glm::length(offset), BoxItemController::kSpawnRadius + 1e-3f);
        const float turn = eng::Angle(point.Rotation(), item->GetTransform().Rotation());
        EXPECT_LE(turn, BoxItemController::kSpawnTurnDegrees + 1e-2f);
        EXPECT_NEAR(item->GetTransform().Forward().y, 0.0f, 1e-5f);
    }
}

TEST_F(BoxItemControllerTest, WithoutSpawnPointsNothingSpawns) {
    for (eng::Transform* p : std::vector<eng::Transform*>(spawner->GetTransform().Children()))
        p->SetParent(nullptr);
    conf.resDelay = {0.0f, 0.0f};
    spawner->Init(conf);
    for (int i = 0; i < 100; ++i) Step();
    EXPECT_EQ(Active(1) + Active(2), 0);
}

TEST_F(BoxItemControllerTest, KindsWithoutADelayAreLeftOut) {
    conf.resCount = 2;
    conf.resDelay = {0.0f};  // a broken configuration: the second kind has none
    spawner->Init(conf);
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_GT(Active(1), 1);
    EXPECT_EQ(Active(2), 0);
}

}  // namespace
}  // namespace Tarnwick::ocean_test
