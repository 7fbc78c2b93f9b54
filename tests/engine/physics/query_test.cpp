// Ray, sphere and overlap queries against colliders placed in a world.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace {

using physics_test::PhysicsFixture;

// Both differ from the helpers' default layer 0. LayerBit turns a layer number into the mask that
// queries take.
constexpr int kPickups = 8;
constexpr int kWalls = 9;

class QueryTest : public PhysicsFixture {};

// Compares each axis on its own, so a failure shows which component is off. The tolerance is
// absolute, not relative to the size of the values.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(QueryTest, RayReportsClosestHitWithDistancePointNormalAndObject) {
    // The near face lies at 3 - 0.5 = 2.5.
    eng::BoxCollider* near = Box({0, 0, 3}, glm::vec3(1));
    Box({0, 0, 6}, glm::vec3(1));
    eng::RaycastHit hit;
    // The direction has length 2 on purpose. The distance must still come out in world units, 2.5,
    // and not as 1.25 multiples of the direction.
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject, &near->GetGameObject());
    // A collider with no body above it reports a null rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    ExpectVec(hit.point, {0, 0, 2.5f});
    ExpectVec(hit.normal, {0, 0, -1});
}

TEST_F(QueryTest, ReachIsExact) {
    // A pickup's face 1.49, 1.5 and 1.51 away from the eye; the reach is 1.5.
    struct Case {
        float faceDistance;
        bool found;
    };
    for (Case c : {Case{1.49f, true}, Case{1.5f, true}, Case{1.51f, false}}) {
        // A new world per case keeps the previous pickup out of the way. The fixture's own world
        // is alive too but holds no colliders, so a hit can only come from w.
        eng::World w;
        w.AddSystem<eng::PhysicsWorld>();
        eng::GameObject* go = w.CreateObject("pickup");
        // The centre sits half a box behind the face: for a face at 1.49 it goes to z = 1.99.
        go->GetTransform().SetPosition({0, 1.5f, c.faceDistance + 0.5f});
        go->AddComponent<eng::BoxCollider>(glm::vec3(1.0f));
        eng::RaycastHit hit;
        EXPECT_EQ(eng::Physics::Raycast({0, 1.5f, 0}, {0, 0, 1}, hit, 1.5f), c.found) << c.faceDistance;
        // The sphere's front starts 0.25 ahead of its centre, so a travel of 1.25 gives the same
        // reach of 1.5. A face at 1.51 would need a travel of 1.26.
        EXPECT_EQ(eng::Physics::SphereCast({0, 1.5f, 0}, 0.25f, {0, 0, 1}, hit, 1.25f), c.found)
            << c.faceDistance;
    }
}

TEST_F(QueryTest, LayerMaskSelectsWhatRaysSee) {
    Box({0, 0, 2}, glm::vec3(1), kWalls);
    eng::BoxCollider* pickup = Box({0, 0, 4}, glm::vec3(1), kPickups);
    eng::RaycastHit hit;
    // The wall at 2 stands in front of the pickup at 4, so this passes only if the mask makes the
    // ray skip the wall, not stop at it.
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, eng::LayerBit(kPickups)));
    EXPECT_EQ(hit.collider, pickup);
    // Neither box is on layer 3, so the ray passes both.
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, eng::LayerBit(3)));
    // The default mask leaves out "Ignore Raycast".
    Box({0, 0, -2}, glm::vec3(1), eng::kIgnoreRaycastLayer);
    // Cast towards -z, where the box just added is the only collider.
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, -1}, 10));
    EXPECT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, -1}, 10, eng::kAllLayers));
}

