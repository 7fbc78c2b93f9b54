/*
 * Runs the render system with a null device, so frames are culled, sorted and batched but nothing
 * reaches a GPU. The tests fill a World with cameras and boxes, call Tick to produce a frame, and
 * then read the statistics, the camera order or the draw list of one camera. Changes made to the
 * scene show in those results only after the next Tick, while IsUnderwater answers from the
 * current state at any time. The longest test compares the draw lists kept between frames with
 * ones built from nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ocean_surface.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "tests/engine/render/render_test_support.h"

namespace eng {
namespace {

std::shared_ptr<Mesh> Box() {
    MeshBuilder b;
    b.Box({0, 0, 0}, glm::vec3(1), {1, 1, 1, 1});
    return b.Build("Box");
}

// Boxes given the same mesh and material pointers can share a batch, so callers choose the
// batching by what they pass in.
MeshRenderer* AddBox(World& world, const glm::vec3& at, const std::shared_ptr<Mesh>& mesh,
                     const std::shared_ptr<Material>& mat) {
    GameObject* go = world.CreateObject("Box");
    go->GetTransform().SetPosition(at);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->SetSharedMaterial(mat);
    return r;
}

TEST(RenderSystem, HeadlessFramesCullAndBatchWithoutAGpu) {
    ScopedScreenSize screen(1280, 720);
    World world;
    auto& rs = world.AddSystem<RenderSystem>(world, nullptr);
    EXPECT_FALSE(rs.HasGpu());
    EXPECT_FALSE(rs.RequestScreenshot("never.png", 1));
    auto mesh = Box();
    auto mat = std::make_shared<Material>();
    AddCamera(world, {0, 0, 0}, {0, 0, 0});
    // The boxes stand in a row from z = 5 to z = 54 ahead of the camera, all with one mesh and
    // material, so they make a single batch of 50. The one added behind the camera is the only one
    // culled.
    for (int i = 0; i < 50; ++i) AddBox(world, {0, 0, 5.0f + static_cast<float>(i)}, mesh, mat);
    AddBox(world, {0, 0, -5}, mesh, mat);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(rs.Stats().cameras, 1);
    EXPECT_EQ(rs.Stats().batches, 1);
    EXPECT_EQ(rs.Stats().instances, 50);
    EXPECT_EQ(rs.Stats().culled, 1);
    // Batches are counted when the list is built and draw calls only when a GPU executes them, so
    // this stays 0.
    EXPECT_EQ(rs.Stats().drawCalls, 0);
}

TEST(RenderSystem, PicksUpWhatExistedBeforeItAndFollowsEnableAndDestroy) {
    World world;
    auto mesh = Box();
    auto mat = std::make_shared<Material>();
    Camera* cam = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    MeshRenderer* early = AddBox(world, {0, 0, 5}, mesh, mat);
    // Added after the camera and the first box, the system has to pick up components that are
    // already there as well as those that come later.
    auto& rs = world.AddSystem<RenderSystem>(world, nullptr);
    MeshRenderer* late = AddBox(world, {1, 0, 5}, mesh, mat);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(rs.Stats().instances, 2);

    early->SetEnabled(false);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(rs.Stats().instances, 1);
    early->SetEnabled(true);
    world.Destroy(&late->GetGameObject());
    world.Tick(1.0 / 60.0);  // drawn one last time, then freed at the end of the frame
    world.Tick(1.0 / 60.0);
    // Only the first box is left: it was enabled again, and the second is gone.
    EXPECT_EQ(rs.Stats().instances, 1);
    cam->GetGameObject().SetActive(false);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(rs.Stats().cameras, 0);
}

TEST(RenderSystem, DrawsCamerasInDepthOrder) {
    World world;
    auto& rs = world.AddSystem<RenderSystem>(world, nullptr);
    // The cameras are created in an order that differs from their depths, so drawing them in
    // creation order would fail. The middle one keeps its default depth, which must lie between -1
    // and 5.
    Camera* overlay = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    overlay->SetDepth(5.0f);
    Camera* worldCam = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    worldCam->SetDepth(-1.0f);
    Camera* middle = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    world.Tick(1.0 / 60.0);
    ASSERT_EQ(rs.DrawnCameras().size(), 3u);
    EXPECT_EQ(rs.DrawnCameras()[0], worldCam);
    EXPECT_EQ(rs.DrawnCameras()[1], middle);
    EXPECT_EQ(rs.DrawnCameras()[2], overlay);
    EXPECT_NE(rs.DrawListOf(*middle), nullptr);
}

TEST(RenderSystem, ViewModelLayerGoesOnlyToItsCamera) {
    World world;
    auto& rs = world.AddSystem<RenderSystem>(world, nullptr);
    auto mesh = Box();
    auto mat = std::make_shared<Material>();
    Camera* main = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    // Masks hold one bit per layer. This camera sees everything but layer 10, and the second sees
    // nothing else, so each box lands in exactly one of the two lists.
    main->SetCullingMask(Camera::kEverything & ~(1u << 10));
    Camera* vm = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    vm->SetDepth(1.0f);
    vm->SetClearFlags(CameraClearFlags::Depth);
    vm->SetCullingMask(1u << 10);
    AddBox(world, {0, 0, 5}, mesh, mat);
    AddBox(world, {0, 0, 0.5f}, mesh, mat)->GetGameObject().SetLayer(10);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(rs.DrawListOf(*main)->InstanceMatrices().size(), 1u);
    EXPECT_EQ(rs.DrawListOf(*vm)->InstanceMatrices().size(), 1u);
    // Column 3 of the matrix is the translation, so a z of 0.5 identifies the near box.
    EXPECT_FLOAT_EQ(rs.DrawListOf(*vm)->InstanceMatrices()[0][3].z, 0.5f);
}

// A draw list keeps its still instances from frame to frame; whatever changes
// in between, it must draw what a list built afresh from the scene draws.
TEST(RenderSystem, KeptStillInstancesDrawWhatAFreshListDraws) {
    ScopedScreenSize screen(1280, 720);
    World world;
    auto& rs = world.AddSystem<RenderSystem>(world, nullptr);
    auto box = Box();
    auto other = Box();
    auto wood = std::make_shared<Material>("Wood");
    auto tar = std::make_shared<Material>("Tar");
    Camera* cam = AddCamera(world, {0, 2, 0}, {0, 0, 0});
    std::vector<MeshRenderer*> still;
    // 21 positions on each axis, 441 boxes that stay where they are unless a case below changes
    // them.
    for (int x = -40; x <= 40; x += 4)
        for (int z = -40; z <= 40; z += 4)
            still.push_back(AddBox(world, {static_cast<float>(x), 0, static_cast<float>(z)}, box, wood));
    // Floating copies of the deck's box on a layer of their own, and a box of another mesh.
    std::vector<MeshRenderer*> movers;
    for (int i = 0; i < 6; ++i) {
        // Sharing mesh and material with the still boxes puts these in the same batch, so kept and
        // newly gathered instances have to be merged there.
        movers.push_back(AddBox(world, {static_cast<float>(i) * 3.0f, 0, 10}, box, wood));
        movers.back()->GetGameObject().SetLayer(4);
    }
    movers.push_back(AddBox(world, {0, 0, 12}, other, tar));

    // Compares exactly, including the order of batches and of the instances inside them. A failed
    // ASSERT leaves only this lambda, so the loop goes on to the next frame.
    auto expectSameAsFresh = [&](int frame) {
        const DrawList& kept = *rs.DrawListOf(*cam);
        DrawList fresh;
        fresh.Build(*cam, rs.Scene());
        EXPECT_EQ(kept.VisibleRenderers(), fresh.VisibleRenderers()) << "frame " << frame;
        EXPECT_EQ(kept.CulledRenderers(), fresh.CulledRenderers()) << "frame " << frame;
        ASSERT_EQ(kept.Opaque().size(), fresh.Opaque().size()) << "frame " << frame;
        for (size_t i = 0; i < kept.Opaque().size(); ++i) {
            const DrawBatch& a = kept.Opaque()[i];
            const DrawBatch& b = fresh.Opaque()[i];
            ASSERT_EQ(a.mesh, b.mesh) << "frame " << frame;
            ASSERT_EQ(a.material, b.material) << "frame " << frame;
            ASSERT_EQ(a.instanceCount, b.instanceCount) << "frame " << frame << " batch " << i;
            for (uint32_t j = 0; j < a.instanceCount; ++j)
                ASSERT_EQ(kept.InstanceMatrices()[a.firstInstance + j],
                          fresh.InstanceMatrices()[b.firstInstance + j])
                    << "frame " << frame << " batch " << i << " instance " << j;
        }
        EXPECT_EQ(kept.Transparent().size(), fresh.Transparent().size()) << "frame " << frame;
    };

    for (int frame = 0; frame < 130; ++frame) {
        const float t = static_cast<float>(frame);
        // These move on every frame, so their matrices from the frame before are always out of
        // date.
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->GetTransform().SetPosition(
                {static_cast<float>(i) * 3.0f, 0.1f * t, 10.0f + 0.05f * t});
        // Turning: cells come into and go out of view.
        cam->GetTransform().SetRotation(EulerToQuat({0, t * 3.0f, 0}));
        switch (frame) {
            case 30:
                still[5]->GetTransform().SetPosition({1, 0, 1});
                break;  // leaves its cell, settles in another
            case 40:
                still[7]->SetEnabled(false);
                break;
            case 50:
                still[7]->SetEnabled(true);
                break;
            case 60:
                // The box has to leave the wood batch and join the one for tar, although it has
                // not moved.
                still[9]->SetSharedMaterial(tar);
                break;
            case 70:
                // Nothing changes on screen yet, as the camera still sees every layer; the new
                // layer matters from frame 80, when the mask drops it.
                still[11]->GetGameObject().SetLayer(4);
                break;
            case 80:
                // Hides the box moved to layer 4 and the first six movers until the mask is
                // restored at frame 90, with no renderer touched.
                cam->SetCullingMask(Camera::kEverything & ~(1u << 4));
                break;
            case 90:
                cam->SetCullingMask(Camera::kEverything);
                break;
            case 100:
                still.push_back(AddBox(world, {2, 0, 6}, box, wood));
                break;
            case 110:
                // The pointer stays in the vector but is dead once the object is freed, so
                // still[13] must not be used after this.
                world.Destroy(&still[13]->GetGameObject());
                break;
            case 120:
                // Edits the material and not its renderers: still[9] and the last mover both have
                // to go from the opaque to the transparent list.
                tar->SetBlend(BlendMode::Transparent);
                break;
            default:
                break;
        }
        world.Tick(1.0 / 60.0);
        expectSameAsFresh(frame);
    }

    // The movers are drawn where they are now, not where they were.
    cam->GetTransform().SetRotation(EulerToQuat({0, 0, 0}));
    movers[0]->GetTransform().SetPosition({0, 1, 20});
    world.Tick(1.0 / 60.0);
    const auto& inst = rs.DrawListOf(*cam)->InstanceMatrices();
    // Whole numbers are exact in a float, so the translation can be compared without a tolerance.
    EXPECT_NE(std::find_if(inst.begin(), inst.end(),
                           [](const glm::mat4& m) { return glm::vec3(m[3]) == glm::vec3(0, 1, 20); }),
              inst.end());
    expectSameAsFresh(130);
}

TEST(RenderSystem, UnderwaterMeansBelowTheWavesAtTheCamera) {
    World world;
    auto& rs = world.AddSystem<RenderSystem>(world, nullptr);
    Camera* cam = AddCamera(world, {0, 2, 0}, {0, 0, 0});
    EXPECT_FALSE(rs.IsUnderwater(*cam)) << "no sea, no underwater";
    cam->GetTransform().SetPosition({0, -2, 0});
    EXPECT_FALSE(rs.IsUnderwater(*cam));
    auto* sea = world.CreateObject("Sea")->AddComponent<OceanSurface>();
    EXPECT_TRUE(rs.IsUnderwater(*cam));
    cam->GetTransform().SetPosition({0, 2, 0});
    EXPECT_FALSE(rs.IsUnderwater(*cam));
    // Just under a crest counts, just over a trough does not.
    float h = sea->HeightAt(0, 0);
    cam->GetTransform().SetPosition({0, h - 0.01f, 0});
    EXPECT_TRUE(rs.IsUnderwater(*cam));
    cam->GetTransform().SetPosition({0, h + 0.01f, 0});
    EXPECT_FALSE(rs.IsUnderwater(*cam));
}

TEST(RenderSystem, EveryKindOfComponentRegistersWhileEnabled) {
    World world;
    auto& rs = world.AddSystem<RenderSystem>(world, nullptr);
    GameObject* go = world.CreateObject("All");
    go->AddComponent<Light>();
    go->AddComponent<LineRenderer>();
    go->AddComponent<ParticleSystem>();
    go->AddComponent<OceanSurface>();
    Camera* cam = AddCamera(world, {0, 5, 0}, {0, 0, 0});
    EXPECT_TRUE(rs.IsUnderwater(*cam) == false);
    // Deactivating the object must take its sea out of the system right away, as the check below
    // comes without a tick.
    go->SetActive(false);
    cam->GetTransform().SetPosition({0, -5, 0});
    EXPECT_FALSE(rs.IsUnderwater(*cam)) << "a disabled sea is gone";
    go->SetActive(true);
    EXPECT_TRUE(rs.IsUnderwater(*cam));
    // One full frame with a light, a line, particles and a sea all registered has to run through
    // without a GPU.
    world.Tick(1.0 / 60.0);
}

}  // namespace
}  // namespace eng
