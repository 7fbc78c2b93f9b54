// The ocean as the game scene builds it: shipped debris that yields real
// items, one pool per debris kind of the shipped configuration, spawn points
// aimed at the raft inside the border, and the state dump.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/core/config/config_loader.h"
#include "game/ocean/box_item_controller.h"
#include "game/ocean/debris_templates.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/object_controller.h"
#include "game/ocean/ocean_builder.h"
#include "game/ocean/ocean_state_dump.h"
#include "ocean_test_support.h"

namespace Tarnwick::ocean_test {
namespace {

// Checks the shipped tables against one another, since a kind's position in the list decides its
// pool and its yields are looked up by item name.
TEST(DebrisTemplates, ShippedDebrisYieldsItemsOfTheShippedDatabase) {
    const ConfigLoadResult loaded = LoadGameConfig();
    ASSERT_TRUE(loaded.Ok());
    const auto kinds = DebrisKinds();
    EXPECT_GE(static_cast<int>(kinds.size()), loaded.config->resConf.resCount);
    // Kind k goes to slot k + 1, so the last kind sits at index kinds.size(). Reaching
    // kDestroyEffectPool would make it collide with the destroy effect's slot.
    EXPECT_LT(static_cast<int>(kinds.size()), ObjectController::kDestroyEffectPool);
    for (const DebrisKind& kind : kinds) {
        SCOPED_TRACE(std::string(kind.templateName));
        EXPECT_GT(kind.poolCount, 0);
        // A kind is either a supply chest or has yields, not both and not neither.
        EXPECT_EQ(kind.specialChest, kind.yields.empty());
        for (const DebrisYield& y : kind.yields) {
            // Yields refer to items by name, so a misspelt or renamed item would show up here as a
            // null lookup.
            EXPECT_NE(loaded.config->itemsConf.FindItemByName(y.nameItem), nullptr) << y.nameItem;
            EXPECT_GE(y.count, 1);
        }
    }
}

// The tagged camera is made before the ocean, because the hook takes the main camera as its
// worldCam and hangs its start point below it. The frame at the end lets the components start
// before a test looks at them.
class OceanBuilderTest : public OceanTest {
protected:
    OceanBuilderTest() {
        eng::GameObject* camObject = world.CreateObject("camera");
        camObject->SetTag("MainCamera");
        camObject->GetTransform().SetPosition({0.0f, 1.7f, 0.0f});
        camObject->AddComponent<eng::Camera>();
        ocean = BuildOcean(world);
        Frame();
    }
    OceanObjects ocean;
};

TEST_F(OceanBuilderTest, PoolsHoldTheDebrisKindsInOrder) {
    const auto& table = ocean.objController->objectsPool;
    ASSERT_EQ(table.size(), static_cast<size_t>(ObjectController::kDestroyEffectPool + 1));
    EXPECT_EQ(table[ObjectController::kItemBagPool].templateObject, kItemBagTemplate);
    EXPECT_EQ(table[ObjectController::kDestroyEffectPool].templateObject, kDestroyEffectTemplate);
    const auto kinds = DebrisKinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        SCOPED_TRACE(k + 1);
        // Slot 0 is the item bag's, which is why debris pools are shifted by one against the list
        // of kinds.
        const ObjPull& pool = table[k + 1];
        ASSERT_EQ(pool.members.size(), static_cast<size_t>(kinds[k].poolCount));
        const eng::GameObject* member = pool.members[0].Get();
        EXPECT_EQ(member->Name(), kinds[k].templateName);
        // The tag and the layer are checked on a pooled member, not on the template, so they must
        // survive the making of the pool.
        EXPECT_TRUE(member->CompareTag(BoxItem::kTag));
        EXPECT_EQ(member->Layer(), kDebrisLayer);
        const BoxItem* item = member->GetComponent<BoxItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->specialChest, kinds[k].specialChest);
        EXPECT_EQ(item->nameItem.size(), kinds[k].yields.size());
        EXPECT_TRUE(item->col);
    }
}