TEST_F(QueryTest, TriggerInteraction) {
    eng::BoxCollider* trigger = Box({0, 0, 2}, glm::vec3(1));
    trigger->SetTrigger(true);
    eng::BoxCollider* wall = Box({0, 0, 5}, glm::vec3(1));
    struct Case {
        eng::QueryTriggerInteraction mode;
        bool globalHitsTriggers;
        eng::Collider* expected;
    };
    using Q = eng::QueryTriggerInteraction;
    // The explicit modes are paired with the opposite global setting, so those two cases pass only
    // if the mode given to the query wins. The two UseGlobal cases then flip the setting and
    // expect the result to flip with it.
    for (Case c : {Case{Q::Collide, false, trigger}, Case{Q::Ignore, true, wall},
                   Case{Q::UseGlobal, true, trigger}, Case{Q::UseGlobal, false, wall}}) {
        // The setting is made through a static call and carries over between iterations, so each
        // case sets it before it queries.
        eng::Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        eng::RaycastHit hit;
        ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, eng::kAllLayers, c.mode));
        EXPECT_EQ(hit.collider, c.expected);
        std::vector<eng::Collider*> found;
        // The probe lies wholly inside the trigger, and the wall's near face at 4.5 is far out of
        // its reach. The count is therefore 1 when triggers take part and 0 when they don't.
        eng::Physics::OverlapSphere({0, 0, 2}, 0.1f, found, eng::kAllLayers, c.mode);
        EXPECT_EQ(found.size(), c.expected == trigger ? 1u : 0u);
    }
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    // Created in the order far, near, middle, with hits at 5.5, 1.5 and 3.5, so a list left in
    // creation order would fail the checks below.
    eng::BoxCollider* a = Box({0, 0, 6}, glm::vec3(1));
    eng::BoxCollider* b = Box({0, 0, 2}, glm::vec3(1));
    eng::SphereCollider* c = Sphere({0, 0, 4}, 0.5f);
    Box({3, 0, 4}, glm::vec3(1));  // off the ray
    std::vector<eng::RaycastHit> hits;
    ASSERT_EQ(eng::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 100), 3);
    EXPECT_EQ(hits[0].collider, b);
    EXPECT_EQ(hits[1].collider, c);
    EXPECT_EQ(hits[2].collider, a);
    EXPECT_FLOAT_EQ(hits[1].distance, 3.5f);
    hits.clear();
    // The limit is inclusive: the box at 1.5 and the sphere at 3.5 count, the box at 5.5 does not.
    EXPECT_EQ(eng::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 3.5f), 2)
        << "the sphere at exactly 3.5 counts";
}

TEST_F(QueryTest, RotatedAndScaledBoxes) {
    // A 1x1x1 box scaled to 2 along x, turned 90 degrees about y: 2 deep in z.
    eng::BoxCollider* box =
        Box({0, 0, 5}, glm::vec3(1), 0, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The scale is set after the collider exists, so the physics side has to pick it up from the
    // transform.
    box->GetTransform().SetLocalScale({2, 1, 1});
    // No step runs in this test, so this call is what brings the new scale to the queries.
    physics.SyncTransforms();
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The scaled half size is 1 and points along z after the turn, so the near face is at 5 - 1 =
    // 4. The tolerance absorbs rounding from the rotation.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    ExpectVec(hit.normal, {0, 0, -1});
    // The bounds are axis-aligned in world space: 1 wide in x and 2 deep in z, the reverse of the
    // box's own axes.
    eng::Aabb b = box->GetBounds();
    ExpectVec(b.min, {-0.5f, -0.5f, 4});
    ExpectVec(b.max, {0.5f, 0.5f, 6});
    EXPECT_TRUE(b.Contains({0, 0, 5.9f}));
    EXPECT_FALSE(b.Contains({0, 0, 6.1f}));
}

TEST_F(QueryTest, SphereCastAgainstPrimitives) {
    // The centre is half the height below zero, which puts the top face at y = 0.
    eng::BoxCollider* floor = Box({0, -0.5f, 0}, {10, 1, 10});
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider, floor);
    // The distance is how far the sphere's centre travels, 3 - 0.5 = 2.5, while the hit point lies
    // on the floor's surface.
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    ExpectVec(hit.point, {0, 0, 0});
    ExpectVec(hit.normal, {0, 1, 0});
    EXPECT_FALSE(eng::Physics::SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, hit, 2.49f));
    // Starting in contact with the floor: the floor is not reported.
    EXPECT_FALSE(eng::Physics::SphereCast({0, 0.4f, 0}, 0.5f, {0, -1, 0}, hit, 10));

    eng::GameObject* pole = Place("pole", {3, 1, 0});
    pole->AddComponent<eng::CapsuleCollider>(0.25f, 2.0f);
    // The pole's side is at 3 - 0.25 = 2.75, and the sphere's centre stops its own radius short of
    // that, at 2.5. The sphere passes 0.75 above the floor, so the floor cannot be the first hit.
    ASSERT_TRUE(eng::Physics::SphereCast({0, 1, 0}, 0.25f, {1, 0, 0}, hit, 10));
    EXPECT_EQ(hit.gameObject, pole);
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    ExpectVec(hit.point, {2.75f, 1, 0});
}

