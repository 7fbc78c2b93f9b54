/*
 * Builds the furniture, the fishnet, the garden bed, the boat and its motor out of simple solids.
 * The functions are independent: each fills its own MeshBuilder and returns the mesh, with sizes
 * written in place. Heights are mostly worked out from the part below, with a small overlap where
 * parts join, so moving one part means checking those that rest on it. The net, the boat and the
 * motor also reach below y = 0.
 */
#include "game/content/furniture_art.h"

#include <array>
#include <cmath>

#include "engine/render/mesh_builder.h"
#include "game/content/art_palette.h"

namespace Tarnwick::art {

using namespace eng;

std::shared_ptr<Mesh> BuildStorageChest() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    const glm::vec3 size(0.9f, 0.45f, 0.55f);
    b.Box({0.0f, size.y * 0.5f, 0.0f}, size, palette::kWood);
    // The lid is centred half its height above the body, so it rests on the top at 0.45 and ends
    // at 0.63. Its depth narrows to 0.33 at the top.
    b.Tapered({0.0f, size.y + 0.09f, 0.0f}, {size.x + 0.03f, 0.18f, size.z + 0.03f},
              {size.x + 0.03f, size.z * 0.6f}, palette::kWoodLight);
    for (float x : {-0.46f, 0.46f}) b.Box({x, 0.3f, 0.0f}, {0.04f, 0.62f, 0.6f}, palette::kMetalDark);
    // The bands are 0.6 deep, more than the body's 0.55 and the lid's 0.58, so they stay visible
    // in front and behind.
    for (float x : {-0.25f, 0.25f}) b.Box({x, 0.3f, 0.0f}, {0.06f, 0.64f, 0.6f}, palette::kWoodDark);
    b.Box({0.0f, 0.44f, 0.29f}, {0.1f, 0.12f, 0.03f}, palette::kPlasticYellow);
    return b.Build("StorageChest");
}

std::shared_ptr<Mesh> BuildBed() {
    MeshBuilder b;
    b.SetFacetJitter(0.04f);
    b.Box({0.0f, 0.15f, 0.0f}, {1.0f, 0.2f, 2.0f}, palette::kWood);
    for (float x : {-0.47f, 0.47f})
        for (float z : {-0.97f, 0.97f}) b.Box({x, 0.2f, z}, {0.08f, 0.4f, 0.08f}, palette::kWoodDark);
    b.Box({0.0f, 0.45f, -0.97f}, {1.0f, 0.3f, 0.06f}, palette::kWoodDark);
    // The bedding is stacked by height: the mattress spans 0.24 to 0.36 over a frame ending at
    // 0.25, and the pillow and blanket both start at 0.35. Raising one layer means raising those
    // above it.
    b.Box({0.0f, 0.3f, 0.0f}, {0.92f, 0.12f, 1.9f}, palette::kCloth);
    b.Box({0.0f, 0.4f, -0.72f}, {0.6f, 0.1f, 0.3f}, palette::kPlasticWhite);
    b.Box({0.0f, 0.38f, 0.35f}, {0.96f, 0.06f, 1.2f}, palette::kClothRed);
    b.Box({0.0f, 0.42f, 0.35f}, {0.97f, 0.02f, 0.12f}, palette::kPlasticYellow);
    return b.Build("Bed");
}

std::shared_ptr<Mesh> BuildTable() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    for (float x : {-0.52f, 0.52f})
        for (float z : {-0.32f, 0.32f}) b.Box({x, 0.37f, z}, {0.07f, 0.74f, 0.07f}, palette::kWoodDark);
    // Boards 0.26 wide at a spacing of 0.27 leave a gap of 0.01, and the darker middle one helps
    // to tell them apart.
    for (int i = 0; i < 3; ++i)
        b.Box({0.0f, 0.76f, -0.27f + 0.27f * static_cast<float>(i)}, {1.2f, 0.05f, 0.26f},
              i == 1 ? palette::kWood : palette::kWoodLight);
    b.Box({0.0f, 0.2f, 0.0f}, {1.04f, 0.05f, 0.05f}, palette::kWoodDark);
    b.Cylinder({0.3f, 0.83f, 0.1f}, 0.05f, 0.04f, 0.1f, 7, palette::kPlasticWhite);
    return b.Build("Table");
}

