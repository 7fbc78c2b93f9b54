// Item bags in the world: taken they fly into the view and go back to their
// pool; taken in part they spin; dropped they are thrown ahead of the camera.
// What a take puts into the backpack is the game controller's, tested on the
// whole scene (tests/game/scenes/take_test.cpp).
#include <cmath>

#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/inventory/item_pickup.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

using Tarnwick::ItemPickup;

// A fixed step keeps the flight times below exact to the frame.
constexpr double kFrame = 1.0 / 60.0;

// Adds physics, a camera and one bag to the backpack fixture. The physics system is in the world
// before the bag is created and before the first frame runs.
class BagTest : public InventoryTest {
protected:
    BagTest() {
        world.AddSystem<eng::PhysicsWorld>();
        eng::GameObject* view = world.CreateObject("WorldCamera");
        view->SetTag("MainCamera");
        view->GetTransform().SetPosition({0.0f, 1.6f, 0.0f});
        // Turned on two axes, so that forward and up do not lie along world axes and a mixed-up
        // axis would show in the results.
        view->GetTransform().SetEulerAngles({20.0f, 30.0f, 0.0f});
        cam = view->AddComponent<eng::Camera>();
        bag = world.Instantiate(Tarnwick::kBagTemplate, {0.4f, 1.0f, 1.2f}, glm::quat(1, 0, 0, 0))
                  ->GetComponent<ItemPickup>();
        world.Tick(kFrame);  // the bag's Start finds its body
    }

    void RunFor(double seconds) {
        // The small margin keeps rounding in the summed time from adding a frame: 0.2 seconds is
        // 12 frames, not 13.
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world.Tick(kFrame);
    }

    // The end point of a taken bag's flight, 0.6 ahead of the camera and 0.3 below its line of
    // sight, worked out here independently of the bag.
    glm::vec3 ViewPoint() const {
        const eng::Transform& t = cam->GetTransform();
        return t.Position() + t.Forward() * 0.6f - t.Up() * 0.3f;
    }

    eng::Camera* cam = nullptr;
    ItemPickup* bag = nullptr;
};

TEST_F(BagTest, ATakenBagFliesIntoTheViewWithItsColliderOffAndGoesBackToItsPool) {
    bag->Init(4, "Rope");
    const glm::vec3 start = bag->GetTransform().Position();

    bag->TakeObj();
    ASSERT_TRUE(bag->isUpd);

    // The bag is halfway after 0.2 seconds, which fits an even flight of 0.4. It is therefore
    // still active at 0.35 seconds and gone at 0.45.
    RunFor(0.2);
    EXPECT_FALSE(bag->col->Enabled());
    EXPECT_TRUE(bag->rb->IsKinematic());
    const glm::vec3 halfway = start + (ViewPoint() - start) * 0.5f;
    EXPECT_LT(glm::distance(bag->GetTransform().Position(), halfway), 0.01f);

    RunFor(0.15);
    EXPECT_TRUE(bag->GetGameObject().ActiveSelf());
    RunFor(0.1);
    EXPECT_FALSE(bag->GetGameObject().ActiveSelf());
    EXPECT_LT(glm::distance(bag->GetTransform().Position(), ViewPoint()), 1e-3f);
    // A pooled bag is used again, so the collider, the body and both timers must be back in their
    // resting state, or the next bag would start in mid-flight.
    EXPECT_TRUE(bag->col->Enabled());
    EXPECT_FALSE(bag->rb->IsKinematic());
    EXPECT_FALSE(bag->isUpd);
    EXPECT_EQ(bag->currentLerpTime, 0.0f);
    EXPECT_EQ(bag->timerTake, 0.0f);
}

TEST_F(BagTest, APartlyTakenBagSpinsInPlace) {
    bag->TakeForce();
    EXPECT_FALSE(bag->isUpd);
    const glm::vec3 spin = bag->rb->AngularVelocity();
    EXPECT_EQ(spin.y, 0.0f);
    // The sign is random, so only the size of the spin is held to the limits.
    for (float axis : {spin.x, spin.z}) {
        EXPECT_GE(std::abs(axis), ItemPickup::kSpinMin);
        EXPECT_LE(std::abs(axis), ItemPickup::kSpinMax);
    }
    // A second is more than twice the flight time, so a bag that is still active was not taken.
    RunFor(1.0);
    EXPECT_TRUE(bag->GetGameObject().ActiveSelf());
}

TEST_F(BagTest, PartTakeSpinsTakeEitherSignOnBothAxes) {
    // Both signs must turn up on both axes within 40 throws; the seed keeps the outcome the same
    // on each run.
    eng::Random::Seed(5);
    bool negX = false, posX = false, negZ = false, posZ = false;
    for (int i = 0; i < 40; ++i) {
        bag->TakeForce();
        const glm::vec3 spin = bag->rb->AngularVelocity();
        (spin.x < 0.0f ? negX : posX) = true;
        (spin.z < 0.0f ? negZ : posZ) = true;
    }
    EXPECT_TRUE(negX && posX && negZ && posZ);
}

TEST_F(BagTest, ADroppedBagIsThrownAlongTheCameraWithARandomSpin) {
    // Marks the bag as already taken, to show that Init makes it available again.
    bag->isTake = true;
    bag->Init(3, "Plank");
    EXPECT_FALSE(bag->isTake);
    EXPECT_EQ(bag->nameItem, "Plank");
    EXPECT_EQ(bag->countItems, 3);

    // Back from its pool after a long fall.
    bag->rb->SetVelocity({0.0f, -18.0f, 0.0f});
    // Switching the object off and on imitates the trip through the pool. The falling speed of 18
    // must not add to the throw, so the velocity afterwards is compared with the throw alone.
    bag->GetGameObject().SetActive(false);
    bag->GetGameObject().SetActive(true);
    bag->DropItem();

    const glm::vec3 thrown = bag->rb->Velocity();
    const glm::vec3 expected = cam->GetTransform().Forward() * ItemPickup::kDropSpeed;
    EXPECT_LT(glm::distance(thrown, expected), 1e-4f);
    EXPECT_GT(glm::length(bag->rb->AngularVelocity()), 0.0f);
}

}  // namespace
}  // namespace inventory_test
