// The character controller on known geometry: floors of boxes, edges,
// ceilings, walls, slopes, steps and bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/controller_collider_hit.h"
#include "physics_fixture.h"

namespace {

using eng::CollisionFlags;
using physics_test::PhysicsFixture;

constexpr float kDt = 0.02f;
// The gap the controller keeps from surfaces, so resting feet are at 0.08 and not at 0. No test
// sets it, so it has to match the width the controller starts with.
constexpr float kSkin = 0.08f;

// Drives a controller the way the player's movement does: a fixed push of
// one unit down while grounded, gravity while airborne.
struct Walker {
    eng::CharacterController* controller;
    float verticalSpeed = 0.0f;
    int landings = 0;

    CollisionFlags Frame(const glm::vec3& horizontalVelocity) {
        // Read before Move, which updates the grounded state; the landing count below needs the
        // value from before the step.
        bool wasGrounded = controller->IsGrounded();
        glm::vec3 motion = horizontalVelocity * kDt;
        if (wasGrounded) {
            verticalSpeed = 0.0f;
            // A distance, not a speed, so it is not scaled by kDt. The full unit keeps contact on
            // steps and slopes down, and is also how far a walker may drop in the frame it leaves
            // an edge.
            motion.y = -1.0f;
        } else {
            // Speed changes before it is used, so the first airborne frame already falls 20 * 0.02
            // * 0.02 = 0.008.
            verticalSpeed -= 20.0f * kDt;
            motion.y = verticalSpeed * kDt;
        }
        CollisionFlags flags = controller->Move(motion);
        // Counts only the change from air to ground. A controller that starts above the floor
        // therefore scores one landing while it settles.
        if (HasFlag(flags, CollisionFlags::Below) && !wasGrounded) ++landings;
        return flags;
    }
    glm::vec3 Feet() const { return controller->GetTransform().Position(); }
};

class ControllerTest : public PhysicsFixture {
protected:
    void SetUp() override { world.Tick(kDt); }  // a frame time for velocities

