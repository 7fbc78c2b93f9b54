/*
 * Drives the controller through item selection, timed hand-overs, use and ray spread with items
 * that have no models. The fixture builds four items sharing one equip delay, leaves them inactive
 * and has the controller take out the first. A hand-over runs in two halves of that delay: the
 * held item is put away, then the new one comes out, and SelectWeapon is refused until both are
 * done. Time moves through Run in 0.01 s ticks, so the tests can place their checks inside either
 * half.
 */
#include "game/equipment/equipment_controller.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "game/equipment/weapon_item.h"
#include "game/framework/player.h"
#include "tests/game/equipment/bare_hands.h"

namespace Tarnwick {
namespace {

using Vornholt::Equipment::MeleeWeaponInfo;
using Vornholt::Equipment::UnarmedInfo;

// Bare hands, the hook, the hammer and an axe, without models: enough to
// follow selection, hand-over and use.
class EquipmentControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const test::BareHands rig = test::MakeBareHands(world);
        player = rig.player;
        hands = rig.hands;
        // One swing with a 0.5 s cooldown, the time the use test waits out.
        unarmed.MeleeSettings.Swings.resize(1);
        unarmed.MeleeSettings.Swings[0].Cooldown = 0.5f;
        axeInfo.MeleeSettings.Swings.resize(1);
        for (auto* info : {static_cast<Vornholt::Equipment::EquipmentItemInfo*>(&unarmed),
                           static_cast<Vornholt::Equipment::EquipmentItemInfo*>(&axeInfo)}) {
            info->Equipping.Duration = 0.3f;
            info->Unequipping.Duration = 0.2f;
        }
        Add("Unarmed", WeaponType::Unarmed, &unarmed);
        Add("Hook", WeaponType::Hook, &axeInfo);
        Add("Hammer", WeaponType::Hammer, &axeInfo);
        Add("Axe", WeaponType::Melee, &axeInfo);
        // Comes after the Adds because it takes the first item from the list, which is why the
        // tests start with Unarmed in hand.
        hands->InitStart();
    }

    void Add(const char* name, WeaponType type, const Vornholt::Equipment::EquipmentItemInfo* info) {
        eng::GameObject* go = world.CreateObject(name);
        auto* item = go->AddComponent<WeaponItem>();
        item->weaponName = name;
        item->wpnType = type;
        item->equipmentInfo = info;
        item->eController = hands;
        item->delayEquip = kDelay;
        go->SetActive(false);
        hands->weapons.push_back(item);
    }

    void Run(float seconds) {
        // The margin covers the error a float gathers over many 0.01 steps, so no extra tick slips
        // in.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) world.Tick(0.01);
    }
    std::string Held() const { return hands->weaponItm ? hands->weaponItm->weaponName : "none"; }
    int ActiveItems() const {
        int n = 0;
        for (const WeaponItem* w : hands->weapons) n += w->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }

    // Half of a hand-over, so 2 * kDelay + 0.05 in the tests runs past a whole one.
    static constexpr float kDelay = 0.25f;
    eng::World world;
    Vornholt::Player* player = nullptr;
    EquipmentController* hands = nullptr;
    UnarmedInfo unarmed;
    MeleeWeaponInfo axeInfo;
};

TEST_F(EquipmentControllerTest, AHandOverPutsAwayThenTakesOutAndRefusesSelectionsUntilItEnds) {
    ASSERT_EQ(Held(), "Unarmed");
    hands->SelectWeapon("Axe", false, false);
    EXPECT_TRUE(hands->isBlockSelect);
    // At 0.20 s the first half is still running; 0.1 s later, at 0.30, the second half has begun,
    // and it ends at 0.50.
    Run(kDelay - 0.05f);
    EXPECT_EQ(Held(), "Unarmed") << "still putting the hands away";
    hands->SelectWeapon("Hook", false, false);  // refused while changing
    Run(0.1f);
    EXPECT_EQ(Held(), "Axe");
    EXPECT_TRUE(hands->isBlockSelect) << "the second half of the hand-over";
    Run(kDelay);
    EXPECT_FALSE(hands->isBlockSelect);
    EXPECT_EQ(Held(), "Axe");
    EXPECT_EQ(ActiveItems(), 1);
    hands->SelectWeapon("No Such Item", false, false);
    Run(2 * kDelay + 0.05f);
    EXPECT_EQ(Held(), "Unarmed") << "an unknown name takes the first item";
}