TEST_F(QueryTest, OverlapsFindTouchingCollidersByMask) {
    eng::BoxCollider* floor = Box({0, -0.5f, 0}, {4, 1, 4}, kWalls);
    eng::SphereCollider* ball = Sphere({0, 1, 0}, 0.5f, kPickups);
    Sphere({0, 3, 0}, 0.5f, kPickups);
    std::vector<eng::Collider*> found;
    // The probe reaches down to -0.15, below the floor's top at 0. Its centre is 0.8 from the
    // ball's, less than the radii's sum of 0.85. The ball at y = 3 is out of reach.
    EXPECT_EQ(eng::Physics::OverlapSphere({0, 0.2f, 0}, 0.35f, found), 2);
    EXPECT_NE(std::find(found.begin(), found.end(), floor), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), ball), found.end());
    found.clear();
    // The same probe with the floor masked out leaves the ball alone in the list.
    EXPECT_EQ(eng::Physics::OverlapSphere({0, 0.2f, 0}, 0.35f, found, eng::LayerBit(kPickups)), 1);
    EXPECT_EQ(found[0], ball);
    found.clear();
    EXPECT_EQ(eng::Physics::OverlapSphere({0, 0.2f, 0}, 0.1f, found), 0)
        << "0.1 above the floor, 0.3 below the ball";

    // The second argument holds half extents. With 0.6 the probe spans y 1.4 to 2.6 and cuts into
    // the lower ball, whose top is at 1.5, and the upper one, whose bottom is at 2.5. With 0.45 it
    // spans 1.55 to 2.45 and fits between them.
    EXPECT_TRUE(eng::Physics::CheckBox({0, 2, 0}, {0.1f, 0.6f, 0.1f}));
    EXPECT_FALSE(eng::Physics::CheckBox({0, 2, 0}, {0.1f, 0.45f, 0.1f}));
    // Only the floor is on the walls layer, and its top is 1.4 below the probe.
    EXPECT_FALSE(
        eng::Physics::CheckBox({0, 2, 0}, {0.1f, 0.6f, 0.1f}, glm::quat(1, 0, 0, 0), eng::LayerBit(kWalls)));
}

TEST_F(QueryTest, OverlapBoxIsOriented) {
    // A long thin probe misses a box beside it until turned toward it.
    eng::BoxCollider* target = Box({2, 0, 0}, glm::vec3(1));
    std::vector<eng::Collider*> found;
    // The probe is 0.1 wide to each side in x, and the target begins at x = 1.5. Nothing is added
    // to the list, so the next call's result is at index 0.
    EXPECT_EQ(eng::Physics::OverlapBox({0, 0, 0}, {0.1f, 0.1f, 2.0f}, found), 0);
    glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The quarter turn about y lays the probe's long axis along x. It now reaches x = 2, past the
    // target's near face.
    EXPECT_EQ(eng::Physics::OverlapBox({0, 0, 0}, {0.1f, 0.1f, 2.0f}, found, turned), 1);
    EXPECT_EQ(found[0], target);
}

