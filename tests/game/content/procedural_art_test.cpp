/*
 * Checks the meshes, textures and materials that ProceduralArt hands out by name: their shape and
 * triangle budget, their fit to the building grid, the sharing of built meshes and the materials a
 * renderer receives. The shape tests read a mesh's bounds and triangle count, so they need no
 * window or world. Only the renderer test creates a world, since AddRenderer attaches a component
 * to a game object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/render/mesh_test_support.h"

namespace Tarnwick {
namespace {

using namespace eng;

TEST(ProceduralArt, EveryMeshIsFlatShadedAndSmallEnoughToDrawOften) {
    // Without this an empty name list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(ProceduralArt::MeshNames().empty());
    for (std::string_view name : ProceduralArt::MeshNames()) {
        std::string n(name);
        auto mesh = ProceduralArt::GetMesh(name);
        ASSERT_NE(mesh, nullptr) << n;
        EXPECT_EQ(mesh->Name(), n);
        EXPECT_GT(mesh->TriangleCount(), 4u) << n;
        ExpectFlatShaded(*mesh, n.c_str());
        // The sea floor still has to pass the checks above, but it is far larger than a piece and
        // has its own limits in the next test.
        if (name == "SeaFloor") continue;  // scenery drawn once, below
        // Low poly: a raft of a thousand pieces must stay cheap.
        EXPECT_LT(mesh->TriangleCount(), 4000u) << n;
        glm::vec3 size = mesh->GetBounds().Size();
        EXPECT_LT(std::max({size.x, size.y, size.z}), 4.5f) << n << " is bigger than any piece should be";
    }
}

TEST(ProceduralArt, TheSeaFloorReachesPastTheUnderwaterViewAndStaysLow) {
    auto floor = ProceduralArt::GetMesh("SeaFloor");
    ASSERT_NE(floor, nullptr);
    EXPECT_LT(floor->TriangleCount(), 12000u);
    const Bounds& b = floor->GetBounds();
    // Moved by whole periods under the swimmer, it still reaches 60 m (the
    // camera's far plane in the water) from any point of the middle period.
    EXPECT_GE(b.min.x, -80.5f);
    // The half width is about 80, so from a point 20 off the centre there is still 60 ahead: 20 +
    // 60 = 80.
    EXPECT_LE(b.min.x, -79.5f);
    EXPECT_GE(b.max.z, 79.5f);
    EXPECT_NEAR(b.Center().x, 0.0f, 0.5f);
    // Nothing reaches the swimmer's eyes, 1.75 m above the lowest feet.
    EXPECT_LE(b.max.y, 0.75f);
    EXPECT_GE(b.min.y, -2.5f);
}

TEST(ProceduralArt, RaftPiecesFitTheBuildingGrid) {
    struct Fit {
        const char* name;
        glm::vec3 size;  // expected footprint and height, within 5 cm
        float top;       // highest point
    };
    const Fit fits[] = {
        {"FloorPlank", {2.1f, 0.21f, 2.1f}, 0.1f},
        {"Foundation", {2.1f, 0.38f, 2.1f}, 0.115f},
        {"Wall", {0.14f, 2.5f, 2.1f}, 2.5f},
        {"Fishnet", {2.1f, 1.2f, 2.1f}, 0.79f},
    };
    for (const Fit& f : fits) {
        const Bounds& b = ProceduralArt::GetMesh(f.name)->GetBounds();
        EXPECT_NEAR(b.Size().x, f.size.x, 0.05f) << f.name;
        EXPECT_NEAR(b.Size().z, f.size.z, 0.05f) << f.name;
        // The top is measured from the mesh's origin, not from its lowest point. A plank's deck
        // near 0.1 matches the snap tables, which put a wall 0.1 above the floor's origin; with
        // the wall's own base at 0, it stands on the deck.
        EXPECT_NEAR(b.max.y, f.top, 0.05f) << f.name;
        // The mesh must be centred on its origin, or pieces placed 2.1 apart would overlap on one
        // side and gap on the other.
        EXPECT_NEAR(b.Center().x, 0.0f, 0.06f) << f.name;
    }
    // Walls and furniture stand on the floor.
    for (const char* standing :
         {"Wall", "Pillar", "Workbench", "Furnace", "Campfire", "Bed", "Table", "Chair"})
        EXPECT_NEAR(ProceduralArt::GetMesh(standing)->GetBounds().min.y, 0.0f, 0.06f) << standing;
}

TEST(ProceduralArt, MeshesAreBuiltOnceAndUnknownNamesGiveNothing) {
    // This compares pointers, so it demands the very same mesh object, not just an equal shape.
    // The next line shows that lookup is case-sensitive.
    EXPECT_EQ(ProceduralArt::GetMesh("Barrel"), ProceduralArt::GetMesh("Barrel"));
    EXPECT_EQ(ProceduralArt::GetMesh("barrel"), nullptr);
    EXPECT_EQ(ProceduralArt::GetMesh(""), nullptr);
    EXPECT_EQ(ProceduralArt::GetTexture("NoSuchTexture"), nullptr);
}

TEST(ProceduralArt, RenderersGetAGlowMaterialForGlowingParts) {
    World world;
    GameObject* go = world.CreateObject("Furnace");
    MeshRenderer* r = ProceduralArt::AddRenderer(*go, "Furnace");
    ASSERT_NE(r, nullptr);
    // The furnace has two material slots: the shared lit one for its body and an unlit one for the
    // parts that glow. The plank below has nothing glowing and gets a single slot.
    ASSERT_EQ(r->SharedMaterials().size(), 2u);
    EXPECT_EQ(r->SharedMaterials()[0], ProceduralArt::LitMaterial());
    EXPECT_EQ(r->SharedMaterials()[1]->Shader(), ShaderKind::Unlit);
    MeshRenderer* plank = ProceduralArt::AddRenderer(*go, "FloorPlank");
    EXPECT_EQ(plank->SharedMaterials().size(), 1u);
    EXPECT_EQ(ProceduralArt::AddRenderer(*go, "Spaceship"), nullptr);
    // The two components are the furnace and plank renderers; the unknown name returned null and
    // must not leave a half-made one on the object.
    EXPECT_EQ(go->Components().size(), 2u);
}

TEST(ProceduralArt, PreviewMaterialHasTheRimTheBuilderSets) {
    auto preview = ProceduralArt::PreviewMaterial();
    // An opaque blend would hide what lies behind the preview.
    EXPECT_NE(preview->Blend(), BlendMode::Opaque);
    EXPECT_TRUE(preview->HasProperty("_RimColor"));
    EXPECT_GT(preview->GetFloat("_RimPower"), 0.0f);
}

TEST(ProceduralArt, RopeTextureHasStrands) {
    auto rope = ProceduralArt::GetTexture("Rope");
    ASSERT_NE(rope, nullptr);
    // Starting from the opposite ends of the range lets the first texel set both values. Red alone
    // stands for brightness here, read along the middle row.
    float lo = 1, hi = 0;
    for (int x = 0; x < rope->Width(); ++x) {
        glm::vec4 p = rope->GetPixel(x, rope->Height() / 2);
        lo = std::min(lo, p.r);
        hi = std::max(hi, p.r);
        EXPECT_FLOAT_EQ(p.a, 1.0f);
    }
    EXPECT_GT(hi - lo, 0.15f) << "light and dark strands alternate";
}

}  // namespace
}  // namespace Tarnwick