std::shared_ptr<Mesh> BuildChair() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    for (float x : {-0.2f, 0.2f})
        for (float z : {-0.2f, 0.2f}) b.Box({x, 0.22f, z}, {0.05f, 0.44f, 0.05f}, palette::kWoodDark);
    b.Box({0.0f, 0.46f, 0.0f}, {0.48f, 0.05f, 0.46f}, palette::kWood);
    // The posts start at y 0.47, inside the seat, which ends at 0.485. They stand on the -Z side,
    // so the chair faces +Z.
    for (float x : {-0.2f, 0.2f}) b.Box({x, 0.72f, -0.21f}, {0.05f, 0.5f, 0.05f}, palette::kWoodDark);
    b.Box({0.0f, 0.82f, -0.21f}, {0.46f, 0.18f, 0.04f}, palette::kWoodLight);
    return b.Build("Chair");
}

std::shared_ptr<Mesh> BuildFishnet() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    // Half of the 2.1 floor pitch. The frame bars are 0.1 wide and set in by 0.05, so their outer
    // faces lie exactly on the tile's edge.
    const float half = 1.05f;
    // A square frame at deck height with the net sagging into the water below.
    for (float s : {-half + 0.05f, half - 0.05f}) {
        b.Box({s, 0.05f, 0.0f}, {0.1f, 0.1f, 2.1f}, palette::kWood);
        b.Box({0.0f, 0.05f, s}, {2.1f, 0.1f, 0.1f}, palette::kWood);
    }
    // Corner posts with floats, kept inside the tile so neighbours never overlap.
    for (float x : {-half + 0.09f, half - 0.09f})
        for (float z : {-half + 0.09f, half - 0.09f}) {
            // Posts at 0.96 reach 1.01 and their floats 1.04, still inside the edge at 1.05.
            b.Box({x, 0.35f, z}, {0.1f, 0.6f, 0.1f}, palette::kWoodDark);
            b.Sphere({x, 0.7f, z}, glm::vec3(0.08f), 0, palette::kFloat);
        }
    const int lines = 6;
    // Height of the net at a point. On an edge one factor is 0, which leaves -0.05, so the net
    // meets the frame all round; in the middle both are 1 and it hangs at -0.6.
    auto sag = [&](float x, float z) {
        float u = x / half, v = z / half;
        return -0.05f - 0.55f * (1.0f - u * u) * (1.0f - v * v);
    };
    // Equal to lines, so that the strands cross where their segments end. With a count that is not
    // a multiple of lines, crossings would fall inside straight segments and the two strands could
    // pass at different heights.
    const int steps = 6;
    // Starting at 1 and stopping before lines gives five strands each way, at -0.7, -0.35, 0, 0.35
    // and 0.7, and none along the frame itself.
    for (int i = 1; i < lines; ++i) {
        float t = -half + 2.0f * half * static_cast<float>(i) / lines;
        for (int k = 0; k < steps; ++k) {
            float a = -half + 2.0f * half * static_cast<float>(k) / steps;
            float c = -half + 2.0f * half * static_cast<float>(k + 1) / steps;
            b.Rod({t, sag(t, a), a}, {t, sag(t, c), c}, 0.012f, 3, palette::kNet);
            b.Rod({a, sag(a, t), t}, {c, sag(c, t), t}, 0.012f, 3, palette::kNet);
        }
    }
    return b.Build("Fishnet");
}

std::shared_ptr<Mesh> BuildGardenBed() {
    MeshBuilder b;
    b.SetFacetJitter(0.06f);
    const glm::vec3 size(1.6f, 0.35f, 0.8f);
    for (float z : {-0.38f, 0.38f}) b.Box({0.0f, size.y * 0.5f, z}, {size.x, size.y, 0.06f}, palette::kWood);
    for (float x : {-0.78f, 0.78f})
        b.Box({x, size.y * 0.5f, 0.0f}, {0.06f, size.y, size.z}, palette::kWoodDark);
    // The soil's top is at 0.34, just under the boards' 0.35, so the rim stays visible.
    b.Box({0.0f, size.y - 0.04f, 0.0f}, {size.x - 0.08f, 0.06f, size.z - 0.08f}, palette::kSoil);
    // Rows of sprouts: a few leaves round each stem.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            glm::vec3 at(-0.55f + 0.37f * static_cast<float>(i), size.y,
                         -0.17f + 0.34f * static_cast<float>(row));
            b.Rod(at, at + glm::vec3(0.0f, 0.14f, 0.0f), 0.012f, 4, palette::kLeafDark);
            for (int l = 0; l < 3; ++l) {
                const std::array<glm::vec2, 4> leaf = {
                    {{0.0f, 0.0f}, {0.07f, -0.025f}, {0.13f, 0.0f}, {0.07f, 0.03f}}};
                // Three leaves stand 120 degrees apart, and the extra 30 degrees per plant keeps
                // the sprouts in a row from looking identical.
                b.Push(
                    at + glm::vec3(0.0f, 0.12f, 0.0f),
                    {-90.0f + 25.0f, 120.0f * static_cast<float>(l) + 30.0f * static_cast<float>(i), 0.0f});
                b.Extrude(leaf, 0.01f, l % 2 ? palette::kLeaf : palette::kLeafDark);
                b.Pop();
            }
        }
    return b.Build("GardenBed");
}