TEST_F(OceanBuilderTest, SpawnPointsAimTheStreamAtTheRaftInsideTheBorder) {
    const ConfigLoadResult loaded = LoadGameConfig();
    ASSERT_TRUE(loaded.Ok());
    ocean.boxItemController->Init(loaded.config->resConf);
    EXPECT_EQ(ocean.boxItemController->pointsCount, 4);
    for (const auto& p : ocean.boxItemController->pointsStart) {
        const eng::Transform& t = p->GetTransform();
        // The raft is at the origin, so the direction from a point to the raft is its negated
        // position. A dot product of 1 means the point faces it exactly.
        const glm::vec3 toRaft = glm::normalize(-t.Position());
        EXPECT_NEAR(glm::dot(t.Forward(), toRaft), 1.0f, 1e-4f);
        // The margin of kSpawnRadius keeps the whole area around a point inside the border, not
        // just its centre.
        EXPECT_LT(std::abs(t.Position().x) + BoxItemController::kSpawnRadius, kBorderHalfSize);
        EXPECT_LT(std::abs(t.Position().z) + BoxItemController::kSpawnRadius, kBorderHalfSize);
    }
    std::vector<eng::GameObject*> borders;
    world.FindAllWithTag(BoxItem::kBorderTag, borders);
    EXPECT_EQ(borders.size(), 4u);
}

// A raft grown to 60 m and then cut back: the ring and the border keep their
// distance from its edge, and debris beyond a border pulled in goes back to
// its pool instead of drifting on for ever.
TEST_F(OceanBuilderTest, SpawnRingAndBorderKeepTheirDistanceFromTheRaftsEdge) {
    BoxItemController& spawner = *ocean.boxItemController;
    std::vector<eng::GameObject*> walls;
    world.FindAllWithTag(BoxItem::kBorderTag, walls);
    ASSERT_EQ(walls.size(), 4u);
    const auto expectFitted = [&](float reach) {
        SCOPED_TRACE(reach);
        // Growth is counted from the starting raft and cut off at zero: a reach of 60 adds 60 -
        // kBaseRaftReach to both ring and border, while a reach of 1 adds nothing.
        const float grow = std::max(0.0f, reach - kBaseRaftReach);
        EXPECT_FLOAT_EQ(spawner.spawnRingRadius, kSpawnRingRadius + grow);
        EXPECT_FLOAT_EQ(spawner.borderHalfSize, kBorderHalfSize + grow);
        for (const eng::Transform* point : spawner.GetTransform().Children()) {
            const glm::vec3 at = point->Position();
            // Height is left out, as the ring is measured across the water.
            EXPECT_NEAR(glm::length(glm::vec2(at.x, at.z)), kSpawnRingRadius + grow, 1e-3f);
            EXPECT_NEAR(glm::dot(point->Forward(), glm::normalize(-at)), 1.0f, 1e-4f);
        }
        for (const eng::GameObject* wall : walls) {
            const eng::Aabb box = wall->GetComponent<eng::BoxCollider>()->GetBounds();
            // Each wall stands on the square, clear of the raft, and spans it.
            const glm::vec3 mid = (box.min + box.max) * 0.5f;
            // A wall's centre is offset along one ground axis, so the larger of |x| and |z| is its
            // distance from the middle, whichever side it stands on.
            EXPECT_NEAR(std::max(std::abs(mid.x), std::abs(mid.z)), kBorderHalfSize + grow, 1e-3f);
            // A wall longer than the full side of the square leaves no gap at the corners for
            // debris to slip through.
            EXPECT_GT(std::max(box.max.x - box.min.x, box.max.z - box.min.z), 2.0f * (kBorderHalfSize + grow));
        }
    };
    expectFitted(kBaseRaftReach);
    spawner.FitToRaft(60.0f);
    Frame();
    expectFitted(60.0f);

    // Once the border is back at its starting size, the plank is 20 m outside it and the barrel 20
    // m inside. The pulled-in wall lands well short of the plank, so touching a wall cannot be
    // what returns it to the pool.
    eng::GameObject* plank = ocean.objController->GetObjRes(1);
    plank->GetTransform().SetPosition({0.0f, 0.0f, kBorderHalfSize + 20.0f});
    eng::GameObject* barrel = ocean.objController->GetObjRes(5);
    barrel->GetTransform().SetPosition({0.0f, 0.0f, kBorderHalfSize - 20.0f});
    Frame();
    spawner.FitToRaft(1.0f);  // smaller than the starting raft: the ring stays where it starts
    Frame();
    expectFitted(1.0f);
    EXPECT_FALSE(plank->ActiveSelf());
    EXPECT_TRUE(barrel->ActiveSelf());
}