    eng::CharacterController* Player(const glm::vec3& feet) {
        eng::GameObject* go = Place("player", feet);
        auto* c = go->AddComponent<eng::CharacterController>();
        // The capsule is 2 high, so a centre 1 above the origin puts its bottom at the object's
        // position. That is what lets tests read the position as the feet.
        c->SetCenter({0, 1, 0});
        return c;
    }
    // Tiles of 2 x 2 with their tops at y = 0, covering [-size, size] in x and z.
    void FloorOfBoxes(float size) {
        // The first centre sits half a tile inside the border: size 4 gives -3, -1, 1 and 3.
        // Separate boxes leave seams at even coordinates, which a single large box would not.
        for (float x = -size + 1; x < size; x += 2)
            for (float z = -size + 1; z < size; z += 2) Box({x, -0.1f, z}, {2, 0.2f, 2});
    }
    // A 4 long ramp rising toward +x whose top surface starts at (foot, 0).
    void Ramp(float foot, float degrees) {
        float a = glm::radians(degrees);
        glm::vec3 center(foot + 2 * std::cos(a) + 0.1f * std::sin(a), 2 * std::sin(a) - 0.1f * std::cos(a),
                         0);
        Box(center, {4, 0.2f, 4}, 0, glm::angleAxis(a, glm::vec3(0, 0, 1)));
    }
    // Lets the walker settle on the ground.
    void Settle(Walker& w) {
        // After n frames of free fall the drop is 0.004 * n * (n + 1), so 30 frames cover about
        // 3.7 units. A start at 0.5 lands in about 10 frames, and the rest let it stand.
        for (int i = 0; i < 30; ++i) w.Frame(glm::vec3(0));
    }
};

TEST_F(ControllerTest, WalksAcrossAFloorOfBoxes) {
    FloorOfBoxes(10);
    Walker w{Player({0.3f, 0.5f, 0.2f})};
    Settle(w);
    ASSERT_TRUE(w.controller->IsGrounded());
    EXPECT_NEAR(w.Feet().y, kSkin, 0.01f);
    for (int i = 0; i < 100; ++i) {
        // Each frame covers 0.05, so 100 frames go from x = 0.3 to 5.3 and cross the seams at 2
        // and 4, while the capsule also straddles the seam along z = 0.
        CollisionFlags flags = w.Frame({2.5f, 0, 0});
        ASSERT_TRUE(HasFlag(flags, CollisionFlags::Below)) << "frame " << i;
        ASSERT_FALSE(HasFlag(flags, CollisionFlags::Sides)) << "snagged on a seam at frame " << i;
    }
    EXPECT_NEAR(w.Feet().x, 0.3f + 5.0f, 0.01f);
    EXPECT_NEAR(w.Feet().y, kSkin, 0.01f);
    EXPECT_NEAR(w.controller->Velocity().x, 2.5f, 0.01f);
    // The one landing is from settling; a second would mean contact was lost somewhere on the flat
    // floor.
    EXPECT_EQ(w.landings, 1);
}

TEST_F(ControllerTest, FallsOffTheEdgeAndLandsOnceBelow) {
    FloorOfBoxes(4);
    Box({10, -3.1f, 0}, {12, 0.2f, 8});  // a lower deck 3 below, from x = 4
    Walker w{Player({3, 0.1f, 0})};
    Settle(w);
    int airborneFrames = 0;
    // The walk covers 150 * 0.04 = 6 units and ends near x = 9, well within the deck, which
    // reaches from 4 to 16.
    for (int i = 0; i < 150; ++i) {
        w.Frame({2.0f, 0, 0});
        if (!w.controller->IsGrounded()) ++airborneFrames;
    }
    // The downward push takes at most 1 of the 3 units in the frame that leaves the edge. Falling
    // the other 2 from rest takes about 22 frames, so far fewer would mean the walker was snapped
    // down to the deck.
    EXPECT_GT(airborneFrames, 10);
    EXPECT_EQ(w.landings, 2) << "on the floor, then on the deck";
    EXPECT_NEAR(w.Feet().y, -3 + kSkin, 0.01f);
    EXPECT_TRUE(w.controller->IsGrounded());
}

TEST_F(ControllerTest, BumpsItsHeadAbove) {
    FloorOfBoxes(4);
    Box({0, 3.0f, 0}, {4, 1, 4});  // ceiling underside at 2.5
    eng::CharacterController* c = Player({0, kSkin, 0});
    // The head starts at 2.08 and has to stop a skin width under the ceiling, at 2.42, so only
    // 0.34 of the requested 1.0 is travelled.
    CollisionFlags flags = c->Move({0, 1.0f, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
    EXPECT_FALSE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_NEAR(c->GetTransform().Position().y, 2.5f - 2.0f - kSkin, 0.01f);
    flags = c->Move({0, -1.0f, 0});
    // Exact equality also shows that Above from the previous move is gone: the flags describe one
    // move, not a history.
    EXPECT_EQ(flags, CollisionFlags::Below);
}

TEST_F(ControllerTest, SlidesAlongAWall) {
    FloorOfBoxes(10);
    Box({0, 1, 1.5f}, {20, 2, 1});  // wall face at z = 1
    Walker w{Player({0, 0.1f, 0})};
    Settle(w);
    bool touchedSide = false;
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1)) * 3.0f;
    for (int i = 0; i < 50; ++i) touchedSide |= HasFlag(w.Frame(diagonal), CollisionFlags::Sides);
    EXPECT_TRUE(touchedSide);
    // The capsule's radius of 0.5 plus the skin keeps its axis 0.58 from the wall face, at z =
    // 0.42.
    EXPECT_NEAR(w.Feet().z, 1.0f - 0.5f - kSkin, 0.01f);
    // Along the wall it keeps the whole of its x motion.
    EXPECT_NEAR(w.Feet().x, diagonal.x * kDt * 50, 0.05f);
    EXPECT_NEAR(w.Feet().y, kSkin, 0.01f);
}

TEST_F(ControllerTest, StopsInACorner) {
    FloorOfBoxes(10);
    Box({0, 1, 1.5f}, {20, 2, 1});  // wall at z = 1
    Box({1.5f, 1, 0}, {1, 2, 20});  // wall at x = 1
    Walker w{Player({0, 0.1f, 0})};
    Settle(w);
    // Sliding off one wall pushes into the other, so both limits have to hold at once without the
    // walker being squeezed through or jittering away.
    for (int i = 0; i < 50; ++i) w.Frame(glm::normalize(glm::vec3(1, 0, 1)) * 3.0f);
    EXPECT_NEAR(w.Feet().x, 0.42f, 0.01f);
    EXPECT_NEAR(w.Feet().z, 0.42f, 0.01f);
}

TEST_F(ControllerTest, SlopesUpToTheLimitAreWalkable) {
    struct Case {
        float degrees;
        bool climbs;
    };
    // The slope limit is not set here; the angles bracket the one the controller starts with,
    // between 40 and 50 degrees.
    for (Case c : {Case{20, true}, Case{40, true}, Case{50, false}, Case{70, false}}) {
        SCOPED_TRACE(c.degrees);
        // Each angle gets a fresh world, separate from the fixture's, so no ramp from an earlier
        // case stands in the way. The tick gives it a frame time.
        eng::World w;
        w.AddSystem<eng::PhysicsWorld>();
        w.Tick(kDt);
        auto box = [&](const glm::vec3& p, const glm::vec3& size, const glm::quat& q) {
            eng::GameObject* go = w.CreateObject("box");
            go->GetTransform().SetPositionAndRotation(p, q);
            go->AddComponent<eng::BoxCollider>(size);
        };
        box({0, -0.1f, 0}, {20, 0.2f, 20}, glm::quat(1, 0, 0, 0));
        float a = glm::radians(c.degrees);
        // Places the box so that the lower edge of its top face is at (1.5, 0). That corner is
        // (-2, 0.1) from the centre before turning, and the sums cancel its rotated offset. At 20
        // degrees the centre is about (3.41, 0.59).
        box({1.5f + 2 * std::cos(a) + 0.1f * std::sin(a), 2 * std::sin(a) - 0.1f * std::cos(a), 0},
            {4, 0.2f, 4}, glm::angleAxis(a, glm::vec3(0, 0, 1)));
        eng::GameObject* player = w.CreateObject("player");
        player->GetTransform().SetPosition({0, 0.1f, 0});
        auto* controller = player->AddComponent<eng::CharacterController>();
        controller->SetCenter({0, 1, 0});
        Walker walker{controller};
        for (int i = 0; i < 30; ++i) walker.Frame(glm::vec3(0));
        float highest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            walker.Frame({2.5f, 0, 0});
            // The peak is kept rather than the final height, since the walker may pass the top of
            // the ramp and come down before the loop ends.
            highest = std::max(highest, walker.Feet().y);
        }
        if (c.climbs) {
            EXPECT_GT(highest, 1.0f);
            EXPECT_TRUE(controller->IsGrounded());
        } else {
            // A small rise at the foot is tolerated, but not progress up the ramp.
            EXPECT_LT(highest, 0.3f) << "climbed a slope steeper than the limit";
        }
    }
}

