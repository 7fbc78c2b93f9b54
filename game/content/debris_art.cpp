/*
 * Builds the meshes of things that drift on the sea, from boxes, lofts, cylinders and extruded
 * outlines. Every function fills its own MeshBuilder and returns the finished mesh, so they share
 * nothing but the palette and can be called in any order. Long shapes lie along Z, which is why
 * cylinders get a 90 degree turn about X. Added parts usually sink a little into the body or stand
 * slightly proud of it, since faces in the same plane would flicker.
 */
#include "game/content/debris_art.h"

#include <array>
#include <cmath>

#include "engine/render/mesh_builder.h"
#include "game/content/art_palette.h"

namespace Tarnwick::art {

using namespace eng;

std::shared_ptr<Mesh> BuildDebrisPlank() {
    MeshBuilder b;
    b.SetFacetJitter(0.07f);
    b.Box({0.0f, 0.0f, 0.0f}, {0.26f, 0.07f, 1.25f}, palette::kWoodWeathered);
    // A broken end and a darker knot make it read as old wood.
    b.Tapered({0.0f, 0.0f, 0.68f}, {0.26f, 0.07f, 0.12f}, {0.12f, 0.05f}, palette::kWoodWeathered,
              {90.0f, 0.0f, 0.0f});
    // The knot spans y 0.032 to 0.042 and the plank's top is at 0.035, so 0.007 of it shows. The
    // one below is set the same way.
    b.Box({0.05f, 0.037f, -0.2f}, {0.07f, 0.01f, 0.09f}, palette::kWoodDark);
    b.Box({-0.06f, 0.037f, 0.3f}, {0.05f, 0.01f, 0.05f}, palette::kWoodDark);
    return b.Build("DebrisPlank");
}

std::shared_ptr<Mesh> BuildBarrel() {
    MeshBuilder b;
    b.SetFacetJitter(0.04f);
    // Lying on its side along Z; bulged staves and three metal hoops.
    const std::array<LoftRing, 6> staves = {{
        {-0.45f, {0, 0}, glm::vec2(0.27f)},
        {-0.3f, {0, 0}, glm::vec2(0.32f)},
        {-0.1f, {0, 0}, glm::vec2(0.35f)},
        {0.1f, {0, 0}, glm::vec2(0.35f)},
        {0.3f, {0, 0}, glm::vec2(0.32f)},
        {0.45f, {0, 0}, glm::vec2(0.27f)},
    }};
    b.Loft(staves, 10, [](const glm::vec2& a, float) {
        float angle = std::atan2(a.y, a.x);
        // Maps the angle from -pi..pi to a stave number from 0 to 9; angle 0 gives 0.5 * 10 = 5,
        // an odd stave in kWood. The constants are rounded slightly up, so the result neither
        // drops below 0 nor reaches 10. An even number of staves lets the two colours alternate
        // all the way round.
        int stave = static_cast<int>(std::floor((angle + 3.1416f) / 6.2832f * 10.0f));
        return stave % 2 ? palette::kWood : palette::kWoodLight;
    });
    for (float z : {-0.36f, 0.0f, 0.36f}) {
        // The hoops must clear the bulge: 0.36 over the middle radius of 0.35, and 0.325 at z
        // 0.36, where the staves have narrowed to 0.30. The exact comparison works because z comes
        // straight from the literals in the list.
        float r = z == 0.0f ? 0.36f : 0.325f;
        b.Cylinder({0.0f, 0.0f, z}, r, r, 0.05f, 10, palette::kMetalDark, {90.0f, 0.0f, 0.0f}, false);
    }
    for (float z : {-0.455f, 0.455f})
        b.Cylinder({0.0f, 0.0f, z}, 0.22f, 0.22f, 0.01f, 10, palette::kWoodDark, {90.0f, 0.0f, 0.0f});
    b.Cylinder({0.0f, 0.1f, 0.465f}, 0.04f, 0.04f, 0.03f, 6, palette::kMetalDark, {90.0f, 0.0f, 0.0f});
    return b.Build("Barrel");
}

std::shared_ptr<Mesh> BuildCrate() {
    MeshBuilder b;
    b.SetFacetJitter(0.06f);
    // The panel cube reaches 0.33 from the centre, and the frame bars, centred at h = 0.35, span
    // 0.31 to 0.39. The overlap leaves no gap between them.
    const float s = 0.7f, h = s * 0.5f;
    b.Box({0.0f, 0.0f, 0.0f}, glm::vec3(s - 0.04f), palette::kWoodLight);
    // Dark frame along every edge, and a diagonal brace on the sides.
    const glm::vec4& frame = palette::kWoodDark;
    for (float a : {-h, h})
        for (float c : {-h, h}) {
            // Each of the four sign pairs places one bar parallel to each axis, which makes the
            // cube's twelve edges.
            b.Box({a, 0.0f, c}, {0.08f, s, 0.08f}, frame);
            b.Box({a, c, 0.0f}, {0.08f, 0.08f, s}, frame);
            b.Box({0.0f, a, c}, {s, 0.08f, 0.08f}, frame);
        }
    // At 45 degrees a brace of 0.91 reaches about 0.32 along both axes, so its ends finish inside
    // the frame bars instead of poking past them.
    for (float x : {-h, h}) b.Box({x, 0.0f, 0.0f}, {0.06f, 0.08f, s * 1.3f}, frame, {45.0f, 0.0f, 0.0f});
    for (float z : {-h, h}) b.Box({0.0f, 0.0f, z}, {s * 1.3f, 0.08f, 0.06f}, frame, {0.0f, 0.0f, 45.0f});
    return b.Build("Crate");
}

std::shared_ptr<Mesh> BuildPlasticBottle() {
    MeshBuilder b;
    b.SetFacetJitter(0.03f);
    // Lying along Z: body, shoulder, neck and a bright cap.
    const std::array<LoftRing, 6> body = {{
        {-0.17f, {0, 0}, glm::vec2(0.06f)},
        {-0.15f, {0, 0}, glm::vec2(0.075f)},
        {0.06f, {0, 0}, glm::vec2(0.075f)},
        {0.12f, {0, 0}, glm::vec2(0.05f)},
        {0.15f, {0, 0}, glm::vec2(0.028f)},
        {0.18f, {0, 0}, glm::vec2(0.028f)},
    }};
    b.Loft(body, 8, palette::kBottle);
    // The band covers z -0.12 to -0.02, within the straight part of the body, and its radius is
    // 0.003 larger so that it stays visible.
    b.Cylinder({0.0f, 0.0f, 0.05f - 0.12f}, 0.078f, 0.078f, 0.1f, 8, palette::kPlasticWhite,
               {90.0f, 0.0f, 0.0f}, false);
    b.Cylinder({0.0f, 0.0f, 0.2f}, 0.033f, 0.033f, 0.04f, 8, palette::kPlasticRed, {90.0f, 0.0f, 0.0f});
    return b.Build("PlasticBottle");
}

std::shared_ptr<Mesh> BuildLeaves() {
    MeshBuilder b;
    b.SetFacetJitter(0.08f);
    // Three palm fronds fanned out from one stem, each a row of leaflets.
    const float fronds[3] = {-28.0f, 4.0f, 34.0f};
    for (int f = 0; f < 3; ++f) {
        // Moves to the common stem and turns to this frond's angle. The leaflets push their own
        // frames on top of this one, so every Push needs its Pop or later parts would inherit the
        // wrong frame.
        b.Push({0.0f, 0.0f, -0.3f}, {0.0f, fronds[f], 0.0f});
        b.Box({0.0f, 0.02f, 0.35f}, {0.025f, 0.025f, 0.75f}, palette::kLeafDry);
        for (int i = 0; i < 6; ++i) {
            float z = 0.08f + 0.11f * static_cast<float>(i);
            // Leaflets shrink toward the tip, from 0.26 at i = 0 to 0.135 at i = 5.
            float len = 0.26f - 0.025f * static_cast<float>(i);
            for (float side : {-1.0f, 1.0f}) {
                const std::array<glm::vec2, 4> leaflet = {
                    {{0.0f, -0.03f}, {len, -0.015f}, {len + 0.04f, 0.0f}, {0.0f, 0.035f}}};
                // 205 is 180 + 25, so the left leaflet mirrors the right one's -25 and both lean
                // the same way along the rib.
                b.Push({0.0f, 0.02f, z}, {90.0f, side > 0 ? -25.0f : 205.0f, 8.0f * side});
                b.Extrude(leaflet, 0.012f, (i + f) % 2 ? palette::kLeaf : palette::kLeafDark);
                b.Pop();
            }
        }
        b.Pop();
    }
    return b.Build("Leaves");
}

std::shared_ptr<Mesh> BuildSupplyChest() {
    MeshBuilder b;
    b.SetFacetJitter(0.04f);
    const glm::vec3 size(0.9f, 0.5f, 0.55f);
    // A bright case that is easy to spot on the water: orange shell, dark straps, white cross.
    b.Box({0.0f, -0.02f, 0.0f}, size - glm::vec3(0.0f, 0.04f, 0.0f), palette::kPlasticOrange);
    // The lid spans y 0.20 to 0.28 and the shell ends at 0.21, so they overlap by 0.01.
    b.Box({0.0f, 0.24f, 0.0f}, {size.x + 0.02f, 0.08f, size.z + 0.02f}, palette::kPlasticYellow);
    for (float x : {-0.28f, 0.28f})
        b.Box({x, 0.0f, 0.0f}, {0.08f, size.y + 0.04f, size.z + 0.03f}, palette::kMetalDark);
    // The cross is two bars in one plane; their overlap does not show because they have the same
    // colour.
    b.Box({0.0f, 0.0f, size.z * 0.5f + 0.012f}, {0.2f, 0.06f, 0.01f}, palette::kPlasticWhite);
    b.Box({0.0f, 0.0f, size.z * 0.5f + 0.012f}, {0.06f, 0.2f, 0.01f}, palette::kPlasticWhite);
    b.Box({0.0f, 0.0f, -size.z * 0.5f - 0.012f}, {0.2f, 0.06f, 0.01f}, palette::kPlasticWhite);
    b.Box({0.0f, 0.0f, -size.z * 0.5f - 0.012f}, {0.06f, 0.2f, 0.01f}, palette::kPlasticWhite);
    b.Box({0.0f, 0.3f, 0.0f}, {0.3f, 0.04f, 0.06f}, palette::kMetalDark);
    return b.Build("SupplyChest");
}

std::shared_ptr<Mesh> BuildItemBag() {
    MeshBuilder b;
    b.SetFacetJitter(0.06f);
    // A burlap sack tied at the neck.
    const glm::vec4 burlap{0.78f, 0.62f, 0.40f, 1.0f};
    b.Sphere({0.0f, 0.0f, 0.0f}, {0.22f, 0.18f, 0.2f}, 1, burlap);
    b.Tapered({0.0f, 0.2f, 0.0f}, {0.12f, 0.1f, 0.12f}, {0.05f, 0.05f}, burlap);
    b.Cylinder({0.0f, 0.16f, 0.0f}, 0.07f, 0.07f, 0.04f, 6, palette::kRopeDark);
    b.Wobble(0.015f, 7u);
    return b.Build("ItemBag");
}

}  // namespace Tarnwick::art
