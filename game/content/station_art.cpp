/*
 * Models four crafting stations from coded primitives. Each public function fills its own
 * MeshBuilder, sets the facet jitter before the first shape and returns the finished mesh, so
 * nothing carries over between calls. The campfire and the cauldron share the ember and stone ring
 * helpers. Builder state has to be paired: glowing parts switch to sub-mesh 1 and back to 0 before
 * ordinary parts follow, and a Push is closed by its Pop.
 */
#include "game/content/station_art.h"

#include <array>
#include <cmath>

#include "engine/render/mesh_builder.h"
#include "game/content/art_palette.h"

namespace Tarnwick::art {

using namespace eng;

namespace {

// Even blobs sit at 0.7 of the radius and odd ones at 0.35, which breaks up the circle. The
// builder is left on sub-mesh 0, so the cauldron can add its pot straight afterwards.
void Embers(MeshBuilder& b, const glm::vec3& at, float radius) {
    b.SetSubMesh(1);
    for (int i = 0; i < 7; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 7.0f;
        float r = radius * (i % 2 ? 0.35f : 0.7f);
        b.Sphere(at + glm::vec3(std::cos(a) * r, 0.0f, std::sin(a) * r), {0.07f, 0.04f, 0.06f}, 0,
                 i % 3 ? palette::kEmber : palette::kFire);
    }
    b.SetSubMesh(0);
}

// An even count keeps the two stone shades alternating all the way round; the campfire's 9 puts
// two dark stones, 8 and 0, side by side. The factor 57.3 turns radians into degrees for the
// rotation.
void StoneRing(MeshBuilder& b, const glm::vec3& at, float radius, int count) {
    for (int i = 0; i < count; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        b.Sphere(at + glm::vec3(std::cos(a) * radius, 0.05f, std::sin(a) * radius),
                 {0.11f, 0.08f + 0.02f * static_cast<float>(i % 2), 0.1f}, 0,
                 i % 2 ? palette::kStone : palette::kStoneDark, {0.0f, a * 57.3f, 0.0f});
    }
}

}  // namespace

std::shared_ptr<Mesh> BuildWorkbench() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    const float top = 0.85f;
    for (float x : {-0.62f, 0.62f})
        for (float z : {-0.33f, 0.33f}) b.Box({x, top * 0.5f, z}, {0.09f, top, 0.09f}, palette::kWoodDark);
    // Planks 0.26 wide at a step of 0.27 leave a thin groove between them. Their upper face is at
    // 0.85 + 0.035 = 0.885, so the saw blade at top + 0.04 lies just clear of it.
    for (int i = 0; i < 3; ++i)
        b.Box({0.0f, top, -0.27f + 0.27f * static_cast<float>(i)}, {1.42f, 0.07f, 0.26f},
              i == 1 ? palette::kWoodLight : palette::kWood);
    b.Box({0.0f, 0.25f, 0.0f}, {1.3f, 0.05f, 0.66f}, palette::kWood);
    // A saw on the top, a vise on the corner, spare planks on the shelf.
    const std::array<glm::vec2, 4> sawBlade = {{{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.05f}, {0.0f, 0.1f}}};
    b.Push({-0.55f, top + 0.04f, 0.15f}, {90.0f, 10.0f, 0.0f});
    b.Extrude(sawBlade, 0.008f, palette::kMetal);
    b.Pop();
    b.Box({-0.62f, top + 0.045f, 0.18f}, {0.14f, 0.04f, 0.09f}, palette::kPlasticRed, {0.0f, 10.0f, 0.0f});
    b.Box({0.58f, top + 0.08f, 0.28f}, {0.14f, 0.1f, 0.12f}, palette::kMetalDark);
    b.Rod({0.58f, top + 0.08f, 0.34f}, {0.58f, top + 0.08f, 0.45f}, 0.015f, 5, palette::kMetal);
    for (int i = 0; i < 3; ++i)
        b.Box({0.1f * static_cast<float>(i) - 0.1f, 0.31f + 0.05f * static_cast<float>(i), 0.0f},
              {1.0f, 0.05f, 0.2f}, palette::kWoodWeathered, {0.0f, 8.0f * static_cast<float>(i - 1), 0.0f});
    b.Box({0.2f, top + 0.06f, -0.2f}, {0.25f, 0.06f, 0.15f}, palette::kRope);
    return b.Build("Workbench");
}