TEST_F(ControllerTest, ClimbsStepsUpToTheStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    // As with the slopes, the heights bracket the step offset the controller starts with, between
    // 0.25 and 0.4.
    for (Case c : {Case{0.1f, true}, Case{0.25f, true}, Case{0.4f, false}}) {
        SCOPED_TRACE(c.height);
        eng::World w;
        w.AddSystem<eng::PhysicsWorld>();
        w.Tick(kDt);
        eng::GameObject* floor = w.CreateObject("floor");
        floor->GetTransform().SetPosition({0, -0.1f, 0});
        floor->AddComponent<eng::BoxCollider>(glm::vec3(20, 0.2f, 20));
        eng::GameObject* step = w.CreateObject("step");
        // Half the height puts the base of the step on the floor and its top at c.height; with a
        // width of 2 it spans x = 2 to 4.
        step->GetTransform().SetPosition({3, c.height / 2, 0});
        step->AddComponent<eng::BoxCollider>(glm::vec3(2, c.height, 4));
        eng::GameObject* player = w.CreateObject("player");
        player->GetTransform().SetPosition({0, 0.1f, 0});
        auto* controller = player->AddComponent<eng::CharacterController>();
        controller->SetCenter({0, 1, 0});
        Walker walker{controller};
        for (int i = 0; i < 30; ++i) walker.Frame(glm::vec3(0));
        for (int i = 0; i < 75; ++i) walker.Frame({2.0f, 0, 0});  // 3 m toward the step at x = 2
        if (c.climbs) {
            EXPECT_NEAR(walker.Feet().y, c.height + kSkin, 0.01f);
            EXPECT_GT(walker.Feet().x, 2.5f);
        } else {
            EXPECT_NEAR(walker.Feet().y, kSkin, 0.01f);
            // Held at the edge by its rounded bottom, short of the face at x = 2.
            EXPECT_LT(walker.Feet().x, 1.55f);
            EXPECT_TRUE(HasFlag(controller->Flags(), CollisionFlags::Sides));
        }
    }
}

