/*
 * Checks how a draw list turns mesh renderers into instanced batches. The fixture makes the
 * meshes, materials and camera; tests add renderers, call Build, then read the batches and the
 * matrix list they index into. Opaque renderers that share a mesh, sub mesh and material merge
 * into one batch, while transparent ones keep their far to near order even when that costs extra
 * batches. The remaining tests cover what is left out of the list and the reuse of its buffers
 * between builds.
 */
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/render/render_test_support.h"

namespace eng {
namespace {

// `all` holds plain pointers to renderers whose objects live in `world`, so it must not be used
// after the world is gone. The camera is made in the constructor body because it needs the world,
// a member, to exist first.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() : screen(1280, 720) {
        MeshBuilder b;
        b.Box({0, 0, 0}, glm::vec3(1), {1, 1, 1, 1});
        box = b.Build("Box");
        MeshBuilder two;
        two.Box({0, 0, 0}, glm::vec3(1), {1, 1, 1, 1});
        // Geometry added from here on goes to sub mesh 1, so "Parts" takes two materials and gives
        // two batches from one renderer.
        two.SetSubMesh(1);
        two.Box({0, 1, 0}, glm::vec3(0.5f), {1, 1, 1, 1});
        parts = two.Build("Parts");
        wood = std::make_shared<Material>("Wood");
        glass = std::make_shared<Material>("Glass");
        glass->SetBlend(BlendMode::Transparent);
        camera = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    }

    // Puts a renderer on a new object and records it, so the next Build sees it. Materials are
    // listed by sub mesh; a null mesh or material is accepted, which the culling test uses.
    MeshRenderer* Add(const glm::vec3& at, std::shared_ptr<Mesh> mesh,
                      std::vector<std::shared_ptr<Material>> mats) {
        GameObject* go = world.CreateObject("R");
        go->GetTransform().SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        r->SetSharedMaterials(std::move(mats));
        all.push_back(r);
        return r;
    }

    // Every call fills the same list again, so results read earlier are replaced, not added to.
    void Build() { list.Build(*camera, all); }

    ScopedScreenSize screen;
    World world;
    std::shared_ptr<Mesh> box, parts;
    std::shared_ptr<Material> wood, glass;
    Camera* camera;
    std::vector<MeshRenderer*> all;
    DrawList list;
};

TEST_F(DrawListTest, ManyCopiesOfOneMeshAndMaterialAreOneBatch) {
    // x runs from 0 to 9 and z from 20 to 119, which keeps every box in view, so the counts below
    // are exact.
    for (int i = 0; i < 1000; ++i)
        Add({static_cast<float>(i % 10), 0, 20.0f + static_cast<float>(i / 10)}, box, {wood});
    Build();
    ASSERT_EQ(list.Opaque().size(), 1u);
    EXPECT_EQ(list.Opaque()[0].instanceCount, 1000u);
    EXPECT_EQ(list.InstanceMatrices().size(), 1000u);
    EXPECT_EQ(list.VisibleRenderers(), 1000);
}

TEST_F(DrawListTest, BatchesSplitByMaterialMeshAndSubMesh) {
    Add({0, 0, 10}, box, {wood});
    Add({1, 0, 10}, box, {wood});
    Add({2, 0, 10}, box, {std::make_shared<Material>("Other")});
    Add({3, 0, 10}, parts, {wood, wood});
    MeshRenderer* own = Add({4, 0, 10}, box, {wood});
    own->Material()->SetColor({1, 0, 0, 1});  // its own copy: its own batch
    Build();
    // box+wood x2, box+other, parts sub 0, parts sub 1, box+copy.
    EXPECT_EQ(list.Opaque().size(), 5u);
    size_t instances = 0;
    for (const DrawBatch& b : list.Opaque()) {
        instances += b.instanceCount;
        // Each batch's instances are contiguous in the instance list.
        EXPECT_LE(b.firstInstance + b.instanceCount, list.InstanceMatrices().size());
    }
    // Five renderers give six instances, 2 + 1 + 2 + 1, because "Parts" counts once for each sub
    // mesh.
    EXPECT_EQ(instances, 6u);
}

