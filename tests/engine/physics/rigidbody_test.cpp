// Rigid bodies: gravity and resting contact, the four force modes, drag,
// kinematic moves, teleports, interpolation and collision filtering.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "physics_fixture.h"

namespace {

using physics_test::PhysicsFixture;

// Equals the time that Step passes to each tick. The expected values below hold only while the two
// agree.
constexpr float kDt = 0.02f;

class RigidbodyTest : public PhysicsFixture {
protected:
    // A floating sphere body: radius 0.5, mass 2, so its inertia is 0.2.
    eng::Rigidbody* Ball(const glm::vec3& position = glm::vec3(0)) {
        eng::GameObject* go = Place("ball", position);
        go->AddComponent<eng::SphereCollider>(0.5f);
        eng::Rigidbody* rb = go->AddComponent<eng::Rigidbody>();
        rb->SetMass(2.0f);
        rb->SetUseGravity(false);
        // With drag left on, a step would shave a little off the spin and the torque results would
        // miss their closed forms.
        rb->SetAngularDrag(0.0f);
        return rb;
    }
};

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(RigidbodyTest, FallsFreelyThenLandsAndRests) {
    Box({0, -0.5f, 0}, {10, 1, 10});
    // The mass of 3 appears in none of the expected values, as free fall doesn't depend on it.
    eng::Rigidbody* crate = BoxBody({0, 5, 0}, glm::vec3(0.5f), 3.0f);
    Step(10);
    // Semi-implicit Euler: v = g * t, y drops by g * dt^2 * (1 + 2 + ... + n).
    EXPECT_NEAR(crate->Velocity().y, -9.81f * 10 * kDt, 1e-4f);
    // After 10 steps the speed is 1.962, and the sum 1 + ... + 10 = 55 gives a drop of 0.2158.
    // Exact integration would give 0.1962, well outside the tolerance.
    EXPECT_NEAR(crate->GetTransform().Position().y, 5 - 9.81f * kDt * kDt * 55, 1e-4f);
    // Five more seconds. The fall takes about one, and the rest is for settling and falling
    // asleep.
    Step(250);
    // The centre rests half the crate's height above the floor's top at 0.
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.25f, 0.02f);
    EXPECT_LT(glm::length(crate->Velocity()), 0.01f);
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_NEAR(crate->GetTransform().Position().x, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocity) {
    struct Case {
        eng::ForceMode mode;
        glm::vec3 expected;  // after one step, for (4, 0, 0) on mass 2
    };
    // Force and Acceleration act over the step and scale with its length. Force and Impulse are
    // divided by the mass. That gives 0.04, 0.08, 2 and 4, so no mode can pass for another.
    const std::vector<Case> cases = {
        {eng::ForceMode::Force, {4.0f / 2 * kDt, 0, 0}},
        {eng::ForceMode::Acceleration, {4.0f * kDt, 0, 0}},
        {eng::ForceMode::Impulse, {4.0f / 2, 0, 0}},
        {eng::ForceMode::VelocityChange, {4.0f, 0, 0}},
    };
    for (const Case& c : cases) {
        // Adds the mode's number to any failure message from this iteration.
        SCOPED_TRACE(int(c.mode));
        eng::Rigidbody* ball = Ball();
        ball->AddForce({4, 0, 0}, c.mode);
        Step();
        ExpectVec(ball->Velocity(), c.expected);
        // The force goes through the centre of mass, so it must not cause any spin.
        ExpectVec(ball->AngularVelocity(), {0, 0, 0});
        // Every ball starts at the origin, so the old one has to go before the next case or the
        // two would overlap and push each other.
        world.Destroy(&ball->GetGameObject());
        Step();
    }
}

TEST_F(RigidbodyTest, TorqueModesChangeAngularVelocity) {
    // A solid sphere's 2/5 m r^2, which is 0.2 here. It takes the place that mass has for forces.
    const float inertia = 0.4f * 2.0f * 0.25f;
    struct Case {
        eng::ForceMode mode;
        float expected;  // about y, after one step, for 0.1 about y
    };
    // The same pattern as for forces gives 0.01, 0.002, 0.5 and 0.1.
    const std::vector<Case> cases = {
        {eng::ForceMode::Force, 0.1f / inertia * kDt},
        {eng::ForceMode::Acceleration, 0.1f * kDt},
        {eng::ForceMode::Impulse, 0.1f / inertia},
        {eng::ForceMode::VelocityChange, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        eng::Rigidbody* ball = Ball();
        ball->AddTorque({0, 0.1f, 0}, c.mode);
        Step();
        ExpectVec(ball->AngularVelocity(), {0, c.expected, 0});
        ExpectVec(ball->Velocity(), {0, 0, 0});
        world.Destroy(&ball->GetGameObject());
        Step();
    }
}

TEST_F(RigidbodyTest, RelativeAndOffCentreForces) {
    eng::Rigidbody* ball = Ball();
    ball->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Hands the new rotation to the body first. The relative force below is turned by the body's
    // orientation, and no step runs here to update it.
    physics.SyncTransforms();
    ball->AddRelativeForce({0, 0, 2}, eng::ForceMode::VelocityChange);  // local forward is world +x
    // Read without a step: a VelocityChange shows in the velocity at once.
    ExpectVec(ball->Velocity(), {2, 0, 0});
    ball->AddRelativeTorque({0, 0, 1}, eng::ForceMode::VelocityChange);
    // The same quarter turn takes local +z to world +x for torques too.
    ExpectVec(ball->AngularVelocity(), {1, 0, 0});

    eng::Rigidbody* other = Ball({5, 0, 0});
    // A push on the right side along +z spins it about -y: torque = arm x force.
    other->AddForceAtPosition({0, 0, 1}, {5.5f, 0, 0}, eng::ForceMode::Impulse);
    // Impulse 1 on mass 2 gives 0.5, wherever the push lands.
    ExpectVec(other->Velocity(), {0, 0, 0.5f});
    // The arm is (0.5, 0, 0), and its cross product with (0, 0, 1) is (0, -0.5, 0). Divided by the
    // inertia of 0.2, that is -2.5 about y.
    ExpectVec(other->AngularVelocity(), {0, -0.5f / 0.2f, 0});
}

TEST_F(RigidbodyTest, DragAndAngularSpeedLimit) {
    eng::Rigidbody* ball = Ball();
    ball->SetDrag(2.0f);
    ball->SetVelocity({10, 0, 0});
    Step(5);
    // Each step divides the velocity by 1 + drag * dt = 1.04, leaving 8.219 after five.
    // Multiplying by 1 - drag * dt would leave 8.154, which the tolerance tells apart.
    EXPECT_NEAR(ball->Velocity().x, 10.0f / std::pow(1.0f + 2.0f * kDt, 5.0f), 1e-3f);

    ball->SetAngularVelocity({100, 0, 0});
    // The default limit is 7, and the setter already applies it, before any step runs.
    EXPECT_NEAR(glm::length(ball->AngularVelocity()), 7.0f, 1e-4f);
    // The limit is raised first, since the 50 set next would otherwise be cut to 7.
    ball->SetMaxAngularVelocity(10000.0f);
    ball->SetAngularVelocity({0, 50, 0});
    Step();
    EXPECT_NEAR(ball->AngularVelocity().y, 50.0f, 1e-3f);
}

TEST_F(RigidbodyTest, GravityCanBeSwitchedOffAndChanged) {
    eng::Rigidbody* ball = Ball({0, 3, 0});
    Step(10);
    ExpectVec(ball->GetTransform().Position(), {0, 3, 0});
    ball->SetUseGravity(true);
    eng::Physics::SetGravity({0, -20, 0});
    // The ball was still at rest, so a single step under the new gravity gives exactly -20 * 0.02
    // = -0.4.
    Step();
    EXPECT_NEAR(ball->Velocity().y, -20 * kDt, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyMovesToItsTargetAndPushes) {
    eng::Rigidbody* paddle = BoxBody({0, 0, 0}, glm::vec3(1));
    paddle->SetKinematic(true);
    // The ball's left side is at 0.7 and the paddle's right face at 0.5, so they start apart. The
    // move takes that face to 1.0, into the ball.
    eng::Rigidbody* ball = Ball({1.2f, 0, 0});
    paddle->MovePosition({0.5f, 0, 0});
    Step();
    ExpectVec(paddle->GetTransform().Position(), {0.5f, 0, 0});
    // A kinematic body gets the velocity that covers the move in one step: 0.5 / 0.02 = 25. That
    // velocity is what pushes the ball.
    ExpectVec(paddle->Velocity(), {25, 0, 0}, 1e-2f);
    // The target holds for one step only, so the paddle must stay at 0.5 and not coast on at 25.
    Step(3);
    EXPECT_GT(ball->Velocity().x, 1.0f) << "pushed away";
    ExpectVec(paddle->GetTransform().Position(), {0.5f, 0, 0});

    // A dynamic body given MovePosition is placed there, keeping its velocity.
    ball->SetVelocity({0, 1, 0});
    ball->MovePosition({7, 0, 0});
    Step();
    // The step after the placement still moves the body by its velocity: 1 * 0.02 in y.
    ExpectVec(ball->GetTransform().Position(), {7, kDt, 0}, 1e-3f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
    eng::Rigidbody* crate = BoxBody({0, 10, 0}, glm::vec3(0.5f));
    Step(5);
    glm::vec3 v = crate->Velocity();
    // Writes the transform, not the body. The next step must take this as the new position and
    // leave the velocity alone.
    crate->GetTransform().SetPosition({4, 20, 0});
    Step();
    EXPECT_NEAR(crate->GetTransform().Position().x, 4.0f, 1e-5f);
    // Five steps give v.y = -0.981. One more makes it -1.1772, and moving at that for 0.02 s lands
    // at about 19.976. A velocity reset by the teleport would give 19.996.
    EXPECT_NEAR(crate->GetTransform().Position().y, 20 + (v.y - 9.81f * kDt) * kDt, 1e-4f);
    EXPECT_NEAR(crate->Position().y, crate->GetTransform().Position().y, 1e-6f);
}

TEST_F(RigidbodyTest, InterpolatedBodiesRenderBetweenSteps) {
    struct Case {
        eng::RigidbodyInterpolation mode;
        std::vector<float> xs;  // after each half-step frame, at 1 unit/s
    };
    // A fixed step runs on every second frame. Without interpolation the transform jumps by 0.02
    // on those frames. With it, the transform shows a blend of the last two poses and so trails by
    // one step: at frame 3 the body is at 0.02 and is drawn halfway, at 0.01.
    const std::vector<Case> cases = {
        {eng::RigidbodyInterpolation::Interpolate, {0.0f, 0.0f, 0.01f, 0.02f, 0.03f, 0.04f}},
        {eng::RigidbodyInterpolation::None, {0.0f, 0.02f, 0.02f, 0.04f, 0.04f, 0.06f}},
    };
    for (const Case& c : cases) {
        eng::Rigidbody* ball = Ball();
        ball->SetInterpolation(c.mode);
        ball->SetVelocity({1, 0, 0});
        std::vector<float> xs;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            world.Tick(0.01);
            xs.push_back(ball->GetTransform().Position().x);
        }
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], c.xs[i], 1e-5f) << int(c.mode) << " frame " << i;
        world.Destroy(&ball->GetGameObject());
        // Two half frames make one whole step, so the next case starts on a step boundary again. A
        // single tick would shift all of its expected values by a frame.
        world.Tick(0.01);
        world.Tick(0.01);
    }
}

TEST_F(RigidbodyTest, CollisionFiltersLetBodiesThrough) {
    struct Case {
        const char* name;
        bool ignoreLayers;
        bool ignorePair;
        bool fallsThrough;
    };
    for (Case c : {Case{"collides", false, false, false}, Case{"layers ignored", true, false, true},
                   Case{"pair ignored", false, true, true}}) {
        SCOPED_TRACE(c.name);
        // A world per case keeps the ignore settings and the fallen crate of one case out of the
        // next.
        eng::World w;
        eng::PhysicsWorld& p = w.AddSystem<eng::PhysicsWorld>();
        eng::GameObject* floor = w.CreateObject("floor");
        floor->SetLayer(9);
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        auto* floorBox = floor->AddComponent<eng::BoxCollider>(glm::vec3(10, 1, 10));
        eng::GameObject* crate = w.CreateObject("crate");
        crate->SetLayer(8);
        crate->GetTransform().SetPosition({0, 1, 0});
        auto* crateBox = crate->AddComponent<eng::BoxCollider>(glm::vec3(0.5f));
        crate->AddComponent<eng::Rigidbody>();
        p.IgnoreLayerCollision(8, 9, c.ignoreLayers);
        p.IgnoreCollision(*crateBox, *floorBox, c.ignorePair);
        // Set as (8, 9) and read as (9, 8): both filters must hold in either order.
        EXPECT_EQ(p.GetIgnoreLayerCollision(9, 8), c.ignoreLayers);
        EXPECT_EQ(p.GetIgnoreCollision(*floorBox, *crateBox), c.ignorePair);
        // One second. A crate that falls through ends near y = -4 and one that lands stays near
        // 0.25, so -1 separates them clearly.
        for (int i = 0; i < 50; ++i) w.Tick(0.02);
        EXPECT_EQ(crate->GetTransform().Position().y < -1.0f, c.fallsThrough);
    }
}

TEST_F(RigidbodyTest, RemovingTheSupportWakesASleepingBody) {
    eng::BoxCollider* shelf = Box({0, -0.5f, 0}, {2, 1, 2});
    // Placed exactly on the shelf's top, so the 200 steps below only have to let it fall asleep.
    eng::Rigidbody* crate = BoxBody({0, 0.25f, 0}, glm::vec3(0.5f));
    Step(200);
    ASSERT_TRUE(crate->IsSleeping());
    // A sleeping body is not moved, so unless losing its support wakes it, the crate would hang in
    // the air.
    shelf->GetGameObject().SetActive(false);
    Step(20);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_LT(crate->GetTransform().Position().y, 0.0f);
}

TEST_F(RigidbodyTest, CollidersOnChildObjectsFormOneBody) {
    eng::GameObject* raftPiece = Place("piece", {0, 5, 0});
    for (float x : {-1.0f, 1.0f}) {
        eng::GameObject* log = world.CreateObject("log", &raftPiece->GetTransform());
        log->GetTransform().SetLocalPosition({x, 0, 0});
        log->AddComponent<eng::BoxCollider>(glm::vec3(0.5f, 0.5f, 2));
    }
    // Added after the child colliders exist, so the new body has to collect those already below
    // it.
    eng::Rigidbody* rb = raftPiece->AddComponent<eng::Rigidbody>();
    // Equal logs at x = -1 and x = 1 balance around the piece, which has no collider of its own.
    ExpectVec(rb->WorldCenterOfMass(), {0, 5, 0});
    Box({0, -0.5f, 0}, {10, 1, 10});
    Step(200);
    // Both logs rest on the floor, the piece level between them.
    EXPECT_NEAR(raftPiece->GetTransform().Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(glm::angle(raftPiece->GetTransform().Rotation()), 0.0f, 0.01f);
    EXPECT_TRUE(rb->IsSleeping()) << "came to rest as one body";
    // The floor has no body, and the logs count as parts of the piece's.
    EXPECT_EQ(physics.BodyCount(), 1u);
}

TEST_F(RigidbodyTest, ReparentedCollidersJoinAndLeaveBodies) {
    eng::Rigidbody* bag = Ball({0, 10, 0});
    eng::BoxCollider* stick = Box({3, 10, 0}, glm::vec3(0.2f));
    EXPECT_EQ(stick->AttachedRigidbody(), nullptr);
    stick->GetTransform().SetParent(&bag->GetTransform());
    // The step is what carries the change of parent over to the physics side.
    Step();
    EXPECT_EQ(stick->AttachedRigidbody(), bag);
    bag->SetVelocity({0, 0, 2});
    Step(10);
    // The stick is never moved directly. Its z matches only if it rides along with the bag.
    EXPECT_NEAR(stick->GetTransform().Position().z, bag->GetTransform().Position().z, 1e-5f);
    eng::RaycastHit hit;
    // The ray comes down at x = 3, well clear of the bag's ball, which reaches 0.5 from its
    // centre. It shows that the queries see the stick where the body has carried it.
    ASSERT_TRUE(eng::Physics::Raycast({3, 12, stick->GetTransform().Position().z}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, stick);
    EXPECT_EQ(hit.rigidbody, bag);

    stick->GetTransform().SetParent(nullptr);
    Step();
    EXPECT_EQ(stick->AttachedRigidbody(), nullptr);
    glm::vec3 left = stick->GetTransform().Position();
    Step(10);
    // The comparison is exact, since a static collider is not integrated at all. The bag is still
    // moving, so a stick still attached would have drifted.
    EXPECT_EQ(stick->GetTransform().Position(), left) << "static again";
}

TEST_F(RigidbodyTest, SameSetupGivesTheSameMotion) {
    auto run = [] {
        eng::World w;
        w.AddSystem<eng::PhysicsWorld>();
        eng::GameObject* floor = w.CreateObject("floor");
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>(glm::vec3(20, 1, 20));
        std::vector<eng::Transform*> crates;
        for (int i = 0; i < 8; ++i) {
            eng::GameObject* go = w.CreateObject("crate");
            // The crates are staggered and tilted, so they hit each other and tumble. In such a
            // pile the smallest difference in contact order soon shows in the final positions.
            go->GetTransform().SetPositionAndRotation({0.3f * i, 1.0f + 0.6f * i, 0.1f * i},
                                                      glm::angleAxis(0.3f * i, glm::vec3(1, 0, 0)));
            go->AddComponent<eng::BoxCollider>(glm::vec3(0.5f));
            go->AddComponent<eng::Rigidbody>();
            crates.push_back(&go->GetTransform());
        }
        for (int i = 0; i < 150; ++i) w.Tick(0.02);
        std::vector<glm::vec3> poses;
        // Copies the positions out while w is alive, as the transforms die with it when the lambda
        // returns.
        for (eng::Transform* t : crates) poses.push_back(t->Position());
        return poses;
    };
    // Compared without any tolerance: the runs must agree to the last bit, crate by crate in
    // creation order.
    EXPECT_EQ(run(), run());
}

}  // namespace