TEST_F(QueryTest, TriangleMeshHitsFrontFacesOnly) {
    auto quad = std::make_shared<eng::CollisionMesh>();
    quad->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // The winding sets the front: for the first triangle, (v2 - v0) x (v1 - v0) = (0, 4, 0), which
    // points up. Swapping two indices would turn the face over and make the first ray miss.
    quad->indices = {0, 2, 1, 0, 3, 2};  // facing +y
    // The vertices are local to the object, so the quad's surface lies at y = 1 in the world.
    eng::GameObject* ground = Place("ground", {0, 1, 0});
    ground->AddComponent<eng::MeshCollider>(quad);
    eng::RaycastHit hit;
    // The two triangles share the diagonal x = z. Aiming at (0.3, 0.2) keeps the ray off that edge
    // and inside a single triangle.
    ASSERT_TRUE(eng::Physics::Raycast({0.3f, 5, 0.2f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    ExpectVec(hit.normal, {0, 1, 0});
    EXPECT_FALSE(eng::Physics::Raycast({0.3f, -5, 0.2f}, {0, 1, 0}, 20)) << "back face";
    EXPECT_FALSE(eng::Physics::Raycast({0.3f, 5, 0.2f}, {0, -1, 0}, 3.99f));
    // The sphere reaches down to 0.95, just through the surface at y = 1.
    EXPECT_TRUE(eng::Physics::CheckSphere({0, 1.2f, 0}, 0.25f));
}

TEST_F(QueryTest, ConvexMeshActsAsItsHull) {
    auto points = std::make_shared<eng::CollisionMesh>();
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) points->vertices.push_back({x, y, z});
    points->vertices.push_back({0, 0, 0});  // an inner point changes nothing
    eng::GameObject* crate = Place("crate", {0, 0, 3});
    // The mesh has corner points but no indices, so there are no triangles to hit. The true
    // argument makes the collider convex, and its shape comes from the points alone.
    crate->AddComponent<eng::MeshCollider>(points, true);
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({0.2f, 0.1f, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    ExpectVec(hit.normal, {0, 0, -1});
    // The front face is at 2.5 and the radius is 0.2, so the centre should stop near 2.3.
    ASSERT_TRUE(eng::Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, hit, 10));
    EXPECT_NEAR(hit.distance, 2.3f, 0.02f);  // the hull's small margin
}

TEST_F(QueryTest, HitsOnBodyPartsNameTheColliderAndTheBody) {
    eng::GameObject* boat = Place("boat", {0, 0, 5});
    eng::Rigidbody* rb = boat->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    // The mast has no body of its own. Parented to the boat, it stands at world (0, 2, 5) and its
    // collider counts as part of the boat's body.
    eng::GameObject* mast = world.CreateObject("mast", &boat->GetTransform());
    mast->GetTransform().SetLocalPosition({0, 2, 0});
    eng::BoxCollider* mastBox = mast->AddComponent<eng::BoxCollider>(glm::vec3(0.2f, 2, 0.2f));
    boat->AddComponent<eng::BoxCollider>(glm::vec3(2, 0.5f, 4));
    eng::RaycastHit hit;
    // At y = 2.5 the ray clears the hull, whose top is at 0.25, and meets the mast, which spans y
    // 1 to 3. The mast's near face is at 5 - 0.1 = 4.9.
    ASSERT_TRUE(eng::Physics::Raycast({0, 2.5f, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, mastBox);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.gameObject, mast);
    EXPECT_EQ(mastBox->AttachedRigidbody(), rb);
    EXPECT_NEAR(hit.distance, 4.9f, 1e-5f);
    // At y = 0 the ray passes below the mast and meets the hull's near face at 5 - 2 = 3.
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, boat);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);
}

TEST_F(QueryTest, QueriesFollowCollidersThatMoveOrLeave) {
    eng::BoxCollider* box = Box({0, 0, 3}, glm::vec3(1));
    box->GetTransform().SetPosition({0, 0, 8});
    Step();  // the step applies the move
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.5f);

    box->GetTransform().SetPosition({0, 0, 4});
    // Brings a moved transform to the queries without advancing time, where the move before it
    // relied on a step.
    physics.SyncTransforms();
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 3.5f);

    // From here on, queries must react without a step or a sync. The box is switched back on after
    // each check, so the next miss can only come from the change just before it.
    box->GetGameObject().SetActive(false);
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->GetGameObject().SetActive(true);
    EXPECT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(false);
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(true);
    // The box pointer is not used after this, since its object is gone.
    world.Destroy(&box->GetGameObject());
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(physics.ColliderCount(), 0u);
}