std::shared_ptr<Mesh> BuildFurnace() {
    MeshBuilder b;
    b.SetFacetJitter(0.08f);
    // Stacked rows of stones, offset like brickwork, narrowing to the top.
    const int rows = 5;
    for (int r = 0; r < rows; ++r) {
        float y = 0.1f + 0.2f * static_cast<float>(r);
        float half = 0.45f - 0.04f * static_cast<float>(r);
        int perSide = 3;
        for (int side = 0; side < 4; ++side)
            for (int i = 0; i < perSide; ++i) {
                // The shift of 0.25 or 0.75 of a slot staggers the joints. In row 1 half is 0.41
                // and t is about -0.34, -0.07 and 0.21, so the mouth test below drops only the
                // middle stone; in row 2 half is 0.37, t is about -0.19, 0.06 and 0.31, and the
                // first two go.
                float t = -half + (2.0f * half) * (static_cast<float>(i) + (r % 2 ? 0.25f : 0.75f)) / perSide;
                // Leave the mouth open on the front, in the lower rows.
                if (side == 0 && r >= 1 && r <= 2 && std::fabs(t) < 0.2f) continue;
                // Each side starts at the corner where the one before it ended, so the uneven
                // shift runs the same way round the whole wall.
                glm::vec3 p = side == 0   ? glm::vec3(t, y, half)
                              : side == 1 ? glm::vec3(half, y, -t)
                              : side == 2 ? glm::vec3(-t, y, -half)
                                          : glm::vec3(-half, y, t);
                b.Box(p, {0.3f, 0.19f, 0.3f}, (r + i + side) % 3 ? palette::kStone : palette::kBrick,
                      {0.0f, 90.0f * static_cast<float>(side), 0.0f});
            }
    }
    // This core shows dark through the gaps and the mouth. Its front is at z = 0.31 and the fire
    // panel reaches 0.325; a panel set further back than the core's face would be hidden.
    b.Box({0.0f, 0.5f, 0.0f}, {0.62f, 0.9f, 0.62f}, palette::kSoot);
    b.Box({0.0f, 1.02f, 0.0f}, {0.8f, 0.08f, 0.8f}, palette::kStoneDark);
    b.Cylinder({0.12f, 1.3f, -0.1f}, 0.14f, 0.11f, 0.5f, 7, palette::kMetalDark);
    b.SetSubMesh(1);
    b.Box({0.0f, 0.5f, 0.3f}, {0.34f, 0.3f, 0.05f}, palette::kFire);
    b.Box({0.0f, 0.4f, 0.28f}, {0.3f, 0.08f, 0.06f}, palette::kEmber);
    b.SetSubMesh(0);
    return b.Build("Furnace");
}

std::shared_ptr<Mesh> BuildCampfire() {
    MeshBuilder b;
    b.SetFacetJitter(0.06f);
    b.Cylinder({0.0f, 0.01f, 0.0f}, 0.5f, 0.5f, 0.02f, 8, palette::kSoot);
    StoneRing(b, glm::vec3(0.0f), 0.42f, 9);
    // Logs leaning together in a cone.
    for (int i = 0; i < 5; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 5.0f;
        glm::vec3 foot(std::cos(a) * 0.3f, 0.04f, std::sin(a) * 0.3f);
        b.Rod(foot, {0.0f, 0.42f, 0.0f}, 0.04f, 5, i % 2 ? palette::kLog : palette::kWoodDark);
    }
    Embers(b, {0.0f, 0.04f, 0.0f}, 0.18f);
    return b.Build("Campfire");
}

std::shared_ptr<Mesh> BuildCauldron() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    StoneRing(b, glm::vec3(0.0f), 0.45f, 8);
    for (int i = 0; i < 3; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 3.0f;
        b.Rod({std::cos(a) * 0.15f, 0.04f, std::sin(a) * 0.15f},
              {-std::cos(a) * 0.15f, 0.06f, -std::sin(a) * 0.15f}, 0.035f, 5, palette::kLog);
    }
    Embers(b, {0.0f, 0.05f, 0.0f}, 0.15f);
    // The pot on three short legs, with water inside.
    const std::array<LoftRing, 5> pot = {{
        {-0.24f, {0, 0}, glm::vec2(0.12f)},
        {-0.17f, {0, 0}, glm::vec2(0.3f)},
        {0.0f, {0, 0}, glm::vec2(0.36f)},
        {0.15f, {0, 0}, glm::vec2(0.31f)},
        {0.2f, {0, 0}, glm::vec2(0.33f)},
    }};
    // The loft runs along Z, so this turn stands it up: ring -0.24 becomes the base at y = 0.36
    // and ring 0.2 the rim at 0.8.
    b.Push({0.0f, 0.6f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    b.Loft(pot, 10, palette::kMetalDark);
    b.Pop();
    b.Cylinder({0.0f, 0.805f, 0.0f}, 0.29f, 0.29f, 0.01f, 10, palette::kWater);
    // The 0.5 radian offset (about 29 degrees) sets the legs between the log ends, which lie 60
    // degrees apart. The leg tops start inside the pot wall, so no gap shows.
    for (int i = 0; i < 3; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 3.0f + 0.5f;
        b.Rod({std::cos(a) * 0.22f, 0.45f, std::sin(a) * 0.22f},
              {std::cos(a) * 0.3f, 0.0f, std::sin(a) * 0.3f}, 0.03f, 5, palette::kMetalDark);
    }
    b.Cylinder({0.0f, 0.8f, 0.0f}, 0.36f, 0.36f, 0.04f, 10, palette::kMetal);
    return b.Build("Cauldron");
}

}  // namespace Tarnwick::art
