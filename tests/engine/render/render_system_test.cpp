#include <gtest/gtest.h>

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
    for (int i = 0; i < 50; ++i) AddBox(world, {0, 0, 5.0f + static_cast<float>(i)}, mesh, mat);
    AddBox(world, {0, 0, -5}, mesh, mat);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(rs.Stats().cameras, 1);
    EXPECT_EQ(rs.Stats().batches, 1);
    EXPECT_EQ(rs.Stats().instances, 50);
    EXPECT_EQ(rs.Stats().culled, 1);
    EXPECT_EQ(rs.Stats().drawCalls, 0);
}

TEST(RenderSystem, PicksUpWhatExistedBeforeItAndFollowsEnableAndDestroy) {
    World world;
    auto mesh = Box();
    auto mat = std::make_shared<Material>();
    Camera* cam = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    MeshRenderer* early = AddBox(world, {0, 0, 5}, mesh, mat);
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
    EXPECT_EQ(rs.Stats().instances, 1);
    cam->GetGameObject().SetActive(false);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(rs.Stats().cameras, 0);
}

TEST(RenderSystem, DrawsCamerasInDepthOrder) {
    World world;
    auto& rs = world.AddSystem<RenderSystem>(world, nullptr);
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
    EXPECT_FLOAT_EQ(rs.DrawListOf(*vm)->InstanceMatrices()[0][3].z, 0.5f);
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
    go->SetActive(false);
    cam->GetTransform().SetPosition({0, -5, 0});
    EXPECT_FALSE(rs.IsUnderwater(*cam)) << "a disabled sea is gone";
    go->SetActive(true);
    EXPECT_TRUE(rs.IsUnderwater(*cam));
    world.Tick(1.0 / 60.0);
}

}  // namespace
}  // namespace eng