TEST_F(ControllerTest, StaysOnTheGroundWalkingDownAGentleSlope) {
    Box({-2, -0.1f, 0}, {4, 0.2f, 4});  // a landing ending at x = 0
    // A ramp falling away from there toward +x; walked down with no push at all.
    float a = glm::radians(-15.0f);
    // The angle is negative, so the same placement sums make a ramp that descends from the origin.
    Box({2 * std::cos(a) + 0.1f * std::sin(a), 2 * std::sin(a) - 0.1f * std::cos(a), 0}, {4, 0.2f, 4}, 0,
        glm::angleAxis(a, glm::vec3(0, 0, 1)));
    eng::CharacterController* c = Player({-1, kSkin, 0});
    // The first move establishes ground contact, which the following moves are expected to keep.
    ASSERT_TRUE(HasFlag(c->Move({0, -0.5f, 0}), CollisionFlags::Below));
    for (int i = 0; i < 60; ++i) {
        // With no downward part in the motion, the controller itself has to follow the ground,
        // which sinks about 0.013 per frame at 15 degrees.
        CollisionFlags flags = c->Move({2.5f * kDt, 0, 0});
        ASSERT_TRUE(HasFlag(flags, CollisionFlags::Below)) << "left the ground at frame " << i;
    }
    float x = c->GetTransform().Position().x;
    EXPECT_NEAR(x, 2.0f, 0.01f);
    // The feet hover about 0.1 above the surface line: 0.083 from the skin measured vertically and
    // 0.018 because a round bottom touches the slope beside its lowest point. The tolerance has to
    // include both.
    EXPECT_NEAR(c->GetTransform().Position().y, -x * std::tan(glm::radians(15.0f)), 0.12f);
}

TEST_F(ControllerTest, FastFallDoesNotPassThroughAThinFloor) {
    Box({0, -0.01f, 0}, {4, 0.02f, 4});
    eng::CharacterController* c = Player({0, 20, 0});
    EXPECT_FALSE(HasFlag(c->Move({0, -12, 0}), CollisionFlags::Below));
    // The first move ends at 8 without contact. This one would end at -4, with the whole capsule
    // below a floor 0.02 thick, so checking for overlap at the destination would miss it; the path
    // has to be swept.
    EXPECT_TRUE(HasFlag(c->Move({0, -12, 0}), CollisionFlags::Below));
    EXPECT_NEAR(c->GetTransform().Position().y, kSkin, 0.01f);
    // Sideways too: a thin wall stops a long stride.
    Box({3, 1, 0}, {0.02f, 2, 4});
    c->Move({10, -0.1f, 0});
    EXPECT_LT(c->GetTransform().Position().x, 3.0f - 0.5f);
}