std::shared_ptr<Mesh> BuildBoat() {
    MeshBuilder b;
    b.SetFacetJitter(0.05f);
    // A small rowing boat along +Z: the hull closed on top by a dark deck
    // that reads as its inside, with two thwarts and a pair of oars.
    const std::array<LoftRing, 7> hull = {{
        {-1.4f, {0.0f, 0.15f}, {0.35f, 0.3f}},
        {-1.1f, {0.0f, 0.1f}, {0.6f, 0.38f}},
        {-0.4f, {0.0f, 0.05f}, {0.78f, 0.45f}},
        {0.3f, {0.0f, 0.05f}, {0.76f, 0.45f}},
        {0.9f, {0.0f, 0.1f}, {0.55f, 0.4f}},
        {1.3f, {0.0f, 0.2f}, {0.25f, 0.32f}},
        {1.5f, {0.0f, 0.3f}, {0.02f, 0.1f}},
    }};
    b.Loft(hull, 12, [](const glm::vec2& a, float) {
        // This test has to come first, since the line below would paint the top blue. Between the
        // two limits the hull is blue, and below -0.2 it is white.
        if (a.y > 0.55f) return palette::kWoodDark;
        return a.y < -0.2f ? palette::kPlasticWhite : palette::kPlasticBlue;
    });
    // Comes before the thwarts and oars are added, because parts of them lie above 0.42 and have
    // to keep their shape.
    b.FlattenAbove(0.42f);
    for (float z : {-0.6f, 0.4f}) b.Box({0.0f, 0.45f, z}, {1.3f, 0.05f, 0.25f}, palette::kWoodLight);
    for (float side : {-1.0f, 1.0f}) {
        // side mirrors the oar across the boat, and the blade below also flips its turn, so the
        // pair stays symmetrical.
        b.Rod({side * 0.7f, 0.5f, -0.1f}, {side * 1.5f, 0.05f, -0.5f}, 0.025f, 5, palette::kWood);
        b.Box({side * 1.55f, 0.02f, -0.53f}, {0.14f, 0.02f, 0.3f}, palette::kWood,
              {0.0f, side * 30.0f, 0.0f});
    }
    return b.Build("Boat");
}

// The boat's outboard motor, its origin on the pivot at the stern: the
// head above, the shaft down into the water, the propeller at its foot.
std::shared_ptr<Mesh> BuildBoatMotor() {
    MeshBuilder b;
    b.SetFacetJitter(0.03f);
    b.Box({0.0f, 0.28f, -0.12f}, {0.22f, 0.26f, 0.3f}, palette::kPlasticRed);
    b.Box({0.0f, 0.43f, -0.12f}, {0.18f, 0.05f, 0.26f}, palette::kMetalDark);
    b.Rod({0.0f, 0.2f, 0.1f}, {0.0f, 0.3f, 0.45f}, 0.02f, 5, palette::kMetalDark);
    // The shaft starts at the underside of the head, y 0.15, and ends inside the housing, whose
    // top is at -0.435.
    b.Rod({0.0f, 0.15f, -0.15f}, {0.0f, -0.45f, -0.15f}, 0.035f, 6, palette::kMetal);
    b.Box({0.0f, -0.47f, -0.18f}, {0.07f, 0.07f, 0.18f}, palette::kMetalDark);
    // Each bar passes through the hub and sticks out on both sides, so three bars 60 degrees apart
    // look like six evenly spaced blades. A 120 degree step would give the same picture.
    for (int i = 0; i < 3; ++i)
        b.Box({0.0f, -0.47f, -0.28f}, {0.02f, 0.22f, 0.03f}, palette::kMetal,
              {0.0f, 0.0f, 60.0f * static_cast<float>(i)});
    return b.Build("BoatMotor");
}

}  // namespace Tarnwick::art
