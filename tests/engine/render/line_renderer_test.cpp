/*
 * Checks the strip of vertices a line renderer builds from its points for a given eye position,
 * and that changing one line's material leaves another's alone. AppendStrip adds two vertices for
 * each point, one on either side of the line, and returns how many it added. It appends to the
 * caller's vector, so tests that reuse one clear it in between.
 */
#include <glm/geometric.hpp>

#include "engine/render/art/procedural_art.h"
#include "engine/render/line_renderer.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_test_support.h"

namespace eng {
namespace {

TEST(LineRenderer, TwoPointStripFacesTheCameraAtItsWidth) {
    World world;
    auto* line = world.CreateObject("Rope")->AddComponent<LineRenderer>();
    line->SetWidth(0.2f);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 0, 4});
    line->SetTextureTileLength(0.5f);
    std::vector<DynamicVertex> v;
    ASSERT_EQ(line->AppendStrip({0, 10, 2}, v), 4u);
    // Seen from above, the strip spreads sideways (x), not toward the camera.
    EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 0.2f, 1e-5f);
    // The x difference equals the full distance of 0.2, so none of the width goes into y or z.
    EXPECT_NEAR(std::fabs(v[0].position.x - v[1].position.x), 0.2f, 1e-5f);
    EXPECT_NEAR(v[0].position.y, 0.0f, 1e-5f);
    // Texture u counts repeats along the length: 4 m at 0.5 m a repeat.
    EXPECT_FLOAT_EQ(v[0].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(v[2].uv.x, 8.0f);
    EXPECT_EQ(v[1].uv.y, 1.0f);
}

TEST(LineRenderer, PointsAndEdgeCases) {
    World world;
    GameObject* go = world.CreateObject("Line");
    go->GetTransform().SetPosition({10, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    EXPECT_EQ(line->PositionCount(), 2);
    // A line starts with two points, and writing past them does not add more; reading there gives
    // zero.
    line->SetPosition(5, {1, 1, 1});  // ignored
    EXPECT_EQ(line->GetPosition(5), glm::vec3(0.0f));
    std::vector<DynamicVertex> v;
    // Both points at the same place still give a finite strip.
    EXPECT_EQ(line->AppendStrip({0, 0, -5}, v), 4u);
    // A line of no length has no direction, and normalising it would give NaN. Any NaN or infinite
    // coordinate makes the sum non-finite, so one check covers all three.
    for (const DynamicVertex& d : v) EXPECT_TRUE(std::isfinite(d.position.x + d.position.y + d.position.z));
    // Local points follow the object.
    line->SetUseWorldSpace(false);
    line->SetPosition(1, {0, 0, 1});
    v.clear();
    line->AppendStrip({0, 5, 0}, v);
    // The pair straddles its point, so the two x values add up to twice the centre: 2 * 10 with
    // the object at x = 10, but 0 if the object were ignored.
    EXPECT_NEAR(v[2].position.x + v[3].position.x, 20.0f, 1e-4f);
    line->SetPositionCount(1);
    v.clear();
    // A single point has no direction to build a strip along, so nothing is appended.
    EXPECT_EQ(line->AppendStrip({0, 5, 0}, v), 0u);
    EXPECT_TRUE(v.empty());
}

TEST(LineRenderer, ScrollingATextureOffsetTouchesOnlyThisLine) {
    World world;
    auto* a = world.CreateObject("A")->AddComponent<LineRenderer>();
    auto* b = world.CreateObject("B")->AddComponent<LineRenderer>();
    ProceduralArt::RegisterTexture(
        "Strands", [] { return std::make_shared<Texture>("Strands", 4, 4, glm::vec4(1.0f)); });
    a->SetSharedMaterial(ProceduralArt::TextureMaterial("Strands"));
    b->SetSharedMaterial(ProceduralArt::TextureMaterial("Strands"));
    // Material() gives this line its own copy, which SharedMaterial() then returns for it; the
    // copy must also keep the texture, as the last check shows.
    a->Material()->SetTextureOffset("_MainTex", {1.5f, 0.0f});
    EXPECT_EQ(a->SharedMaterial()->GetTextureOffset("_MainTex"), glm::vec2(1.5f, 0.0f));
    EXPECT_EQ(b->SharedMaterial()->GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    EXPECT_NE(a->SharedMaterial()->MainTexture(), nullptr);
}

}  // namespace
}  // namespace eng