TEST_F(DrawListTest, InstancesCarryTheirOwnTransforms) {
    Add({3, 4, 15}, box, {wood});
    Add({-3, 1, 12}, box, {wood});
    Build();
    ASSERT_EQ(list.Opaque().size(), 1u);
    std::vector<glm::vec3> seen;
    // Column 3 of the matrix is the translation. The order within a batch is not promised here, so
    // the positions are searched for, not indexed.
    for (const glm::mat4& m : list.InstanceMatrices()) seen.emplace_back(m[3]);
    EXPECT_NE(std::find(seen.begin(), seen.end(), glm::vec3(3, 4, 15)), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), glm::vec3(-3, 1, 12)), seen.end());
}

TEST_F(DrawListTest, CullsByLayerViewVolumeAndState) {
    Add({0, 0, 10}, box, {wood});    // visible
    Add({0, 0, -10}, box, {wood});   // behind
    Add({500, 0, 10}, box, {wood});  // far to the side
    Add({0, 0, 5000}, box, {wood});  // past the far plane
    Add({0, 0, 10}, box, {wood})->GetGameObject().SetLayer(10);
    Add({0, 0, 10}, box, {wood})->SetEnabled(false);
    Add({0, 0, 10}, box, {wood})->GetGameObject().SetActive(false);
    Add({0, 0, 10}, nullptr, {wood});
    Add({0, 0, 10}, box, {nullptr});
    // Clears only bit 10, which hides the renderer moved to that layer and leaves the others to be
    // ruled out for their own reasons.
    camera->SetCullingMask(Camera::kEverything & ~(1u << 10));
    Build();
    EXPECT_EQ(list.InstanceMatrices().size(), 1u);
    // The three are those behind, to the side and past the far plane. Renderers dropped for their
    // layer, their state or a missing mesh or material are not counted as culled.
    EXPECT_EQ(list.CulledRenderers(), 3);
    // The same object seen by a camera of its layer.
    camera->SetCullingMask(1u << 10);
    Build();
    EXPECT_EQ(list.InstanceMatrices().size(), 1u);
}

TEST_F(DrawListTest, TransparentDrawsAfterOpaqueFarToNear) {
    Add({0, 0, 10}, box, {glass});
    Add({0, 0, 30}, box, {glass});
    Add({0, 0, 20}, box, {wood});
    Add({0, 0, 20}, box, {std::make_shared<Material>("Mist")})->Material()->SetBlend(BlendMode::Transparent);
    Build();
    ASSERT_EQ(list.Opaque().size(), 1u);
    // Far glass, the mist between, then near glass: order beats batching here.
    ASSERT_EQ(list.Transparent().size(), 3u);
    // firstInstance indexes this shared list, and with the camera at the origin looking along +z,
    // the translation's z is the depth. Merging the two glass boxes would draw one of them on the
    // wrong side of the mist.
    const auto& inst = list.InstanceMatrices();
    EXPECT_FLOAT_EQ(inst[list.Transparent()[0].firstInstance][3].z, 30.0f);
    EXPECT_FLOAT_EQ(inst[list.Transparent()[1].firstInstance][3].z, 20.0f);
    EXPECT_FLOAT_EQ(inst[list.Transparent()[2].firstInstance][3].z, 10.0f);
}

TEST_F(DrawListTest, ASteadySceneRebuildsWithoutGrowing) {
    for (int i = 0; i < 200; ++i)
        Add({static_cast<float>(i % 20), 0, 10.0f + static_cast<float>(i / 20)}, box, {wood});
    Build();
    // The first build has sized the buffer. With the same scene again, an unchanged address shows
    // that the storage was kept.
    const glm::mat4* data = list.InstanceMatrices().data();
    for (int i = 0; i < 5; ++i) Build();
    EXPECT_EQ(list.InstanceMatrices().data(), data) << "buffers are reused, not reallocated";
}

}  // namespace
}  // namespace eng