TEST_F(ControllerTest, ReportsWhatItRunsInto) {
    struct Pusher : eng::Component {
        std::vector<eng::ControllerColliderHit> hits;
        // Copies each hit so the test can inspect them after Move has returned.
        void OnControllerColliderHit(const eng::ControllerColliderHit& hit) override { hits.push_back(hit); }
    };
    FloorOfBoxes(10);
    eng::Rigidbody* crate = BoxBody({1.5f, 0.5f, 0}, glm::vec3(1));
    eng::CharacterController* c = Player({0, kSkin, 0});
    // Added to the controller's own object, where the callback is delivered.
    Pusher* pusher = c->GetGameObject().AddComponent<Pusher>();
    // The crate's near face is at x = 1, so the capsule can travel only 0.42 of the 0.5. The small
    // downward part makes it touch the floor in the same move.
    c->Move({0.5f, -0.1f, 0});
    // Points into the vector of hits, so there must be no further Move while it is in use: another
    // hit could reallocate the storage.
    const eng::ControllerColliderHit* crateHit = nullptr;
    for (const auto& h : pusher->hits)
        if (h.rigidbody == crate) crateHit = &h;
    ASSERT_NE(crateHit, nullptr);
    EXPECT_EQ(crateHit->controller, c);
    EXPECT_EQ(crateHit->gameObject, &crate->GetGameObject());
    // The normal points from the crate back at the controller, against the direction of travel.
    EXPECT_NEAR(crateHit->normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(crateHit->moveDirection.x, 1.0f, 1e-3f);
    EXPECT_NEAR(crateHit->point.x, 1.0f, 0.01f);
    EXPECT_NEAR(c->GetTransform().Position().x, 1.0f - 0.5f - kSkin, 0.01f);
    // The floor was touched too, but each collider is reported once per move.
    EXPECT_EQ(pusher->hits.size(), 2u);
}

TEST_F(ControllerTest, TeleportsWithItsTransform) {
    FloorOfBoxes(10);
    eng::CharacterController* c = Player({0, kSkin, 0});
    c->Move({0, -1, 0});
    c->SetEnabled(false);
    c->GetTransform().SetPosition({5, 3, 5});
    c->SetEnabled(true);
    // The fall has to start from the position set while disabled. A controller that kept its old
    // place would end near x = 0.
    c->Move({0, -10, 0});
    EXPECT_NEAR(c->GetTransform().Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(c->GetTransform().Position().y, kSkin, 0.01f);
    // While enabled, too.
    c->GetTransform().SetPosition({-5, 2, 0});
    // No disabling this time, so Move itself has to pick up a transform changed from outside.
    c->Move({0, -10, 0});
    EXPECT_NEAR(c->GetTransform().Position().x, -5.0f, 1e-5f);
    EXPECT_NEAR(c->GetTransform().Position().y, kSkin, 0.01f);
}

TEST_F(ControllerTest, DisabledControllerDoesNotMove) {
    eng::CharacterController* c = Player({0, 1, 0});
    c->SetEnabled(false);
    // Has to exist before the call, so that the message Move logs ends up in its sink.
    eng::ScopedLogCapture log;
    EXPECT_EQ(c->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(c->GetTransform().Position(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(log.sink.Contains("inactive controller"));
}

TEST_F(ControllerTest, GetsOutOfColliderPlacedOverIt) {
    FloorOfBoxes(10);
    eng::CharacterController* c = Player({0, kSkin, 0});
    c->Move({0, -1, 0});
    Box({0.7f, 1, 0}, {0.6f, 3, 3});  // overlaps the capsule by 0.1 on +x
    c->Move({0, -0.1f, 0});
    // The move has no sideways part, so the shift comes purely from resolving the overlap. The box
    // face is at 0.4, so the axis must reach -0.1 or less; the skin gap is not demanded here.
    EXPECT_LE(c->GetTransform().Position().x, 0.4f - 0.5f + 1e-3f);
    EXPECT_NEAR(c->GetTransform().Position().y, kSkin, 0.01f);
}

TEST_F(ControllerTest, BodiesLandOnTheController) {
    FloorOfBoxes(10);
    eng::CharacterController* c = Player({0, kSkin, 0});
    c->Move({0, -1, 0});
    // Dropped exactly over the axis, so it can balance on the rounded top instead of rolling off.
    eng::Rigidbody* crate = BoxBody({0, 4, 0}, glm::vec3(0.4f));
    Step(100);
    // The stack adds up to 0.08 of skin, 2 of capsule and 0.2 for half the crate, or 2.28. Move is
    // not called during the steps, so the capsule has to be solid to bodies even when idle.
    EXPECT_NEAR(crate->GetTransform().Position().y, kSkin + 2.0f + 0.2f, 0.05f);
}

}  // namespace
