/*
 * Checks the timing, ammunition and reload rules of a gun, the distance fall-off of a hitscan hit,
 * and the flight, sticking and pooling of an arrow. The gun tests share a fixture: shots go
 * straight through the weapon's TryUseOnce, reloads run on the player's Reload activity, and
 * reserve rounds come from a global counter behind two links. That counter outlives each test, so
 * SetUp resets it. The arrow tests build their own worlds and tick them in steps of 0.02 s, while
 * the fall-off test needs no world.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/object_pool.h"
#include "game/equipment/shafted_projectile.h"
#include "game/equipment/weapon_item.h"
#include "game/framework/player.h"
#include "tests/game/equipment/bare_hands.h"

namespace Tarnwick {
namespace {

using Vornholt::Equipment::GunInfo;
using Vornholt::Equipment::GunSettings::HitscanImpact;

// The backpack's rounds, as the game controller's links give them.
int g_Reserve = 0;
// The item name is ignored: whatever the gun asks for is drawn from the one counter.
int CountAmmo(const std::string&) {
    return g_Reserve;
}
// Has no lower bound of its own, so the reserve stays at zero or above only if the caller takes no
// more than CountAmmo reported.
void TakeAmmo(const std::string&, int n) {
    g_Reserve -= n;
}

// A gun without models in an empty world: its shots meet nothing.
class RangedWeaponTest : public ::testing::Test {
protected:
    void SetUp() override {
        const test::BareHands rig = test::MakeBareHands(world);
        player = rig.player;
        hands = rig.hands;
        hands->links.countAmmo = &CountAmmo;
        hands->links.takeAmmo = &TakeAmmo;
        g_Reserve = 100;
        info.AmmoItem = "Bullet";
        info.Shooting.MagazineSize = 30;
        info.Shooting.FireDuration = 0.22f;
        info.Reloading.EmptyReloadDuration = 3.0f;
        eng::GameObject* go = world.CreateObject("Gun");
        gun = go->AddComponent<WeaponItem>();
        gun->weaponName = "Gun";
        gun->wpnType = WeaponType::Projectile;
        // The gun points at the fixture's own settings, so a test can change the fire rate curve
        // between two shots and the next shot uses it.
        gun->equipmentInfo = &info;
        gun->eController = hands;
        // The gun has to be in the list, under the name used below, before the hands are
        // initialised and asked to select it.
        hands->weapons.push_back(gun);
        hands->InitStart();
        hands->SelectWpnMethod("Gun");
    }
    void Run(float seconds) {
        // The 1e-4 margin keeps rounding in the summed steps from adding a tick: Run(0.1f) makes
        // ten.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) world.Tick(0.01);
    }
    bool Fire() { return gun->TryUseOnce(rays, 0); }
    // Seconds until the next shot is allowed after one fired now.
    float Gap() {
        // Clears the lock left by earlier shots, so this one is allowed at once and the time left
        // afterwards is the gap it set. Each call uses up a round.
        gun->m_NextTimeCanUse = 0.0f;
        EXPECT_TRUE(Fire());
        return gun->m_NextTimeCanUse - eng::Time::Now();
    }

    eng::World world;
    Vornholt::Player* player = nullptr;
    EquipmentController* hands = nullptr;
    WeaponItem* gun = nullptr;
    GunInfo info;
    std::vector<eng::Ray> rays{eng::Ray({0, 0, 0}, {0, 0, 1})};
};

TEST_F(RangedWeaponTest, TheFireRateCurveSetsTheGapBetweenShotsWithinItsClamp) {
    Run(0.1f);
    // Without a curve the gap is FireDuration itself.
    EXPECT_NEAR(Gap(), 0.22f, 1e-4f);
    EXPECT_FALSE(Fire());  // too soon
    Run(0.23f);
    EXPECT_TRUE(Fire());
    // The gap is FireDuration times one over the curve's value, with that factor held between 0.1
    // and 10: 0.22 x 10 = 2.2 here, and 0.22 x 0.1 = 0.022 for the curve below.
    info.Shooting.FireRateOverTime = eng::AnimationCurve::Constant(0.0f, 1.0f, 0.05f);
    EXPECT_NEAR(Gap(), 2.2f, 1e-4f);  // 1 / 0.05 = 20, clamped to 10
    info.Shooting.FireRateOverTime = eng::AnimationCurve::Constant(0.0f, 1.0f, 20.0f);
    EXPECT_NEAR(Gap(), 0.022f, 1e-4f);  // 1 / 20, raised to the floor 0.1
    // Four shots went off, three inside Gap and one fired directly, so 30 - 4 = 26. The refused
    // one cost nothing.
    EXPECT_EQ(gun->ammo, 26);
    EXPECT_EQ(gun->LastShot().surface, "");  // nothing within reach
}

TEST_F(RangedWeaponTest, AnEmptyMagazineDryFiresAndAReloadFillsItFromTheReserveOnlyWhenItRunsToItsEnd) {
    EXPECT_FALSE(player->Reload.TryStart());  // a full magazine is not reloaded
    gun->ammo = 0;
    Run(0.5f);
    EXPECT_FALSE(Fire());
    // The attempt reports failure but is still counted, and it locks the gun for a while just as a
    // shot would.
    EXPECT_EQ(gun->DryFires(), 1);
    EXPECT_NEAR(gun->m_NextTimeCanUse - eng::Time::Now(), WeaponItem::kDryFireLockSeconds, 1e-4f);

    g_Reserve = 12;
    ASSERT_TRUE(player->Reload.TryStart());
    // The magazine has room for 30 but the reserve holds 12, and the smaller number wins. It is
    // fixed when the reload starts, while the rounds themselves move only at the end.
    EXPECT_EQ(gun->m_AmmoToAdd, 12);           // only what the backpack holds
    EXPECT_FALSE(player->Reload.TryStart());  // one at a time
    Run(2.95f);
    player->Reload.ForceStop();  // cut just before its end: nothing goes in
    // Stopped at 2.95 s of 3.0 s, the reload has changed neither count, so breaking it off loses
    // no rounds.
    EXPECT_EQ(gun->ammo, 0);
    EXPECT_EQ(g_Reserve, 12);
    ASSERT_TRUE(player->Reload.TryStart());  // and it may start again at once
    // Just past the 3.0 s duration, so the reload must have ended by itself.
    Run(3.05f);
    EXPECT_FALSE(player->Reload.Active());
    EXPECT_EQ(gun->ammo, 12);
    EXPECT_EQ(g_Reserve, 0);

    gun->ammo = 29;  // even one short plays the whole empty reload, but the reserve is empty
    EXPECT_FALSE(player->Reload.TryStart());
    g_Reserve = 5;
    ASSERT_TRUE(player->Reload.TryStart());
    // Only one round is missing, yet the full 3.0 s apply: nothing has changed at 2.9 s, and by
    // 3.1 s one round has moved, leaving 5 - 1 = 4 in reserve.
    Run(2.9f);
    EXPECT_EQ(gun->ammo, 29);
    Run(0.2f);
    EXPECT_EQ(gun->ammo, 30);
    EXPECT_EQ(g_Reserve, 4);
}

TEST(HitscanImpactTest, TheFallOffIsFullAtTheMuzzleHalfAtFourFifthsAndNothingFromTheEndOfItsReach) {
    const HitscanImpact impact;
    // The reach is 150, so 120 is four fifths of it and halves the impulse of 15 to 7.5. Distances
    // below zero count as zero, and those past the reach give nothing.
    EXPECT_FLOAT_EQ(impact.GetImpulseAtDistance(0.0f), 15.0f);
    EXPECT_FLOAT_EQ(impact.GetImpulseAtDistance(-5.0f), 15.0f);
    EXPECT_NEAR(impact.GetImpulseAtDistance(120.0f), 7.5f, 1e-4f);
    EXPECT_NEAR(impact.GetDamageAtDistance(150.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(impact.GetDamageAtDistance(400.0f), 0.0f, 1e-5f);
    // The same fall-off applied to a value from the caller: half of 10 at 120.
    EXPECT_NEAR(impact.ApplyCurveToValue(10.0f, 120.0f), 5.0f, 1e-4f);
    HitscanImpact none;
    none.m_MaxDistance = 0.0f;  // no reach: nothing at any distance, and no division by zero
    EXPECT_NEAR(none.GetImpulseAtDistance(1.0f), 0.0f, 1e-5f);
}

TEST(ShaftedProjectileTest, AnArrowThatMeetsNothingFollowsTheBallisticPathAndGoesAfterItsTime) {
    eng::World world;
    eng::GameObject* go = world.CreateObject("Arrow");
    auto* arrow = go->AddComponent<Vornholt::ShaftedProjectile>();
    const glm::vec3 p0{0.0f, 2.0f, 0.0f}, v0{0.0f, 6.0f, 20.0f};
    go->GetTransform().SetPosition(p0);
    arrow->Launch(v0);
    const glm::vec3 g = eng::Physics::Gravity();
    // A hundred ticks make 2 s, so z should be 20 x 2 = 40 and y should be 2 + 6 x 2 plus
    // gravity's share. Many small steps have to agree with the single formula.
    for (int i = 0; i < 100; ++i) world.Tick(0.02);
    const float t = 100 * 0.02f;
    const glm::vec3 expected = p0 + v0 * t + 0.5f * g * t * t;
    const glm::vec3 at = go->GetTransform().Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 2e-3f);
    EXPECT_NEAR(at.z, expected.z, 2e-3f);
    // It points along its flight.
    const glm::vec3 v = v0 + g * t;
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(go->GetTransform().Forward(), glm::normalize(v)), 1.0f, 1e-4f);
    // Another 8.2 s, 10.2 s in all, outlasts the arrow's time. It is switched off and not
    // destroyed, so the object can still be read.
    for (int i = 0; i < 410; ++i) world.Tick(0.02);
    EXPECT_FALSE(go->ActiveSelf());
}

// A pooled arrow sticks into one piece after another over a game: only the
// piece it is stuck in now may be left out of its collisions.
TEST(ShaftedProjectileTest, AnArrowIgnoresOnlyWhatItIsStuckInAndForgetsItWhenBackInItsPool) {
    eng::World world;
    auto* pooling = world.CreateObject("Pooling")->AddComponent<Vornholt::Pooling::PoolingManager>();
    // The pool starts with one arrow and may hold only one, so the second shot must reuse the
    // arrow of the first; the test depends on that.
    pooling->CreatePool(
        [](eng::World& w, eng::Transform* parent) {
            eng::GameObject* go = w.CreateObject("Arrow", parent);
            auto* collider = go->AddComponent<eng::BoxCollider>(glm::vec3(0.08f, 0.08f, 0.7f));
            auto* arrow = go->AddComponent<Vornholt::ShaftedProjectile>();
            // Every layer bit is set, so the walls are hit whatever layer they are on.
            arrow->m_Mask = ~0u;
            arrow->m_Collider = collider;
            return go;
        },
        1, 1, false, "Arrow", std::numeric_limits<float>::infinity());
    eng::Collider* walls[2];
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* wall = world.CreateObject("Wall");
        // The walls stand 10 apart in x and 5 ahead in z, so the x passed to shootAt chooses which
        // one is hit.
        wall->GetTransform().SetPosition({i * 10.0f, 0.0f, 5.0f});
        walls[i] = wall->AddComponent<eng::BoxCollider>(glm::vec3(2.0f, 2.0f, 0.5f));
    }
    auto shootAt = [&](float x) {
        Vornholt::Pooling::PoolableObject* obj = pooling->GetObject("Arrow", {x, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        auto* arrow = obj ? obj->GetComponent<Vornholt::ShaftedProjectile>() : nullptr;
        if (!arrow) return static_cast<Vornholt::ShaftedProjectile*>(nullptr);
        arrow->m_Pooling = pooling;
        arrow->Launch({0.0f, 0.0f, 30.0f});
        // At 30 m/s a tick covers 0.6 m and the wall is about 5 m off, so some nine ticks are
        // enough. The cap of 30 ends the loop if the arrow misses, and the caller's check on Stuck
        // then fails.
        for (int i = 0; i < 30 && !arrow->Stuck(); ++i) world.Tick(0.02);
        return arrow;
    };
    Vornholt::ShaftedProjectile* arrow = shootAt(0.0f);
    ASSERT_TRUE(arrow && arrow->Stuck());
    // Stays valid across the release, because the pool keeps the arrow and hands the same one out
    // again.
    eng::Collider& own = *arrow->m_Collider;
    EXPECT_TRUE(eng::Physics::GetIgnoreCollision(own, *walls[0]));

    // Going back to the pool has to lift the exception for the first wall, before any new shot.
    pooling->ReleaseObject(arrow->GetGameObject().GetComponent<Vornholt::Pooling::PoolableObject>());
    EXPECT_FALSE(eng::Physics::GetIgnoreCollision(own, *walls[0]));

    // The one arrow of the pool again, into the other wall.
    ASSERT_EQ(shootAt(10.0f), arrow);
    ASSERT_TRUE(arrow->Stuck());
    // Stuck once more, the arrow may ignore the second wall only; an exception left from the first
    // flight would show here.
    EXPECT_FALSE(eng::Physics::GetIgnoreCollision(own, *walls[0]));
    EXPECT_TRUE(eng::Physics::GetIgnoreCollision(own, *walls[1]));
}

}  // namespace
}  // namespace Tarnwick