TEST_F(EquipmentControllerTest, ToolsAreNeverRememberedAndAQuickCancelNeverLeavesTheHammer) {
    // With the second argument true the item is in hand at once, with no hand-over to wait for.
    hands->SelectWeapon("Axe", true, false);
    hands->SelectWeapon("Hook", false, false);
    Run(2 * kDelay + 0.05f);
    EXPECT_EQ(hands->oldWpn, "Axe");
    hands->SelectWeapon("Hammer", false, false);  // build mode from the hook
    Run(2 * kDelay + 0.05f);
    EXPECT_EQ(Held(), "Hammer");
    EXPECT_EQ(hands->oldWpn, "Axe") << "the hook is not a place to go back to";
    hands->SelectOldWeapon();
    Run(2 * kDelay + 0.05f);
    EXPECT_EQ(Held(), "Axe");

    // Build mode entered and cancelled at once, in either half of the hand-over.
    for (float cancelAfter : {0.05f, kDelay + 0.05f}) {
        hands->SelectWeapon("Hammer", false, false);
        // 0.05 s falls in the first half, 0.30 s in the second.
        Run(cancelAfter);
        hands->SelectOldWeapon();
        // Time for two full hand-overs, to the hammer and back: 4 * 0.25 = 1 s, plus 0.1.
        Run(4 * kDelay + 0.1f);
        EXPECT_EQ(Held(), "Axe") << "cancelled " << cancelAfter << " s into the hand-over";
        EXPECT_EQ(ActiveItems(), 1);
        EXPECT_FALSE(hands->isBlockSelect);
    }
}

TEST_F(EquipmentControllerTest, AStartSelectionWhileHoldingLeavesOneItemActive) {
    hands->SelectWeapon("Axe", true, false);
    hands->SelectWeapon("Hook", true, false);
    EXPECT_EQ(Held(), "Hook");
    EXPECT_EQ(ActiveItems(), 1);
}

TEST_F(EquipmentControllerTest, BareHandsRiseOnTheFirstPressAndSwingOnTheNext) {
    Run(0.6f);  // past the take-out and the first swing's cooldown
    // The first press just raises the arms and counts as a failed try; the swing needs a second.
    EXPECT_FALSE(player->UseItem.Try(false, 0));
    EXPECT_TRUE(hands->weaponItm->m_ArmsAreVisible);
    EXPECT_TRUE(player->UseItem.Try(false, 0));
    EXPECT_FALSE(player->UseItem.Try(false, 0)) << "within the swing's cooldown";
    EXPECT_TRUE(hands->UsingItem.Active());
    player->IsGrounded.Set(false);
    // Waits out the 0.5 s cooldown so that the refusal below can only come from being off the
    // ground.
    Run(0.6f);
    EXPECT_FALSE(player->UseItem.Try(false, 0)) << "no punches in mid-air";
}

TEST_F(EquipmentControllerTest, UseRaysFollowTheSpreadOfWhatThePlayerDoes) {
    eng::Random::Seed(7);
    // Gives the widest angle in degrees between a ray and forward. The dot product is clamped
    // because rounding can push it past 1, where acos returns NaN.
    const auto maxAngle = [&](int rays, float mod) {
        float worst = 0.0f;
        const auto& out = hands->GenerateItemUseRays(*hands->m_ItemUseTransform, rays, mod);
        EXPECT_EQ(out.size(), static_cast<size_t>(rays));
        for (const eng::Ray& r : out)
            worst = std::max(
                worst,
                glm::degrees(std::acos(std::clamp(glm::dot(r.direction, eng::kForward), -1.0f, 1.0f))));
        return worst;
    };
    EXPECT_NEAR(maxAngle(5, 0.0f), 0.0f, 1e-3f);
    const float still = maxAngle(200, 2.0f);
    // Spread of up to 2 degrees on each of two axes can reach 2 * sqrt(2), about 2.83 degrees, at
    // the corner.
    EXPECT_LE(still, 2.0f * std::sqrt(2.0f) + 0.01f);
    EXPECT_GT(still, 1.5f);
    player->Jump.ForceStart();
    EXPECT_GT(maxAngle(200, 2.0f), still * 1.2f) << "jumping spreads by JumpSpreadMod";
    player->Aim.SetStartTryer({});
    EXPECT_FLOAT_EQ(hands->SpreadFactor(), hands->m_UseRaySpread.JumpSpreadMod);
    // Jumping ends first so that walking decides the factor; aiming then multiplies it.
    player->Jump.ForceStop();
    player->Walk.ForceStart();
    player->Aim.ForceStart();
    EXPECT_FLOAT_EQ(hands->SpreadFactor(),
                    hands->m_UseRaySpread.WalkSpreadMod * hands->m_UseRaySpread.AimSpreadMod);
    hands->_player = nullptr;
    EXPECT_FLOAT_EQ(hands->SpreadFactor(), 1.0f) << "without a player the item's own spread alone";
}

}  // namespace
}  // namespace Tarnwick