TEST_F(QueryTest, ABigFloorKeepsEveryPieceAsItsTreeIsRebuilt) {
    // Pieces placed one by one, then half of them taken away: each time the
    // broadphase rebuilds the tree of resting colliders.
    constexpr int kSide = 20;
    std::vector<eng::GameObject*> pieces;
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z)
            pieces.push_back(&Box({float(x), 0, float(z)}, {1, 0.2f, 1})->GetGameObject());
    // Placed already at rest: half its height above the pieces, 0.1 + 0.25 = 0.35. It stands on
    // piece 0, which has an even index and stays.
    eng::Rigidbody* resting = BoxBody({0, 0.35f, 0}, glm::vec3(0.5f));
    // It spans 7.75 to 8.25 in x and z, within the single piece at (8, 8), so that piece alone
    // carries it.
    eng::Rigidbody* overHole = BoxBody({8, 0.35f, 8}, glm::vec3(0.5f));
    const auto check = [&](const char* when) {
        for (int i = 0; i < kSide * kSide; ++i) {
            const glm::vec3 above(float(i / kSide), 5, float(i % kSide));
            eng::RaycastHit hit;
            // The 0.4 offset stays on the piece, which reaches 0.5 from its centre, but misses the
            // two bodies, which reach only 0.25. Each ray thus falls from 5 to the top at 0.1, a
            // distance of 4.9.
            const bool found = eng::Physics::Raycast(above + glm::vec3(0.4f, 0, 0.4f), {0, -1, 0}, hit, 10.0f);
            const bool kept = pieces[size_t(i)] != nullptr;
            // A failed assert leaves only this lambda. The test itself runs on.
            ASSERT_EQ(found, kept) << when << ", piece " << i;
            if (kept) {
                EXPECT_EQ(hit.gameObject, pieces[size_t(i)]) << when << ", piece " << i;
                EXPECT_FLOAT_EQ(hit.distance, 4.9f) << when << ", piece " << i;
            }
        }
    };
    Step(60);
    check("placed");
    EXPECT_NEAR(resting->GetTransform().Position().y, 0.35f, 0.01f);
    // The rows are 20 long, an even number, so odd indices are the pieces with odd z. That removes
    // 200 of the 400 in stripes.
    for (int i = 1; i < kSide * kSide; i += 2) {
        world.Destroy(pieces[size_t(i)]);
        // The null marks the piece as removed, which check reads as "the ray must find nothing
        // here".
        pieces[size_t(i)] = nullptr;
    }
    // Index 168 is even, so the loop above left this piece in place and it has to go separately.
    world.Destroy(pieces[8 * kSide + 8]);
    pieces[8 * kSide + 8] = nullptr;
    Step(60);
    check("half taken away");
    EXPECT_NEAR(resting->GetTransform().Position().y, 0.35f, 0.01f);
    // 60 steps are 1.2 s, enough for a free fall of about 7, so -1 is passed with plenty to spare.
    EXPECT_LT(overHole->GetTransform().Position().y, -1.0f);  // its piece went: it fell
}

TEST_F(QueryTest, UnsafeInputFindsNothing) {
    // A box stands in the way of the rays and around the overlap's centre, so an empty result
    // comes from the input and not from an empty world.
    Box({0, 0, 2}, glm::vec3(1));
    // Every ordered comparison with NaN is false, so a plain "less than zero" test would let it
    // through. Hence it is tried both as an origin and as a radius.
    const float nan = std::nanf("");
    eng::RaycastHit hit;
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "zero direction";
    EXPECT_FALSE(eng::Physics::Raycast({nan, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1.0f));
    EXPECT_FALSE(eng::Physics::SphereCast({0, 0, 0}, nan, {0, 0, 1}, hit));
    std::vector<eng::Collider*> found;
    EXPECT_EQ(eng::Physics::OverlapSphere({0, 0, 2}, -1.0f, found), 0);
}

// Uses TEST and not TEST_F, so no fixture creates a world. Worlds of earlier tests are destroyed
// with their fixtures, and the static queries must cope with having none to ask.
TEST(QueryWithoutWorld, FindsNothing) {
    eng::RaycastHit hit;
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    std::vector<eng::Collider*> found;
    EXPECT_EQ(eng::Physics::OverlapSphere({0, 0, 0}, 1, found), 0);
}

}  // namespace