// The unrotated plank drifts along +z from 3 m inside the border. At 1 m/s it has 2 m to go after
// the first second, and by 3.5 s it would be half a metre past the line.
TEST_F(OceanBuilderTest, DebrisDriftsPastTheRaftAndStopsAtTheBorder) {
    ObjectController& pools = *ocean.objController;
    eng::GameObject* plank = pools.GetObjRes(1);
    plank->GetTransform().SetPositionAndRotation({0.0f, 0.0f, kBorderHalfSize - 3.0f}, glm::quat(1, 0, 0, 0));
    // Set after GetObjRes, which picks a speed of its own and would overwrite this one.
    plank->GetComponent<BoxItem>()->speed = 1.0f;
    Seconds(1.0);
    EXPECT_TRUE(plank->ActiveSelf());
    Seconds(2.5);
    EXPECT_FALSE(plank->ActiveSelf());
}

// Follows the built hook through a real throw: Init first, then StartHookTrow, whose result says
// whether the throw was accepted.
TEST_F(OceanBuilderTest, HookIsReadyToThrowFromTheMainCamera) {
    HookController& hook = *ocean.hookController;
    ASSERT_TRUE(hook.startHook);
    EXPECT_EQ(hook.worldCam.Get(), eng::Camera::Main());
    EXPECT_TRUE(hook.startHook->GetTransform().IsChildOf(eng::Camera::Main()->GetTransform()));
    hook.Init();
    ASSERT_TRUE(hook.StartHookTrow());
    // Late enough for the hook to have left the hand and early enough for it to be still in the
    // air, so both flags must be set.
    Seconds(1.2);
    EXPECT_TRUE(hook.isThrow);
    EXPECT_TRUE(hook.isFly);
}

TEST_F(OceanBuilderTest, StateDumpListsFloatingDebrisAndTheHook) {
    ocean.hookController->Init();
    eng::GameObject* barrel = ocean.objController->GetObjRes(5);
    barrel->GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
    const nlohmann::json state = OceanState(world);
    // The pools hold many switched-off members, yet just the one handed out is listed.
    ASSERT_EQ(state["floating"].size(), 1u);
    const nlohmann::json& f = state["floating"][0];
    EXPECT_EQ(f["name"], "DebrisBarrel");
    // The kind is the pool index, so it matches the 5 passed to GetObjRes.
    EXPECT_EQ(f["kind"], 5);
    // Exact comparison works because no frame runs after the barrel is placed, so it has not
    // drifted, and these floats have no rounding.
    EXPECT_EQ(f["position"], nlohmann::json::array({3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(f["items"][0]["name"], "Plank");
    EXPECT_EQ(state["hook"]["isThrow"], false);
    EXPECT_EQ(state["hook"]["caught"], 0);
    EXPECT_TRUE(state["hook"]["position"].is_array());

    // The dump is a snapshot, so it has to be taken again after the barrel moves from its holder
    // to the hook.
    barrel->GetComponent<BoxItem>()->HookItem(ocean.hookController->hookTr->GetTransform());
    EXPECT_TRUE(OceanState(world)["floating"].empty());  // on the hook, no longer floating
}

}  // namespace
}  // namespace Tarnwick::ocean_test
