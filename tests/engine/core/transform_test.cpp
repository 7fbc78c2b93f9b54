// Transform hierarchy: world/local poses, Euler read-back, re-parenting and
// the lookups that walk the hierarchy.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/math/rotation.h"

namespace {

// Checks the transform hierarchy by setting poses and reading them back in world and local space,
// comparing world matrices with glm's own products, and walking the object tree. Vectors are
// compared within a tolerance, since turned positions are rarely exact in floating point. Each
// test builds its own world, and passing a parent transform to CreateObject links the new object
// below it. The later tests turn from poses to component lookups, layers, tags and references to
// destroyed objects.
void ExpectVec(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, ChildWorldPoseAndPointRoundTrip) {
    eng::World world;
    eng::Transform& parent = world.CreateObject("p")->GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    eng::Transform& child = world.CreateObject("c", &parent)->GetTransform();
    // The offset is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by the parent's
    // position, which gives x = 12.
    child.SetLocalPosition({0, 0, 1});
    // +Z of a parent turned 90 degrees about Y points to +X; scale 2.
    ExpectVec(child.Position(), {12, 0, 0});
    ExpectVec(parent.Forward(), {1, 0, 0});
    glm::vec3 p{3, -4, 5};
    ExpectVec(child.InverseTransformPoint(child.TransformPoint(p)), p);
    // A direction ignores scale and keeps length 1; the same input as a vector picks up the
    // parent's scale and becomes 2 long.
    ExpectVec(child.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectVec(child.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectVec(child.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

// The world matrix is composed without the full products; it must be the
// very numbers the products give, down a chain with turns and uneven scales.
TEST(Transform, WorldMatrixIsTheProductOfTheLocalPoses) {
    eng::World world;
    const glm::vec3 positions[] = {{10, -2, 3.5f}, {0.25f, 1, -7}, {-3, 0.5f, 0.125f}};
    const glm::vec3 angles[] = {{10, 37, -5}, {-80, 12, 33}, {0, 200, 91}};
    // The -1.5 mirrors one axis, so the composition must also carry a negative scale correctly.
    const glm::vec3 scales[] = {{2, 0.5f, 3}, {1, 1, 1}, {0.3f, -1.5f, 0.7f}};
    eng::Transform* parent = nullptr;
    glm::mat4 expected(1.0f);
    for (int i = 0; i < 3; ++i) {
        eng::Transform& t = world.CreateObject("t", parent)->GetTransform();
        t.SetLocalPosition(positions[i]);
        t.SetLocalEulerAngles(angles[i]);
        t.SetLocalScale(scales[i]);
        // Each level multiplies on the right in the order translate, rotate, scale, so a point is
        // scaled first and the parents act last. The rotation is read from the transform, which
        // leaves the Euler convention out of this comparison.
        expected = expected * glm::translate(glm::mat4(1.0f), positions[i]) *
                   glm::mat4_cast(t.LocalRotation()) * glm::scale(glm::mat4(1.0f), scales[i]);
        const glm::mat4& m = t.LocalToWorldMatrix();
        // glm indexes the column first. EXPECT_FLOAT_EQ allows only 4 units in the last place, far
        // tighter than ExpectVec for large entries.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                EXPECT_FLOAT_EQ(m[c][r], expected[c][r]) << "level " << i << " [" << c << "][" << r << "]";
        parent = &t;
    }
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    eng::World world;
    eng::Transform& t = world.CreateObject("t")->GetTransform();
    struct Case {
        glm::vec3 set, expected;
    };
    // Angles outside the range wrap by a full turn: -10 reads as 350 and 370 as 10.
    for (Case c : {Case{{-10, 0, 0}, {350, 0, 0}}, Case{{0, 370, 0}, {0, 10, 0}},
                   Case{{0, -90, 0}, {0, 270, 0}}, Case{{30, 45, 60}, {30, 45, 60}}}) {
        t.SetEulerAngles(c.set);
        ExpectVec(t.EulerAngles(), c.expected, 1e-2f);
        // The object has no parent, so its local angles must obey the same range, in which a full
        // turn reads as 0 and not 360.
        glm::vec3 e = t.LocalEulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

TEST(Transform, ReparentKeepsOrResetsWorldPose) {
    eng::World world;
    eng::Transform& a = world.CreateObject("a")->GetTransform();
    a.SetPosition({5, 0, 0});
    a.SetEulerAngles({0, 90, 0});
    eng::Transform& t = world.CreateObject("t")->GetTransform();
    t.SetPosition({1, 2, 3});

    // Keeping the world pose means rewriting the local one: the offset (-4, 2, 3) from a, turned
    // back by 90 degrees, becomes a local position of (-3, 2, -4).
    t.SetParent(&a, true);
    ExpectVec(t.Position(), {1, 2, 3});
    t.SetParent(nullptr, true);
    ExpectVec(t.Position(), {1, 2, 3});

    // The local (1, 2, 3) turns to (3, 2, -1) under a, and adding a's position puts it at (8, 2,
    // -1) in the world.
    t.SetParent(&a, false);  // local pose kept, so it moves with the parent
    ExpectVec(t.LocalPosition(), {1, 2, 3});
    ExpectVec(t.Position(), a.TransformPoint({1, 2, 3}));
}

TEST(Transform, SiblingOrderFindAndCycles) {
    eng::World world;
    eng::Transform& root = world.CreateObject("root")->GetTransform();
    eng::Transform& a = world.CreateObject("a", &root)->GetTransform();
    eng::Transform& b = world.CreateObject("b", &root)->GetTransform();
    eng::Transform& c = world.CreateObject("c", &b)->GetTransform();
    EXPECT_EQ(b.SiblingIndex(), 1);
    // Moving b to the front pushes a from index 0 to 1.
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1);
    // The path goes down one child name per slash, starting below root, and yields null when a
    // name is missing.
    EXPECT_EQ(root.Find("b/c"), &c);
    EXPECT_EQ(root.Find("b/x"), nullptr);
    root.SetParent(&c);  // would make a cycle: refused
    EXPECT_EQ(root.Parent(), nullptr);
    // c hangs two levels below root, so the test accepts any ancestor and not just the direct
    // parent.
    EXPECT_TRUE(c.IsChildOf(root));
}

TEST(Hierarchy, ComponentLookupsRespectInactiveObjects) {
    struct Marker : eng::Component {};
    eng::World world;
    eng::GameObject* root = world.CreateObject("root");
    eng::GameObject* mid = world.CreateObject("mid", &root->GetTransform());
    eng::GameObject* leaf = world.CreateObject("leaf", &mid->GetTransform());
    Marker* onRoot = root->AddComponent<Marker>();
    Marker* onLeaf = leaf->AddComponent<Marker>();

    // The upward search begins at the object itself, so leaf finds its own marker, while mid has
    // none and goes on to root.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), onLeaf);
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), onRoot);
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(), onLeaf);

    // Leaf becomes inactive through mid but keeps its own flag, which is why the two queries below
    // differ.
    mid->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leaf->ActiveSelf());
    // Inactive objects are skipped unless true is passed, and that includes the object on which
    // the search starts.
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(true), onLeaf);
    std::vector<Marker*> all;
    root->GetComponentsInChildren(all);
    EXPECT_EQ(all, std::vector<Marker*>{onRoot});
    // Emptied so that the second comparison holds only what the second search found.
    all.clear();
    root->GetComponentsInChildren(all, true);
    // The order matters to this comparison: a parent's marker comes before those of its
    // descendants.
    EXPECT_EQ(all, (std::vector<Marker*>{onRoot, onLeaf}));
}

TEST(Hierarchy, LayerIsClampedAndTagsCompare) {
    eng::World world;
    eng::GameObject* go = world.CreateObject("g");
    // Layers run from 0 to 31; values outside are pulled to the nearer end rather than refused.
    go->SetLayer(40);
    EXPECT_EQ(go->Layer(), 31);
    go->SetLayer(-2);
    EXPECT_EQ(go->Layer(), 0);
    EXPECT_TRUE(go->CompareTag("Untagged"));
    go->SetTag("Ladder");
    EXPECT_EQ(world.FindWithTag("Ladder"), go);
}

TEST(Refs, ReadAsNoneAfterDestroyEvenWhenSlotIsReused) {
    eng::World world;
    eng::GameObject* first = world.CreateObject("first");
    eng::Ref<eng::GameObject> ref = first;
    // Outside a frame the object is destroyed at once, so the reference can be checked without a
    // tick.
    world.Destroy(first);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // A new object may take the freed slot; the old reference must not see it.
    for (int i = 0; i < 8; ++i) world.CreateObject("next");
    EXPECT_FALSE(ref);
}

}  // namespace
